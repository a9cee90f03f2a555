// Where a text on the screen came from: the key that a lookup of XeLocalizedString.h returned it
// for, kept for the tools that say of each label which text it was made from.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

struct LocalizedSource {
  std::string key;
  std::string_view category;
};

// Every text that a lookup has returned since the tables were last cleared, with the first key that
// returned it.
const std::unordered_map<std::string, LocalizedSource>& LookedUpTexts();
