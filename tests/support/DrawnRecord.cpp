/*
 * Flattens the running scene and the overlay into one list of nodes, whose positions in the list
 * serve as ids, and writes each node as a tab-separated row under a fixed header. Pictures are
 * traced to their names in the pack, and label texts to the keys they were looked up by.
 * DrawnNodes parses that text back into maps, and the queries filter those maps, so a call to any
 * of them takes a new record of the screen.
 */
#include "support/DrawnRecord.h"

#include <cxxabi.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ranges>
#include <sstream>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/Settings/LookedUpTexts.h"
#include "engine/core/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/text/Label.h"
#include "support/Layout.h"
#include "support/Paths.h"
#include "support/Sight.h"

namespace support {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// WriteLine fills these columns by position, so a change here needs the same change in its format
// string and arguments. DrawnNodes takes its map keys from this line.
constexpr std::string_view kHeader =
    "id\tparent\tdepth\tclass\tkind\tsource\trole\tcaption\t"
    "x\ty\tleft\ttop\twidth\theight\tat_x\tat_y\tpos_x\tpos_y\tanchor_x\tanchor_y\t"
    "content_width\tcontent_height\tscale_x\tscale_y\tscale_on_screen\tcolor\topacity\tz\torder\t"
    "shown\tfont_size\ttext_key\ttext_table\tkey_match\ttext\n";

struct Entry {
  const Node* node;
  int parent;
  int depth;
};

// The id is the list's size before the push, which puts a parent ahead of its children: a root
// with children A and B, where A has a child C, gives root 0, A 1, C 2, B 3.
void Collect(const Node& node, int parent, int depth, std::vector<Entry>& entries) {
  const int id = static_cast<int>(entries.size());
  entries.push_back({&node, parent, depth});
  for (const auto& child : node.GetChildren()) Collect(*child, id, depth + 1, entries);
}

// typeid on a reference yields the node's dynamic class, and each class is demangled once and then
// kept.
std::string ClassName(const Node& node) {
  static std::unordered_map<std::type_index, std::string> names;
  const std::type_index type(typeid(node));
  if (const auto found = names.find(type); found != names.end()) return found->second;
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return names.emplace(type, status == 0 ? demangled.get() : type.name()).first->second;
}

// From the engine's world, y up, to the design's, y down.
Rect ToScreen(Rect world, float height) {
  // The top edge becomes the origin: on a canvas 1280 high, a box with y 100 and height 50 moves
  // to y 1130.
  world.y = height - world.MaxY();
  return world;
}

// Keeps a cell within one field of one line, as DrawnNodes splits on newlines and tabs.
// Backslashes are doubled so that a real line break stays distinct from a backslash followed by n.
std::string Cell(std::string_view text) {
  std::string cell;
  cell.reserve(text.size());
  for (const char c : text) {
    if (c == '\n') {
      cell += "\\n";
    } else if (c == '\t' || c == '\r') {
      cell += ' ';
    } else if (c == '\\') {
      cell += "\\\\";
    } else {
      cell += c;
    }
  }
  return cell;
}

// What a sprite is, for a script that does not know the engine's classes.
std::string_view KindOf(const Node& node) {
  const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
  if (!sprite) return "node";
  // Label derives from Sprite, so it has to be tested before the texture, or a label with a
  // texture would count as a picture.
  if (dynamic_cast<const engine::Label*>(sprite)) return "label";
  if (sprite->GetTexture()) return "picture";
  if (!sprite->GetContentSize().IsEmpty()) return "box";
  return node.GetChildren().empty() ? "node" : "frame";
}

// ---- Pictures ----

struct Picture {
  std::vector<std::string> sources;
  std::string role;
  std::string caption;
};

// A picture that no frame of the pack names: its file under the game's resources, and for a cut of
// a sheet, the cut.
std::string FileOf(const engine::Sprite& sprite) {
  std::string_view file = sprite.GetTexture()->GetName();
  for (const std::string& root :
       {engine::FileSystem::GetPackagedRoot(), engine::FileSystem::GetWritablePath()}) {
    // An empty root is a prefix of everything and would end the search before the other root was
    // tried.
    if (!root.empty() && file.starts_with(root)) {
      file.remove_prefix(root.size());
      break;
    }
  }
  const Rect cut = sprite.GetTextureRect();
  const engine::Size whole = sprite.GetTexture()->GetSize();
  // The whole texture goes by its file alone; a 64 by 32 cut at 10, 20 of a.png becomes
  // a.png@10,20,64x32.
  if (cut.x == 0 && cut.y == 0 && cut.width == whole.width && cut.height == whole.height) {
    return std::string(file);
  }
  return fmt::format("{}@{:.0f},{:.0f},{:.0f}x{:.0f}", file, cut.x, cut.y, cut.width, cut.height);
}

Picture PictureOf(const engine::Sprite& sprite) {
  Picture picture;
  for (const Seen& part : PackPartsOf(sprite)) {
    picture.sources.push_back(part.source);
    if (picture.role.empty()) picture.role = part.role;
    if (picture.caption.empty()) picture.caption = part.text;
  }
  if (picture.sources.empty() && sprite.GetTexture()) picture.sources.push_back(FileOf(sprite));
  return picture;
}

// A frame sprite of the pack draws nothing itself: it is the frame that all its parts belong to.
// What a window placed on it belongs to no frame in common with them, and is left out.
Picture FrameOf(const Node& frame) {
  // Narrows the sources to those shared by the parts: {A, B} followed by {B, C} leaves {B}. Role
  // and caption are those of the first part that the pack knows.
  Picture picture;
  for (const auto& child : frame.GetChildren()) {
    const auto* part = dynamic_cast<const engine::Sprite*>(child.get());
    if (!part || dynamic_cast<const engine::Label*>(part) || !part->GetTexture()) continue;
    if (PackPartsOf(*part).empty()) continue;
    Picture each = PictureOf(*part);
    if (picture.sources.empty()) {
      picture = std::move(each);
      continue;
    }
    std::vector<std::string> common;
    for (const std::string& source : picture.sources) {
      if (std::ranges::find(each.sources, source) != each.sources.end()) common.push_back(source);
    }
    // A part with nothing in common is passed over; taking the empty list would lose the frame's
    // name and let the next part start it anew.
    if (!common.empty()) picture.sources = std::move(common);
  }
  return picture;
}

std::string Joined(const std::vector<std::string>& sources) {
  std::string joined;
  for (const std::string& source : sources) {
    if (!joined.empty()) joined += '|';
    joined += source;
  }
  return joined;
}

// The box of a frame sprite's parts.
Rect PartsBounds(const Node& frame, float height) {
  Rect bounds;
  for (const auto& child : frame.GetChildren()) {
    if (!dynamic_cast<const engine::Sprite*>(child.get()) || child->GetContentSize().IsEmpty())
      continue;
    const Rect part = ToScreen(child->GetWorldBounds(), height);
    bounds = bounds.IsEmpty() ? part : bounds.Union(part);
  }
  return bounds;
}

// ---- Text keys ----

// The pieces of a format between its fields: "Rank %d of %s" is {"Rank ", " of ", ""}. A "%%"
// stands for itself.
std::vector<std::string> FormatPieces(std::string_view format) {
  std::vector<std::string> pieces(1);
  for (size_t at = 0; at < format.size(); ++at) {
    if (format[at] != '%') {
      pieces.back() += format[at];
      continue;
    }
    if (at + 1 < format.size() && format[at + 1] == '%') {
      pieces.back() += '%';
      ++at;
      continue;
    }
    // Skips flags, positions, widths and length marks, so %1$s, %.2f and %ld each count as one
    // field.
    size_t end = at + 1;
    while (end < format.size() &&
           std::string_view("0123456789$-+# .lh").find(format[end]) != std::string_view::npos) {
      ++end;
    }
    if (end < format.size() &&
        std::string_view("dsifuxXc@").find(format[end]) != std::string_view::npos) {
      pieces.emplace_back();
      at = end;
    } else {
      // No conversion follows, so the percent sign is plain text and the scan resumes right after
      // it: "50% off" stays one piece.
      pieces.back() += '%';
    }
  }
  return pieces;
}

// Expects at least two pieces, which Formats sees to. For "Rank 3 of 10" and {"Rank ", " of ",
// ""}, the search starts at 5, finds " of " at 6 and succeeds. What the fields hold is not
// checked, and they may be empty.
bool FillsFormat(std::string_view text, const std::vector<std::string>& pieces) {
  if (!text.starts_with(pieces.front()) || !text.ends_with(pieces.back())) return false;
  size_t at = pieces.front().size();
  const size_t end = text.size() - pieces.back().size();
  // Start and end may not share letters: "a" both starts and ends as "a%sa" asks, but is too short
  // for it.
  if (at > end) return false;
  for (size_t piece = 1; piece + 1 < pieces.size(); ++piece) {
    const size_t found = text.substr(0, end).find(pieces[piece], at);
    if (found == std::string_view::npos) return false;
    at = found + pieces[piece].size();
  }
  return true;
}

struct Format {
  const LocalizedSource* source;
  std::vector<std::string> pieces;
  size_t letters;  // Outside its fields: the more, the surer a match.
};

// The looked-up texts that have fields to fill and enough letters of their own to be told apart.
std::vector<Format> Formats() {
  // Splitting is done once per text for the whole process; the list itself is built anew at each
  // call from the table as it stands.
  static std::unordered_map<std::string, std::vector<std::string>> pieces_of;
  std::vector<Format> formats;
  for (const auto& [text, source] : LookedUpTexts()) {
    if (text.find('%') == std::string::npos) continue;
    auto found = pieces_of.find(text);
    if (found == pieces_of.end()) found = pieces_of.emplace(text, FormatPieces(text)).first;
    const std::vector<std::string>& pieces = found->second;
    if (pieces.size() < 2) continue;
    size_t letters = 0;
    for (const std::string& piece : pieces) letters += piece.size();
    // "Rank %d of %s" has 9 letters, spaces counted, while "%d/%d" has 1 and would match far too
    // much.
    if (letters >= 2) formats.push_back({&source, pieces, letters});
  }
  return formats;
}

struct Key {
  const LocalizedSource* source = nullptr;
  std::string_view match;
};

// An exact hit wins over a format. Among the formats that fit, the one with the most letters is
// taken, and a tie keeps the earlier in the list.
Key KeyOf(const std::string& text, const std::vector<Format>& formats) {
  if (text.empty()) return {};
  const auto& looked_up = LookedUpTexts();
  if (const auto found = looked_up.find(text); found != looked_up.end()) {
    return {&found->second, "exact"};
  }
  const Format* best = nullptr;
  for (const Format& format : formats) {
    if ((!best || format.letters > best->letters) && FillsFormat(text, format.pieces))
      best = &format;
  }
  return best ? Key{best->source, "format"} : Key{};
}

std::string ColorText(engine::Color color) {
  return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

void WriteLine(const Entry& entry, int id, const std::vector<Entry>& entries, int order,
               const std::vector<Format>& formats, float height, std::string& out) {
  const Node& node = *entry.node;
  const std::string_view kind = KindOf(node);
  Picture picture;
  if (kind == "picture") picture = PictureOf(static_cast<const engine::Sprite&>(node));
  if (kind == "frame") picture = FrameOf(node);

  // A frame sprite has no size of its own, so its box is that of its parts.
  const Rect box =
      kind == "frame" ? PartsBounds(node, height) : ToScreen(node.GetWorldBounds(), height);
  const engine::Size content = node.GetContentSize();
  const Vec2 anchor = node.GetAnchor();
  const Vec2 on_screen = node.ToWorld({anchor.x * content.width, anchor.y * content.height});
  const Vec2 position = node.GetPosition();
  const Node* parent =
      entry.parent >= 0 ? entries[static_cast<size_t>(entry.parent)].node : nullptr;
  const float parent_height = parent ? parent->GetContentSize().height : height;
  const Vec2 unit_origin = node.ToWorld({0, 0});
  // Measures how long 100 vertical units come out in the world, which takes in the scales of the
  // ancestors too; 50 gives 0.5. Subtracting the mapped origin removes the node's position.
  const float scale_on_screen = (node.ToWorld({0, 100}) - unit_origin).Length() / 100;

  const auto* label = dynamic_cast<const engine::Label*>(&node);
  const std::string text = label ? label->GetText() : std::string();
  const Key key = label ? KeyOf(text, formats) : Key{};
  const bool shown = node.IsVisibleInTree() && node.GetOpacity() > 0;

  fmt::format_to(
      std::back_inserter(out),
      "{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t"
      "{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.2f}\t{:."
      "2f}\t"
      "{:.1f}\t{:.1f}\t{:.3f}\t{:.3f}\t{:.3f}\t{}\t{}\t{}\t{}\t"
      "{}\t{}\t{}\t{}\t{}\t{}\n",
      id, entry.parent, entry.depth, ClassName(node), kind, Cell(Joined(picture.sources)),
      picture.role, Cell(picture.caption), on_screen.x, height - on_screen.y, box.x, box.y,
      box.width, box.height, position.x, parent_height - position.y, position.x, position.y,
      anchor.x, anchor.y, content.width, content.height, node.GetScaleX(), node.GetScaleY(),
      scale_on_screen, ColorText(node.GetColor()), node.GetOpacity(), node.GetZOrder(), order,
      shown ? 1 : 0, label ? fmt::format("{:.1f}", label->GetFontSize()) : std::string(),
      key.source ? key.source->key : std::string(),
      key.source ? std::string(key.source->category) : std::string(), key.match, Cell(text));
}

}  // namespace

std::string RecordDrawn() {
  std::string out(kHeader);
  if (!engine::Director::Exists()) return out;
  const engine::Director& director = engine::Director::Get();
  std::vector<Entry> entries;
  if (const Node* scene = director.GetRunningScene()) Collect(*scene, -1, 0, entries);
  Collect(director.GetOverlayRoot(), -1, 0, entries);
  const DrawnOrder order = DrawOrder();

  const std::vector<Format> formats = Formats();
  const float height = director.GetDesignSize().height;
  out.reserve(entries.size() * 200);
  for (size_t id = 0; id < entries.size(); ++id) {
    // The lookup throws for a node without a place in the drawing order, so DrawOrder has to cover
    // both trees that were collected.
    WriteLine(entries[id], static_cast<int>(id), entries, order.at(entries[id].node), formats,
              height, out);
  }
  return out;
}

std::vector<DrawnNode> DrawnNodes() {
  const auto cells = [](const std::string& line) {
    std::vector<std::string> out;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) out.push_back(cell);
    return out;
  };
  std::istringstream record(RecordDrawn());
  std::string line;
  std::getline(record, line);
  const std::vector<std::string> columns = cells(line);
  std::vector<DrawnNode> nodes;
  while (std::getline(record, line)) {
    const std::vector<std::string> row = cells(line);
    DrawnNode& node = nodes.emplace_back();
    // getline yields no cell after a final tab, so a row whose text is empty comes out short; the
    // padding gives each node every column, which the lookups in the queries rely on.
    for (size_t i = 0; i < columns.size(); ++i) node[columns[i]] = i < row.size() ? row[i] : "";
  }
  return nodes;
}

