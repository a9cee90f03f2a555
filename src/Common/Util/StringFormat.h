// printf-style formatting that is safe with downloaded formats: every directive is checked against
// the type of its argument at run time.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/Printf.h"

namespace SARVOTH::StringUtil {

// A format may name the word for a number in both forms, "{one|other}" after its directive:
// "%d {hero|heroes}" gives "1 hero" and "3 heroes".
// A format that does not fit (a missing argument, one of the wrong type, "%n", an absurd width) is
// logged and returned unformatted. Unused arguments are fine.
std::string FormatList(std::string_view format, std::span<const engine::PrintfArg> args);

// "%d" takes an integer of any size or an enumerator, "%s" any kind of string, "%f" a real number.
template <typename... Args>
std::string StringFormat(std::string_view format, const Args&... args) {
  const std::initializer_list<engine::PrintfArg> list = {engine::PrintfArg(args)...};
  return FormatList(format, list);
}

// A count followed by a text, whose plural forms follow the count: 3 and " {time|times}" give
// "3 times".
std::string CountFollowedBy(int64_t count, std::string_view text);

}  // namespace SARVOTH::StringUtil

using SARVOTH::StringUtil::CountFollowedBy;
using SARVOTH::StringUtil::StringFormat;
