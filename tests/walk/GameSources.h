// The game's own sources, read as text: its classes, what each derives from, and which of them are
// windows. The walk's table must name every window, and the windows must keep to the request life.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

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

// A header or a file of code of the game, its comments taken out to the end of their lines, so
// that lines keep their numbers.
struct SourceFile {
  std::filesystem::path path;  // From the game's folder, as "World/WorldBossWindow.cpp".
  std::string text;
  bool IsHeader() const { return path.extension() == ".h"; }
};
// All of them, read once, in the order of their paths.
const std::vector<SourceFile>& ReadGameSources();
const GameClasses& ReadGameClasses();

// The position after the bracket that closes the one at `open`, or npos.
size_t AfterClosing(const std::string& text, size_t open);

}  // namespace game_sources
