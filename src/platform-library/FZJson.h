// The small JSON texts that the platform library hands to the game,
// and those that it gets from the Java side.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace FZ {

using JsonMember = std::pair<const char*, std::variant<bool, int, std::string_view>>;

// A compact object with the members in the order given.
std::string DumpJson(std::initializer_list<JsonMember> members);

// Empty unless `json` is an object whose member `name` is a text.
std::string JsonText(const std::string& json, const char* name);

}  // namespace FZ
