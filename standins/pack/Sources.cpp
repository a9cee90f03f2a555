/*
 * Walks a folder tree and merges what the feature folders hold into one Sources. Loader first
 * reads the lists of the .pack files, then goes through the files in sorted order and sorts them
 * by their second path step into copies, texts, tables, map recipes and manifests. Errors gather
 * in errors_ instead of stopping the walk, and Load throws them together at the end.
 * Sources::Claim keeps two entries from making the same whole resource, and Look::Key turns a look
 * into a string that can be compared.
 */
#include "Sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <utility>

#include "Manifest.h"
#include "Util.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // The directory iterator promises no order. Sorting fixes which of two clashing entries counts
  // as the first, and the order of merged table rows.
  std::ranges::sort(files);
  return files;
}

std::string TextResource(const std::string& table) {
  if (table == "general") return "Table/Text/Localized_kr.dst";
  return "Table/Text/Localized_" + (table == "pack" ? "global_pack" : table) + "_kr.dst";
}

// Blanks outside the quotes go and those inside stay, so a value can keep its leading or trailing
// spaces when it is quoted.
std::string Unquote(std::string_view text) {
  text = Trim(text);
  if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) {
    text = text.substr(1, text.size() - 2);
  }
  return std::string(text);
}

void AddText(std::map<std::string, Text>& texts, std::string_view line, const std::string& where) {
  // The first equals sign splits the line, so a value may hold more of them but a key may not.
  const size_t equals = line.find('=');
  if (equals == line.npos) throw std::runtime_error("expected KEY = Value");
  for (const std::string_view mark : {"//", "/*", "*/"}) {
    if (line.find(mark) == line.npos) continue;
    throw std::runtime_error(fmt::format("the game drops a line that holds {}", mark));
  }
  const std::string key = Unquote(line.substr(0, equals));
  const std::string value = Unquote(line.substr(equals + 1));
  // The first entry stays. Repeating a key with the same value is accepted, so two features can
  // share a text; only a different value is an error.
  const Text& text = texts.try_emplace(key, Text{where, value}).first->second;
  if (text.value != value) {
    throw std::runtime_error(
        fmt::format("{} is already \"{}\" at {}", key, text.value, text.where));
  }
}

void AddTableLine(Table& table, bool is_header, const std::string& line, const std::string& where) {
  // Rows from several files join one table. A row counts as a duplicate only when the whole line
  // is equal, not when just its first column is.
  if (!is_header) {
    const auto [first, added] = table.where_by_row.try_emplace(line, where);
    if (!added) throw std::runtime_error("this row is already given at " + first->second);
    table.rows.push_back(line);
  } else if (table.header.empty()) {
    table.header = line;
    table.where = where;
  } else if (table.header != line) {
    throw std::runtime_error("the header row differs from the one at " + table.where);
  }
}

class Loader {
 public:
  // Works once for each Loader, since the result is moved out of sources_.
  Sources Load(const fs::path& root) {
    const std::vector<fs::path> files = FilesBelow(root);
    // A list may be used by a manifest that comes before its own.
    for (const fs::path& file : files) {
      if (file.extension() == ".pack") _ReadManifest(file, Manifest::Pass::Lists);
    }
    for (const fs::path& file : files) _Read(file, file.lexically_relative(root));
    if (!errors_.empty()) throw std::runtime_error(std::string(Trim(errors_)));
    return std::move(sources_);
  }

 private:
  using LineReader = std::function<void(std::string_view line, const std::string& where)>;