// Compares with the cell as written, so a line break in the label is matched by a backslash and an
// n.
DrawnNode DrawnLabel(std::string_view text) {
  for (DrawnNode& node : DrawnNodes()) {
    if (node.at("kind") == "label" && node.at("text") == text) return std::move(node);
  }
  return {};
}

// A shared picture's source is one joined string, as in "f:g:a|f:g:b": Exact needs the whole of it
// and Prefix looks at its beginning, so "f:g:b" is found by Within alone.
std::vector<DrawnNode> DrawnFrames(std::string_view source, const DrawnFrameQuery& query) {
  const auto matches = [&](std::string_view drawn) {
    switch (query.match) {
      case SourceMatch::Exact: return drawn == source;
      case SourceMatch::Prefix: return drawn.starts_with(source);
      case SourceMatch::Within: return drawn.find(source) != std::string_view::npos;
    }
    return false;
  };
  std::vector<DrawnNode> found;
  for (DrawnNode& node : DrawnNodes()) {
    if (!query.kind.empty() && node.at("kind") != query.kind) continue;
    if (query.shown_only && node.at("shown") != "1") continue;
    if (matches(node.at("source"))) found.push_back(std::move(node));
  }
  return found;
}

void SaveDrawnRecord(std::string_view name) {
  // Swaps the last part of the build path, so build/test would lead to build/screenshots.
  const auto directory = std::filesystem::path(BuildDirectory()).replace_filename("screenshots");
  std::filesystem::create_directories(directory);
  std::ofstream file(directory / fmt::format("{}.tsv", name), std::ios::binary);
  file << RecordDrawn();
  EXPECT_TRUE(file.good()) << "could not write the record " << name;
}

}  // namespace support
