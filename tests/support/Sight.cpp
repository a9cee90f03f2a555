/*
 * Reads the running scene back as the list of things a person could see. Look() walks the node
 * tree in drawing order, takes the text of labels, finds which parts of the pack a sprite shows,
 * and finally adds lines joined from neighbouring pieces. A sprite is recognised by its texture
 * rectangle and the name of its sheet, using an index that is read once from captions.tsv.
 * RoleOf(), PackPartsOf() and PaintedMarks() answer from the same index for a single sprite.
 */
#include "support/Sight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/Director.h"
#include "engine/text/Label.h"
#include "support/Paths.h"

namespace support {
namespace {

using engine::Label;
using engine::Node;
using engine::Rect;
using engine::Sprite;

struct Caption {
  std::string sheet;
  std::string source;
  std::string text;
  std::string role;
  std::vector<Rect> marks;  // In the part's pixels, y down.
};

using TextureRect = std::array<int, 4>;
using Captions = std::multimap<TextureRect, Caption>;

// The pack builder's index of every part of every sheet.
Captions ReadCaptions() {
  Captions captions;
  std::ifstream file(PackDirectory() + "/captions.tsv");
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    Caption caption;
    TextureRect rect{};
    std::getline(fields, caption.sheet, '\t');
    // Reading the numbers leaves the tab after the fourth in the stream. std::ws skips it;
    // otherwise the source would come out empty.
    fields >> rect[0] >> rect[1] >> rect[2] >> rect[3] >> std::ws;
    std::getline(fields, caption.source, '\t');
    std::getline(fields, caption.text, '\t');
    std::getline(fields, caption.role, '\t');
    // The rest of the line is marks, written "x,y,width,height" and parted by white space. One
    // with fewer than four numbers is left out.
    for (std::string place; fields >> place;) {
      Rect mark;
      if (std::sscanf(place.c_str(), "%f,%f,%f,%f", &mark.x, &mark.y, &mark.width, &mark.height) ==
          4) {
        caption.marks.push_back(mark);
      }
    }
    // A multimap, because the same rectangle can occur on several sheets, or for several frames of
    // one sheet.
    captions.emplace(rect, std::move(caption));
  }
  return captions;
}

std::optional<Rect> BoundsOnScreen(const Node& node) {
  const engine::Size canvas = engine::Director::Get().GetDesignSize();
  Rect bounds = node.GetWorldBounds().Intersection({{}, canvas});
  if (const auto clip = node.GetWorldClipRect()) bounds = bounds.Intersection(*clip);
  // What remains after cutting to the canvas and the clip must be at least one point wide and tall
  // to count as seen.
  if (bounds.width < 1 || bounds.height < 1) return std::nullopt;
  // The engine's y counts up from the bottom, a Seen's down from the top: on a canvas 1280 high, a
  // top edge at 1200 becomes y 80.
  bounds.y = canvas.height - bounds.MaxY();
  return bounds;
}

void NoteLabel(const Label& label, std::vector<Seen>& seen) {
  if (label.GetText().empty()) return;
  if (const auto bounds = BoundsOnScreen(label)) seen.push_back({label.GetText(), {}, *bounds});
}

// "…/Localization/KR/Common/X_sheet0.png" is the Korean copy of the sheet "Common/X_sheet0.png",
// and not that sheet itself.
bool IsSheet(std::string_view texture, std::string_view sheet) {
  if (!texture.ends_with(sheet)) return false;
  texture.remove_suffix(sheet.size());
  // The sheet's name must begin at a directory boundary, so "UI/BigX.png" is not the sheet
  // "X.png".
  if (!texture.empty() && !texture.ends_with('/')) return false;
  constexpr std::string_view kLanguages = "/Localization/";
  // `texture` is now just the directory part. If a single directory follows the marker, as in
  // "a/Localization/KR/", the next slash is the last character and the texture is a translated
  // copy. A sheet indexed under its full "Localization/KR/…" name has had the marker removed with
  // it, and matches.
  const size_t languages = texture.rfind(kLanguages);
  return languages == texture.npos ||
         texture.find('/', languages + kLanguages.size()) != texture.size() - 1;
}

const Captions& AllCaptions() {
  // Read on first use and kept until the process ends, so the pointers that CaptionsOf() hands out
  // stay valid.
  static const Captions captions = ReadCaptions();
  return captions;
}

// The parts of the pack that the sprite shows: several, where frames share a picture.
std::vector<const Caption*> CaptionsOf(const Sprite& sprite) {
  std::vector<const Caption*> found;
  if (!sprite.GetTexture()) return found;
  const Rect rect = sprite.GetTextureRect();
  const auto [first, last] =
      AllCaptions().equal_range({static_cast<int>(rect.x), static_cast<int>(rect.y),
                                 static_cast<int>(rect.width), static_cast<int>(rect.height)});
  for (auto each = first; each != last; ++each) {
    // The rectangle alone may fit parts of other sheets; the texture's name decides between them.
    if (IsSheet(sprite.GetTexture()->GetName(), each->second.sheet)) found.push_back(&each->second);
  }
  return found;
}

void NoteSprite(const Sprite& sprite, std::vector<Seen>& seen) {
  for (const Caption* caption : CaptionsOf(sprite)) {
    if (const auto bounds = BoundsOnScreen(sprite)) {
      seen.push_back({caption->text, caption->source, *bounds, caption->role});
    }
  }
}

void NoteNode(const Node& node, std::vector<Seen>& seen) {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  // Plain nodes and fully transparent sprites add nothing themselves, but Walk() still visits
  // their children.
  if (!sprite || sprite->GetOpacity() == 0) return;
  // A Label is a Sprite too, so it is tried first and reported by its text, not looked up in the
  // pack.
  if (const auto* label = dynamic_cast<const Label*>(sprite)) {
    NoteLabel(*label, seen);
  } else if (sprite->GetTexture()) {
    NoteSprite(*sprite, seen);
  }
}

void Walk(const Node& node, std::vector<Seen>& seen) {
  // An invisible node hides its whole subtree.
  if (!node.IsVisible()) return;
  const auto& children = node.GetChildren();
  // Children with a negative z order are drawn behind their parent, the others in front of it. The
  // search relies on the children being sorted by z order. The resulting back-to-front list is
  // what lets Player::Find() choose the frontmost match.
  const auto in_front =
      std::ranges::find_if(children, [](const auto& child) { return child->GetZOrder() >= 0; });
  for (auto child = children.begin(); child != in_front; ++child) Walk(**child, seen);
  NoteNode(node, seen);
  for (auto child = in_front; child != children.end(); ++child) Walk(**child, seen);
}

// Whether `next` carries on the line of `piece`, to its left or right.
bool Adjoins(const Seen& piece, const Seen& next) {
  // Two labels may join whatever their length. Otherwise both texts must be a single byte, such as
  // digits, so that captioned pictures standing side by side are not run together.
  const auto is_glyph = [](const Seen& each) { return each.text.size() == 1; };
  const bool both_labels = piece.source.empty() && next.source.empty();
  if (!both_labels && !(is_glyph(piece) && is_glyph(next))) return false;
  const Rect& a = piece.bounds;
  const Rect& b = next.bounds;
  // The larger difference is the space between the two, whichever is on the left, and is negative
  // where they overlap. For pieces 30 high and 20 wide, the centres must be less than 15 apart in
  // height and the gap between -12 and 10.
  const float gap = std::max(b.x - a.MaxX(), a.x - b.MaxX());
  return std::abs(a.Center().y - b.Center().y) < a.height / 2 && gap < a.height / 3 &&
         gap > -std::min(a.width, b.width) * 0.6f;
}

// Frames that look alike share their picture, which is then reported once for each of them.
bool IsSameSprite(const Seen& a, const Seen& b) {
  return a.source != b.source && a.text == b.text && a.bounds == b.bounds;
}

// Numbers are drawn a digit at a time and rich text a run at a time, but both are read whole.
void AddJoinedLines(std::vector<Seen>& seen) {
  std::vector<Seen> all;
  for (auto first = seen.begin(); first != seen.end();) {
    auto last = first + 1;
    // Compares each piece with the one just before it, so a run grows for as long as its
    // neighbours in drawing order fit together.
    while (last != seen.end() && (IsSameSprite(last[-1], *last) || Adjoins(last[-1], *last)))
      ++last;
    std::vector<Seen> pieces;
    // Drops the repeats of a shared picture, or a digit that two frames have in common would be
    // read twice.
    std::unique_copy(first, last, std::back_inserter(pieces), IsSameSprite);
    if (pieces.size() > 1) {
      // Pieces may be drawn in another order than they are read, so the text is put together from
      // left to right.
      std::ranges::sort(pieces, {}, [](const Seen& piece) { return piece.bounds.x; });
      // The joined line has no source, as if it were a label. It goes in ahead of its pieces, so a
      // search from the front meets the pieces first.
      Seen& line = all.emplace_back(Seen{.bounds = pieces.front().bounds});
      for (const Seen& piece : pieces) {
        line.text += piece.text;
        line.bounds = line.bounds.Union(piece.bounds);
      }
    }
    all.insert(all.end(), first, last);
    first = last;
  }
  seen = std::move(all);
}

}  // namespace

