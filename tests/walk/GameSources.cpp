/*
 * Loads the game's .h and .cpp files as text with line comments cut, then picks out classes by
 * regex and bracket counting rather than by parsing C++. ReadGameClasses runs Collect, which takes
 * its text from ReadGameSources, reads class heads from headers alone, and then sorts the classes
 * into windows and the bases they share. Both public readers keep their result in a function-local
 * static, so the first call does the work and later calls return the same object.
 */
#include "walk/GameSources.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace game_sources {

namespace fs = std::filesystem;

namespace {

// What every window, popup and building window derives from.
const std::set<std::string> kWindowBases = {"WindowView", "CityWindow", "PopupWindow",
                                            "SvInfoWindowBase", "SvTextWindowBase"};

// From each class's definition: what it derives from, and whether it is polled.
void ReadClasses(const std::string& source, std::map<std::string, ClassInfo>& classes) {
  static const std::regex head(R"(\bclass\s+(\w+)\s*(final\s*)?(:\s*([^{;]*))?\{)");
  for (auto match = std::sregex_iterator(source.begin(), source.end(), head);
       match != std::sregex_iterator(); ++match) {
    // Definitions with the same name share one entry: their bases add up, while the body is that
    // of the last one read.
    ClassInfo& info = classes[(*match)[1]];
    std::stringstream bases((*match)[4].str());
    for (std::string base; std::getline(bases, base, ',');) {
      // For example, " public ui::List<Row>" becomes "ui::List" here and "List" below, so bases
      // match the unqualified names used as keys.
      base = std::regex_replace(base,
                                std::regex(R"(<.*|\b(public|protected|private|virtual)\b|\s)"), "");
      if (const auto colons = base.rfind("::"); colons != std::string::npos) {
        base = base.substr(colons + 2);
      }
      if (!base.empty()) info.bases.insert(base);
    }
    // The body, up to its closing brace.
    const auto open = static_cast<size_t>(match->position() + match->length() - 1);
    const size_t after = AfterClosing(source, open);
    // Keeps the opening brace and drops the closing one; with no closing brace, the rest of the
    // file is taken.
    info.body = source.substr(open, after == std::string::npos ? after : after - 1 - open);
    if (info.body.find("int ProcLogic(") != std::string::npos) info.polled = true;
  }
}

GameClasses Collect() {
  GameClasses game;
  auto& classes = game.classes;
  for (const SourceFile& source : ReadGameSources()) {
    if (source.IsHeader()) ReadClasses(source.text, classes);
  }
  // Walks up through all ancestors; `seen` ends repeats and cycles, and testing contains first
  // keeps operator[] from adding unknown bases to the map.
  const auto derives = [&](const std::string& name) {
    std::set<std::string> seen;
    std::vector<std::string> open{name};
    while (!open.empty()) {
      const std::string each = open.back();
      open.pop_back();
      if (!seen.insert(each).second || !classes.contains(each)) continue;
      for (const std::string& base : classes[each].bases) {
        if (kWindowBases.contains(base)) return true;
        open.push_back(base);
      }
    }
    return false;
  };
  // If A derives from B and B from WindowView, B lands here, so it counts in window_classes but
  // not in windows.
  std::set<std::string> bases = kWindowBases;
  for (const auto& [name, info] : classes) {
    if (derives(name)) bases.insert(info.bases.begin(), info.bases.end());
  }
  static const std::regex window_name(".*(Window|View|Win|Popup)");
  for (const auto& [name, info] : classes) {
    const bool is_window = derives(name) || (info.polled && std::regex_match(name, window_name));
    if (!is_window) continue;
    game.window_classes.insert(name);
    if (!bases.contains(name)) game.windows.insert(name);
  }
  game.window_classes.insert(kWindowBases.begin(), kWindowBases.end());
  return game;
}

std::string Read(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string WithoutComments(const std::string& text) {
  static const std::regex comment("//[^\n]*");
  return std::regex_replace(text, comment, "");
}

}  // namespace

const std::vector<SourceFile>& ReadGameSources() {
  static const std::vector<SourceFile> sources = [] {
    const fs::path root = SARVOTH_GAME_SOURCES;
    std::vector<SourceFile> read;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const auto extension = entry.path().extension();
      if (extension != ".cpp" && extension != ".h") continue;
      read.push_back({entry.path().lexically_relative(root), WithoutComments(Read(entry.path()))});
    }
    // Directory iteration has no specified order, so sorting makes results repeatable.
    std::ranges::sort(read, {}, &SourceFile::path);
    return read;
  }();
  return sources;
}

// `open` must index a bracket in `text`. Only that kind is counted: "(a(b)c)" from 0 gives 7.
size_t AfterClosing(const std::string& text, size_t open) {
  const char opening = text[open];
  const char closing = opening == '(' ? ')' : opening == '{' ? '}' : ']';
  int depth = 0;
  for (size_t at = open; at < text.size(); ++at) {
    if (text[at] == opening) ++depth;
    if (text[at] == closing && --depth == 0) return at + 1;
  }
  return std::string::npos;
}

const GameClasses& ReadGameClasses() {
  static const GameClasses game = Collect();
  return game;
}

}  // namespace game_sources
