// How a level is written, alone and before a name.
// The abbreviation is the same in every language.
#pragma once

#include <string>
#include <string_view>

// "Lv.12"
inline std::string LevelText(int level) { return "Lv." + std::to_string(level); }

// "Lv.12 Aldric"
inline std::string LevelAndName(int level, std::string_view name) {
  return LevelText(level).append(" ").append(name);
}