std::string RoleOf(const engine::Sprite& sprite) {
  const std::vector<const Caption*> captions = CaptionsOf(sprite);
  // Where several parts share the picture, the one listed first in the index decides; equal keys
  // keep their order of insertion.
  return captions.empty() ? std::string() : captions.front()->role;
}

std::vector<Seen> PackPartsOf(const engine::Sprite& sprite) {
  std::vector<Seen> parts;
  for (const Caption* caption : CaptionsOf(sprite)) {
    // The bounds stay empty: this tells what the sprite shows, whether or not it is on the screen.
    parts.push_back({caption->text, caption->source, {}, caption->role});
  }
  return parts;
}

std::vector<Rect> PaintedMarks(const engine::Sprite& sprite) {
  std::vector<Rect> marks;
  const std::vector<const Caption*> captions = CaptionsOf(sprite);
  if (captions.empty()) return marks;
  const Rect cut = sprite.GetTextureRect();
  const engine::Size own = sprite.GetContentSize();
  const float x_scale = own.width / cut.width, y_scale = own.height / cut.height;
  for (const Rect& mark : captions.front()->marks) {
    // Scales from the part's pixels to the sprite's size and turns y upward. For a part 100 high
    // drawn 50 high, a mark at y 10 and 20 high ends at 30, so its local y is 50 - 15 = 35.
    Rect local{mark.x * x_scale, own.height - mark.MaxY() * y_scale, mark.width * x_scale,
               mark.height * y_scale};
    // A flipped sprite mirrors its picture within its own bounds, so the mark's far edge becomes
    // its near one.
    if (sprite.IsFlippedX()) local.x = own.width - local.MaxX();
    if (sprite.IsFlippedY()) local.y = own.height - local.MaxY();
    marks.push_back(local);
  }
  return marks;
}

std::vector<Seen> Look() {
  std::vector<Seen> seen;
  // Before a launch or after the game has ended there may be no Director, and then nothing is
  // seen.
  if (!engine::Director::Exists()) return seen;
  const engine::Director& director = engine::Director::Get();
  if (const Node* scene = director.GetRunningScene()) Walk(*scene, seen);
  // The overlay is walked after the scene, so its contents count as being in front.
  Walk(director.GetOverlayRoot(), seen);
  AddJoinedLines(seen);
  return seen;
}

}  // namespace support
