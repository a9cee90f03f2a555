// The game's own sources, read as text: its classes, what each derives from, and which of them are
// windows. The walk's table must name every window, and the windows must keep to the request life.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace game_sources {

struct ClassInfo {
  std::set<std::string> bases;
  bool polled = false;  // It has a ProcLogic of its own.
  std::string body;     // Its definition, from the brace that opens it to the one that closes it.
};

struct GameClasses {
  std::map<std::string, ClassInfo> classes;  // Every class that a header of the game defines.
  // Whatever derives from a window base, and whatever is polled under a window's name; a base
  // that other windows derive from is not one.
  std::set<std::string> windows;
  // The windows with the bases among them that derive from a window base.
  std::set<std::string> window_classes;
};

std::filesystem::path Root();
std::string Read(const std::filesystem::path& path);
// Comments become blanks to the end of their line, so that lines keep their numbers.
std::string WithoutComments(std::string text);
const GameClasses& ReadGameClasses();

}  // namespace game_sources