  void _Read(const fs::path& file, const fs::path& relative) {
    const std::vector<std::string> steps = Split(relative.string(), '/');
    const std::string kind = steps.size() > 2 ? steps[1] : "";
    // The resource name is the path below the kind: "war/files/UI/a.png" gives "UI/a.png". A file
    // lying directly in its feature folder has an empty kind.
    const std::string name = relative.lexically_relative(fs::path(steps[0]) / kind);
    if (kind == "files") {
      _Try(file, [&] { sources_.Claim(name, file); });
      // After a failed claim this may replace the first copy, but the error is noted by then and
      // Load throws before anyone gets the result.
      sources_.copies[name] = file;
    } else if (kind == "texts" && file.extension() == ".txt" && steps.size() == 4) {
      // texts/KR/general.txt translates some of the general texts into that language.
      auto& texts = sources_.translations[steps[2]][TextResource(file.stem())];
      _ReadLines(file, [&](auto line, auto& where) { AddText(texts, line, where); });
    } else if (kind == "texts" && file.extension() == ".txt") {
      auto& texts = sources_.texts[TextResource(file.stem())];
      _ReadLines(file, [&](auto line, auto& where) { AddText(texts, line, where); });
    } else if (kind == "tables") {
      // Each file brings its own header, the first line that is neither blank nor a comment. The
      // exchange yields true for that line alone, even if adding it throws.
      bool is_header = true;
      _ReadLines(file, [&](auto line, auto& where) {
        AddTableLine(sources_.tables["Table/" + name], std::exchange(is_header, false),
                     std::string(line), where);
      });
    } else if (kind == "maps" && file.extension() == ".txt") {
      // maps/WorldMap/world.tmx.txt is the recipe of WorldMap/world.tmx.
      const std::string resource = name.substr(0, name.size() - 4);
      _Try(file, [&] { sources_.Claim(resource, file); });
      MapRecipe& recipe = sources_.maps[resource];
      recipe.where = file;
      _ReadLines(file, [&](auto line, auto&) { ReadMapLine(recipe, line); });
    } else if (file.extension() == ".pack") {
      _ReadManifest(file, Manifest::Pass::Entries);
    } else if (kind != "art") {
      errors_ += file.string() + ": error: not a manifest, text, table, file or drawing\n";
    }
  }

  void _ReadManifest(const fs::path& file, Manifest::Pass pass) {
    Manifest manifest(pass, file.parent_path() / "art", lists_, sources_);
    _ReadLines(file, [&](auto line, auto& where) { manifest.Read(line, where); });
  }

  void _ReadLines(const fs::path& file, const LineReader& read) {
    int number = 0;
    for (const std::string& raw : Split(ReadFile(file), '\n')) {
      // Counted before blank lines and comments are skipped, so that the number in an error is the
      // one an editor shows.
      ++number;
      const std::string_view line = Trim(raw);
      if (line.empty() || line.starts_with('#')) continue;
      const std::string where = fmt::format("{}:{}", file.string(), number);
      // Each line is tried by itself, so one bad line does not hide the next. The view points into
      // raw, which lasts for one turn of the loop: a reader has to copy what it keeps.
      _Try(where, [&] { read(line, where); });
    }
  }

  void _Try(const std::string& where, const std::function<void()>& step) {
    try {
      // Only runtime errors are collected. A logic error, such as one from a failed at(), ends the
      // load at once.
      step();
    } catch (const std::runtime_error& error) {
      errors_ += fmt::format("{}: error: {}\n", where, error.what());
    }
  }

  Sources sources_;
  Manifest::Lists lists_;
  std::string errors_;
};

std::string ColorKey(const std::optional<Color>& color) {
  // A missing colour gives an empty string, which differs from black, "0,0,0".
  return color ? fmt::format("{},{},{}", color->r, color->g, color->b) : "";
}

}  // namespace

std::string Look::Key() const {
  return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", role, width, height, ColorKey(color),
                     ColorKey(color2), ColorKey(text_color), text, emoji, Hash(svg), text_size,
                     alpha, static_cast<int>(state),
                     direction ? static_cast<int>(*direction) : -1) +
         (text_left ? "|left" : "") + (text_regular ? "|regular" : "") +
         (band ? fmt::format("|band{}", band) : "");
}

void Sources::Claim(const std::string& resource, const std::string& where) {
  // Any ".." is refused, even within a name such as "a..b".
  if (resource.starts_with('/') || resource.find("..") != resource.npos) {
    throw std::runtime_error(resource + " lies outside the pack");
  }
  // Texts and tables are not claimed, because several features may add to the same one.
  const auto [first, added] = where_by_resource.try_emplace(resource, where);
  if (!added) throw std::runtime_error(resource + " is already given at " + first->second);
}

Sources LoadSources(const std::string& root) { return Loader().Load(root); }

}  // namespace pack
