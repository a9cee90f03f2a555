#include "support/Layout.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <ranges>
#include <regex>
#include <set>
#include <unordered_map>

#include "Common/Widgets/CommonBtnText.h"
#include "Common/Widgets/SvLabelTTF.h"
#include "engine/backend/ImageCodec.h"
#include "engine/core/Director.h"
#include "engine/text/Label.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "support/Paths.h"
#include "support/Phone.h"
#include "support/Player.h"
#include "support/Sight.h"

namespace support {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

constexpr std::string_view kExitCaption = "Close";

// Rounding, and the ink that a glyph's box leaves out, are not faults.
constexpr float kSlack = 2;
// Lines of text share some of their leading; that much is no overlap.
constexpr float kSharedLeading = 0.3f;

Rect Canvas() { return {{}, engine::Director::Get().GetDesignSize()}; }

// From the engine's world, y up, to the design's, y down.
Rect ToScreen(Rect world) {
  world.y = Canvas().height - world.MaxY();
  return world;
}

Rect FromDesign(const ::Rect& rect) { return {Vec2(rect.x, rect.y), {rect.width, rect.height}}; }

bool IsInside(const Rect& inner, const Rect& outer, float slack = kSlack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.MaxX() <= outer.MaxX() + slack && inner.MaxY() <= outer.MaxY() + slack;
}

// A line's box holds its leading above and below the letters, which may stand over an edge.
Rect Letters(const Rect& line) {
  const float leading = line.height * kSharedLeading / 2;
  return {line.x, line.y + leading, line.width, line.height - 2 * leading};
}

// An overlap with a line's letters that is more than what may lie in its leading.
bool CutsLetters(const Rect& common, float letters_height) {
  return common.width > 2 * kSlack && common.height > kSharedLeading * letters_height + kSlack;
}

// Less what the two lines may share of their leading.
bool TextsOverlap(const Rect& a, const Rect& b) {
  const Rect common = a.Intersection(b);
  return common.width > kSlack &&
         common.height > kSharedLeading * std::min(a.height, b.height) + kSlack;
}

// Copies of a text a few points apart are its outline or its shadow.
constexpr float kOutlineReach = 4;

bool IsOneText(const LaidOutText& a, const LaidOutText& b) {
  return a.label->GetText() == b.label->GetText() &&
         std::abs(a.seen.rect.x - b.seen.rect.x) <= kOutlineReach &&
         std::abs(a.seen.rect.y - b.seen.rect.y) <= kOutlineReach;
}

bool Overlaps(const Rect& a, const Rect& b) {
  const Rect common = a.Intersection(b);
  return common.width > 0 && common.height > 0;
}

bool IsShown(const Node& node) { return node.IsVisibleInTree() && node.GetOpacity() > 0; }

// The nearest of a node and its ancestors that is seen from aside, as the battle's cards are; none
// where all are seen straight on. The boxes of one tilted plane are compared as the plane lays them
// out, and those of two planes not at all: they lie over each other as cards of a fan do.
const Node* TiltedPlane(const Node& node) {
  for (const Node* each = &node; each; each = each->GetParent()) {
    if (each->GetCameraEye() != engine::Vec3{0, 0, 1}) return each;
  }
  return nullptr;
}
bool OnOnePlane(const Node& a, const Node& b) { return TiltedPlane(a) == TiltedPlane(b); }
// Whether the node, drawn with its tilt, leaves the screen.
bool RunsOff(const Node& node, Rect local, const Rect& seen, const Rect& canvas) {
  const Rect drawn = TiltedPlane(node) ? ToScreen(node.ToDrawn(local)) : seen;
  return !IsInside(drawn, canvas, 0);
}

std::optional<Rect> Clip(const Node& node, Rect screen) {
  if (const auto clip = node.GetWorldClipRect()) screen = screen.Intersection(ToScreen(*clip));
  if (screen.width < 1 || screen.height < 1) return std::nullopt;
  return screen;
}

void Collect(const Node& node, std::vector<const Node*>& nodes) {
  nodes.push_back(&node);
  for (const auto& child : node.GetChildren()) Collect(*child, nodes);
}

// Back to front, as the engine draws: the children below zero, the node, then the others.
void Draw(const Node& node, DrawnOrder& order) {
  const auto& children = node.GetChildren();
  const auto in_front =
      std::ranges::find_if(children, [](const auto& child) { return child->GetZOrder() >= 0; });
  for (auto child = children.begin(); child != in_front; ++child) Draw(**child, order);
  order.emplace(&node, static_cast<int>(order.size()));
  for (auto child = in_front; child != children.end(); ++child) Draw(**child, order);
}

bool IsInFront(const DrawnOrder& drawn, const Node& a, const Node& b) {
  return drawn.at(&a) > drawn.at(&b);
}

float Area(const Rect& rect) { return rect.width * rect.height; }

std::vector<const Node*> AllNodes() {
  std::vector<const Node*> nodes;
  if (!engine::Director::Exists()) return nodes;
  const engine::Director& director = engine::Director::Get();
  if (const Node* scene = director.GetRunningScene()) Collect(*scene, nodes);
  Collect(director.GetOverlayRoot(), nodes);
  return nodes;
}

float ScaleOnScreen(const Node& node) {
  const Vec2 origin = node.ToWorld({0, 0});
  const Vec2 up = node.ToWorld({0, 100});
  return (up - origin).Length() / 100;
}

// A cut of a sheet, or a box of flat colour.
bool IsPart(const Node& node) {
  const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
  return sprite && !dynamic_cast<const engine::Label*>(sprite) &&
         !sprite->GetContentSize().IsEmpty();
}

// A frame of the pack is a sprite that holds its parts; a picture is one sprite. Empty for a node
// that is neither.
Rect PictureBounds(const Node& node) {
  if (IsPart(node)) return ToScreen(node.GetWorldBounds());
  if (!dynamic_cast<const engine::Sprite*>(&node) || dynamic_cast<const engine::Label*>(&node)) {
    return {};
  }
  Rect bounds;
  for (const auto& child : node.GetChildren()) {
    if (!IsPart(*child)) continue;
    const Rect part = ToScreen(child->GetWorldBounds());
    bounds = bounds.IsEmpty() ? part : bounds.Union(part);
  }
  return bounds;
}

// A frame of many parts is a drawing, such as a tree of lines, that texts are only placed by.
constexpr int kMostPartsOfAPanel = 3;

// The picture that a text was put on: a button, a plate, a row. A text whose middle lies beside
// it was only placed from it.
const Node* Holder(const engine::Label& label, Vec2 middle) {
  for (const Node* node = label.GetParent(); node; node = node->GetParent()) {
    const Rect bounds = PictureBounds(*node);
    if (bounds.IsEmpty()) continue;
    const auto parts = std::ranges::count_if(node->GetChildren(),
                                             [](const auto& child) { return IsPart(*child); });
    return bounds.Contains(middle) && parts <= kMostPartsOfAPanel ? node : nullptr;
  }
  return nullptr;
}

std::string Quoted(std::string_view kind, std::string_view text) {
  std::string shown(text);
  std::ranges::replace(shown, '\n', ' ');
  if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
  return fmt::format("{} \"{}\"", kind, shown);
}

std::string RectText(const Rect& rect) {
  return fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", rect.x, rect.y, rect.width, rect.height);
}

// What a player would call the picture at `bounds`: the caption in the pack of its largest part.
std::string CaptionAt(const Rect& bounds, const std::vector<Seen>& screen) {
  const Seen* largest = nullptr;
  for (const Seen& seen : screen) {
    if (!seen.source.empty() && !seen.text.empty() && IsInside(seen.bounds, bounds, 1) &&
        (!largest ||
         seen.bounds.width * seen.bounds.height > largest->bounds.width * largest->bounds.height)) {
      largest = &seen;
    }
  }
  return largest ? largest->text : std::string();
}

// The caption of the frontmost picture with just these bounds.
std::string CaptionOf(const Rect& bounds, const std::vector<Seen>& screen) {
  for (const Seen& seen : std::views::reverse(screen)) {
    if (!seen.source.empty() && !seen.text.empty() && IsInside(seen.bounds, bounds, 1) &&
        IsInside(bounds, seen.bounds, 1)) {
      return seen.text;
    }
  }
  return {};
}

bool LooksLikeKey(const std::string& text) {
  static const std::regex key("[A-Z][A-Z0-9]*(_[A-Za-z0-9]+)+");
  return std::regex_match(text, key);
}

bool HasUnfilledFormat(const std::string& text) {
  static const std::regex format(
      R"(%([0-9]+\$)?[-+#0]*[0-9]*(\.[0-9]+)?(l|ll|h)?[dsifuxXc@]|\{[0-9:]*\})");
  return std::regex_search(text, format);
}

void Outline(engine::Image& image, const Rect& rect, engine::Rgba color) {
  const float x_scale = static_cast<float>(image.width) / Canvas().width;
  const float y_scale = static_cast<float>(image.height) / Canvas().height;
  const auto px = [&](float x) {
    return std::clamp(static_cast<int>(x * x_scale), 0, image.width - 1);
  };
  const auto py = [&](float y) {
    return std::clamp(static_cast<int>(y * y_scale), 0, image.height - 1);
  };
  const int left = px(rect.x), right = px(rect.MaxX()), top = py(rect.y), bottom = py(rect.MaxY());
  for (int width = 0; width < 3; ++width) {
    for (int x = left; x <= right; ++x) {
      image.At(x, std::min(top + width, image.height - 1)) = color;
      image.At(x, std::max(bottom - width, 0)) = color;
    }
    for (int y = top; y <= bottom; ++y) {
      image.At(std::min(left + width, image.width - 1), y) = color;
      image.At(std::max(right - width, 0), y) = color;
    }
  }
}

// An enabled button's disabled look stays under its normal one, where nobody sees it.
std::unordered_set<const Node*> CoveredLooks() {
  std::unordered_set<const Node*> covered;
  for (const CommonBtnText* button : CommonBtnText::Existing()) {
    const Node* look = button->GetSprite(CommonBtnText::Look::Disabled);
    if (look && button->IsEnabled() && button->GetSprite() && button->GetSprite()->IsVisible()) {
      covered.insert(look);
    }
  }
  return covered;
}

// The looks of what takes a tap: the pictures of the polled buttons and the menus' items.
std::unordered_set<const Node*> TappedLooks() {
  std::unordered_set<const Node*> looks;
  for (const CommonBtnText* button : CommonBtnText::Existing()) {
    for (const auto look : {CommonBtnText::Look::Normal, CommonBtnText::Look::Pressed,
                            CommonBtnText::Look::Disabled}) {
      if (const Node* sprite = button->GetSprite(look)) looks.insert(sprite);
    }
  }
  for (const Node* node : AllNodes()) {
    if (dynamic_cast<const engine::MenuItem*>(node)) looks.insert(node);
  }
  return looks;
}

bool IsUnder(const Node& node, const std::unordered_set<const Node*>& ancestors) {
  for (const Node* each = &node; each; each = each->GetParent()) {
    if (ancestors.contains(each)) return true;
  }
  return false;
}

// The exit button may reach into an invisible area that a window leaves by too, such as the strips
// that take a tap outside its frame: either way the window closes.
bool AreBothWaysOut(const LaidOutButton& a, const LaidOutButton& b) {
  return (a.is_exit && b.invisible) || (b.is_exit && a.invisible);
}

// A menu gives a touch to one of its items only, however they overlap.
bool AreOneMenu(const LaidOutButton& a, const LaidOutButton& b) {
  return a.item && b.item && a.item->GetParent() == b.item->GetParent();
}

// ---- Pictures ----

// What a picture of the pack is for decides what it may lie over.
bool IsMark(const std::string& role) {  // A small picture that stands for something.
  static const std::set<std::string, std::less<>> marks = {"icon",  "emoji", "badge", "star",
                                                           "check", "arrow", "digit"};
  return marks.contains(role);
}
// Larger than this, a mark is a figure in a scene, whose box is mostly empty.
constexpr float kLargestMark = 160;
bool IsLettering(const std::string& role) { return role == "digit" || role == "text"; }
// A surface that a window lays out its content on.
bool IsSurface(const std::string& role) {
  static const std::set<std::string, std::less<>> surfaces = {"dialog", "note", "panel",  "inset",
                                                              "row",    "card", "banner", "bubble"};
  return surfaces.contains(role);
}
// Whether a picture of the pack that the node is drawn with has a source that begins so.
bool HasPackPart(const Node& node, std::string_view source) {
  return std::ranges::any_of(PackPartsOf(static_cast<const engine::Sprite&>(node)),
                             [&](const Seen& part) { return part.source.starts_with(source); });
}
// A box over the whole canvas, as a dim is.
bool IsOverCanvas(const LaidOutPicture& box, const Rect& canvas) {
  return box.role == "box" && IsInside(canvas, box.seen.rect);
}
// The frame of a window, or of a help note that stands over one as a window does.
bool IsWindowFrame(const std::string& role) { return role == "dialog" || role == "note"; }
// The tooltip, the help note of the common window file, is drawn as the game gives it: with no
// title and no exit, and no dim under it, for its first press anywhere on the screen closes it, as
// the back key does.
bool IsToolTip(const LaidOutPicture& note) {
  return note.role == "note" && HasPackPart(*note.node, "Window_Common:48:");
}
// A picture whose edge no text may cross: a surface inside the window's frame, or a button, a tab
// or the exit, across which a text would be read as its caption. A round picture is a button only
// where it takes taps; otherwise it is an icon, which a count may lie on.
bool HasEdgeForTexts(const LaidOutPicture& picture,
                     const std::unordered_set<const engine::Node*>& tapped) {
  static const std::set<std::string, std::less<>> buttons = {"button", "tab", "exit"};
  const std::string& role = picture.role;
  return (IsSurface(role) && !IsWindowFrame(role)) || buttons.contains(role) ||
         (role == "round" && IsUnder(*picture.node, tapped));
}

// A strip across the whole width at the top edge, no deeper than a quarter of the screen.
bool IsTopBar(const Rect& seen, const Rect& canvas) {
  return seen.y <= kSlack && seen.width >= canvas.width - kSlack &&
         seen.height <= canvas.height / 4;
}

// Partly scrolled away, a picture or a text is not yet where it is laid out to be seen.
bool IsCut(const Rect& seen, const Rect& whole) {
  return seen.width < whole.width - kSlack || seen.height < whole.height - kSlack;
}

// The list that scrolls a node up and down only, as most of the game's lists do; none for a node
// in no list, or in one that scrolls sideways too.
const engine::ScrollView* VerticalList(const Node& node) {
  for (const Node* above = node.GetParent(); above; above = above->GetParent()) {
    if (const auto* list = dynamic_cast<const engine::ScrollView*>(above)) {
      return list->GetDirection() == engine::ScrollView::Direction::Vertical ? list : nullptr;
    }
  }
  return nullptr;
}

// A list that scrolls up and down never shows what lies beside it: a plate or a row that reaches
// past its left or right edge is cut there for good, and looks to the walk as if scrolled away.
// A ribbon, which runs from edge to edge on purpose, may.
bool IsCutAtTheSide(const LaidOutPicture& picture) {
  if (!IsSurface(picture.role) || picture.role == "dialog" || picture.role == "banner") {
    return false;
  }
  const engine::ScrollView* list = VerticalList(*picture.node);
  const std::optional<Rect> clip = list ? list->GetWorldClipRect() : std::nullopt;
  if (!clip) return false;
  const Rect seen = ToScreen(*clip);
  const Rect& whole = picture.whole;
  return Overlaps(whole, seen) &&
         (whole.x < seen.x - kSlack || whole.MaxX() > seen.MaxX() + kSlack);
}

// A mark lying on a text covers it when neither holds the other: a count on a badge is laid out
// so. An emoji that the pack painted in a picture holds no count, and hides a text wherever it
// lies. Whether one holds the other is seen whole, before a scroll view cuts them.
bool Covers(const LaidOut& mark, const Rect& mark_whole, const LaidOut& text,
            const Rect& text_whole, bool painted = false) {
  if (IsCut(mark.rect, mark_whole) || IsCut(text.rect, text_whole)) return false;
  const Rect common = mark.rect.Intersection(text.rect);
  return CutsLetters(common, text.rect.height) && (painted || !IsInside(text_whole, mark_whole)) &&
         !IsInside(mark_whole, text_whole);
}

// The item that a selection frame marks: what it overlaps most of its own size, of a size near
// its own.
const LaidOutPicture* MarkedItem(const LaidOutPicture& outline,
                                 const std::vector<LaidOutPicture>& pictures) {
  const LaidOutPicture* marked = nullptr;
  float most = 0;
  for (const LaidOutPicture& each : pictures) {
    if (&each == &outline || each.role == "outline" || IsLettering(each.role) || each.painted ||
        !OnOnePlane(*each.node, *outline.node)) {
      continue;
    }
    const float share = Area(each.seen.rect.Intersection(outline.seen.rect)) / Area(each.seen.rect);
    const float size = Area(each.seen.rect) / Area(outline.seen.rect);
    if (share > 0.5f && size > 0.4f && size < 1.6f && share * size > most) {
      most = share * size;
      marked = &each;
    }
  }
  return marked;
}

// A mark that the pack strewed over a scene, where the game lays nothing on purpose.
bool IsStrewn(const LaidOutPicture& mark) {
  return mark.painted && RoleOf(static_cast<const engine::Sprite&>(*mark.node)) == "scene";
}

// Marks that stand over another on purpose: a count's badge on the corner of its icon, reaching
// past it by as much as half its own size; and a smaller mark laid on a larger one, as a check on
// what it marks, a cursor on a castle or an icon on its plate. Nothing is laid on scenery.
bool IsLaidOn(const LaidOutPicture& front, const LaidOutPicture& back) {
  if (IsStrewn(back)) return false;
  const Rect& under = back.whole;
  const Vec2 middle = front.whole.Center();
  if (front.role == "badge" && back.role != "badge" && Area(front.whole) <= Area(under)) {
    const float x = front.whole.width / 2, y = front.whole.height / 2;
    return Rect(under.x - x, under.y - y, under.width + 2 * x, under.height + 2 * y)
        .Contains(middle);
  }
  return Area(front.whole) <= Area(under) / 2 && under.Contains(middle);
}

Rect Grown(const Rect& rect, float by) {
  return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// Side by side or one above the other, sharing most of their height or of their width.
bool AreAbreast(const LaidOutPicture& a, const LaidOutPicture& b) {
  const Rect common = a.seen.rect.Intersection(b.seen.rect);
  return common.height > std::min(a.seen.rect.height, b.seen.rect.height) / 2 ||
         common.width > std::min(a.seen.rect.width, b.seen.rect.width) / 2;
}

// An emoji's glyph is more often round than not, and a star is pointed: the corners of their
// boxes are mostly empty.
Rect InkOf(const LaidOutPicture& mark) {
  if (mark.role != "emoji" && mark.role != "star") return mark.seen.rect;
  const float corner = std::min(mark.whole.width, mark.whole.height) / 8;
  return mark.seen.rect.Intersection({mark.whole.x + corner, mark.whole.y + corner,
                                      mark.whole.width - 2 * corner,
                                      mark.whole.height - 2 * corner});
}

// A plate drawn between two marks hides the one behind it where it covers it: the two do not meet.
// A card is a frame round its content, and hides nothing.
bool IsHiddenBetween(const Rect& common, int behind, int in_front,
                     const std::vector<LaidOutPicture>& pictures, const DrawnOrder& drawn) {
  return std::ranges::any_of(pictures, [&](const LaidOutPicture& each) {
    const int at = drawn.at(each.node);
    return IsSurface(each.role) && each.role != "card" && !each.painted && at > behind &&
           at < in_front && IsInside(common, each.seen.rect, 0);
  });
}

// Two marks over each other hide one another: each is a whole of its own, neither holds the
// other, and they share more than a sliver; two plates, such as the name plates of the legions
// that lead a season, run into one another as soon as they meet. The parts of one frame, such as
// an emoji on its tile, are drawn together.
std::vector<LayoutFault> MarksOverEachOther(const std::vector<LaidOutPicture>& pictures,
                                            const DrawnOrder& drawn) {
  std::vector<LayoutFault> faults;
  // A badge is a plate, filled to its edges at any size.
  const auto is_mark = [](const LaidOutPicture& each) {
    const bool figure = each.whole.width > kLargestMark || each.whole.height > kLargestMark;
    return IsMark(each.role) && !IsLettering(each.role) && (!figure || each.role == "badge") &&
           !IsCut(each.seen.rect, each.whole);
  };
  for (auto a = pictures.begin(); a != pictures.end(); ++a) {
    if (!is_mark(*a)) continue;
    for (auto b = a + 1; b != pictures.end(); ++b) {
      if (!is_mark(*b) || a->frame == b->frame || !OnOnePlane(*a->node, *b->node)) continue;
      const bool a_in_front = IsInFront(drawn, *a->node, *b->node);
      const LaidOutPicture& front = a_in_front ? *a : *b;
      const LaidOutPicture& back = a_in_front ? *b : *a;
      // Two plates abreast read as one where they meet: they keep apart.
      const bool plates = a->role == "badge" && b->role == "badge" && AreAbreast(*a, *b);
      const float reach = plates ? kSlack : 0, sliver = plates ? kSlack : 2 * kSlack;
      const Rect common = Grown(InkOf(*a), reach).Intersection(Grown(InkOf(*b), reach));
      if (common.width > sliver && common.height > sliver && !IsInside(a->whole, b->whole) &&
          !IsInside(b->whole, a->whole) && !IsLaidOn(front, back) &&
          !IsHiddenBetween(common, drawn.at(back.node), drawn.at(front.node), pictures, drawn)) {
        faults.push_back({"lies over", front.seen, back.seen});
      }
    }
  }
  return faults;
}

// A selection frame is drawn round the middle of its item, give or take its own border.
constexpr float kOffCentre = 6;

// A window's frame, as the player sees its border: a rim along each side, and over the rounded
// corners a gem that reaches this far in. Measured on the pack's dialogs and notes; a picture drawn
// larger or smaller than its own size has them larger or smaller too.
constexpr float kFrameRim = 6;
constexpr float kFrameGem = 24;

// The rim's four sides and the gems' four squares, round the whole of a frame drawn in parts.
std::array<Rect, 8> BorderOf(const LaidOutPicture& window) {
  const Rect& frame = window.frame_whole;
  const float own = window.node->GetContentSize().width;
  const float scale = own > 0 ? window.whole.width / own : 1;
  const float rim = kFrameRim * scale, gem = kFrameGem * scale;
  const float right = frame.MaxX(), foot = frame.MaxY();
  return {{
      {frame.x, frame.y, frame.width, rim},
      {frame.x, foot - rim, frame.width, rim},
      {frame.x, frame.y, rim, frame.height},
      {right - rim, frame.y, rim, frame.height},
      {frame.x, frame.y, gem, gem},
      {right - gem, frame.y, gem, gem},
      {frame.x, foot - gem, gem, gem},
      {right - gem, foot - gem, gem, gem},
  }};
}

// More than a glyph's margin or a rounding of it lies on one of them, where no panel or bar laid
// over the frame hides it, as the shop's bar at the foot of the screen does.
bool StandsOn(const std::array<Rect, 8>& border, const Rect& rect,
              const std::vector<const LaidOutPicture*>& laid_over) {
  return std::ranges::any_of(border, [&](const Rect& part) {
    const Rect common = part.Intersection(rect);
    return common.width > kSlack && common.height > kSlack &&
           std::ranges::none_of(laid_over, [&](const LaidOutPicture* surface) {
             return IsInside(common, surface->seen.rect, 0);
           });
  });
}

}  // namespace

std::string LayoutFault::Describe() const {
  std::string text = fmt::format("{} {} {}", first.name, RectText(first.rect), problem);
  if (second) text += fmt::format(" {} {}", second->name, RectText(second->rect));
  return text;
}

bool LaidOutButton::IsHeld() const {
  return button ? button->IsHeld() : item && item->IsSelected();
}

LayoutWatch::LayoutWatch() {
  for (const Node* node : AllNodes()) {
    background_.insert(node);
    background_nodes_.emplace_back(const_cast<Node*>(node));
  }
  for (const CommonBtnText* button : CommonBtnText::Existing()) background_buttons_.insert(button);
}

namespace {

// Where the lines lie in the label, or the part of that which the label's own box shows.
Rect LinesOf(const engine::Label& label, bool cut_by_own_box) {
  const Rect lines = label.GetTextRect();
  return cut_by_own_box ? lines.Intersection({{}, label.GetContentSize()}) : lines;
}

bool IsCutByOwnBox(const engine::Label& label) {
  const Rect lines = label.GetTextRect();
  const engine::Size own = label.GetContentSize();
  return lines.x < -kSlack || lines.y < -kSlack || lines.MaxX() > own.width + kSlack ||
         lines.MaxY() > own.height + kSlack;
}

// The emoji that the pack painted inside larger pictures, as a padlock on a veil or tents strewn
// over a landscape: marks drawn where their picture is, as parts of its frame. A mark's own emoji
// is the mark.
std::vector<LaidOutPicture> PaintedIn(const std::vector<LaidOutPicture>& pictures) {
  std::vector<LaidOutPicture> painted;
  for (const LaidOutPicture& picture : pictures) {
    // A ground is a map's floor: what the map places stands on its strewn stones as on the
    // ground itself.
    if (IsMark(picture.role) || picture.role == "ground") continue;
    const auto& sprite = static_cast<const engine::Sprite&>(*picture.node);
    for (const Rect& local : PaintedMarks(sprite)) {
      const Rect whole =
          ToScreen(engine::MapRect(local, [&](Vec2 at) { return sprite.ToWorld(at); }));
      const auto shown = Clip(sprite, whole);
      if (!shown || !Overlaps(*shown, Canvas())) continue;
      painted.push_back({.node = picture.node,
                         .role = "emoji",
                         .seen = {fmt::format("emoji painted in {}", picture.seen.name), *shown},
                         .whole = whole,
                         .frame = picture.frame,
                         .frame_whole = picture.frame_whole,
                         .painted = true});
    }
  }
  return painted;
}

}  // namespace

std::vector<LaidOutText> LayoutWatch::Texts(bool cut_by_own_box) const {
  std::vector<LaidOutText> texts;
  const std::unordered_set<const Node*> covered = CoveredLooks();
  for (const Node* node : AllNodes()) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (!label || !IsNew(*label) || !IsShown(*label) || label->GetText().empty() ||
        IsUnder(*label, covered)) {
      continue;
    }
    const Rect drawn = ToScreen(engine::MapRect(LinesOf(*label, cut_by_own_box),
                                                [&](Vec2 at) { return label->ToWorld(at); }));
    const auto clipped = Clip(*label, drawn);
    if (!clipped || !Overlaps(*clipped, Canvas())) continue;  // Waiting beyond an edge, unseen.
    texts.push_back({label,
                     {Quoted("text", label->GetText()), *clipped},
                     label->GetFontSize() * ScaleOnScreen(*label),
                     drawn});
  }
  return texts;
}

std::vector<LaidOutPicture> LayoutWatch::Pictures() const {
  std::vector<LaidOutPicture> pictures;
  const std::unordered_set<const Node*> covered = CoveredLooks();
  for (const Node* node : AllNodes()) {
    if (!IsPart(*node) || !IsNew(*node) || !IsShown(*node) || IsUnder(*node, covered)) continue;
    std::string role = RoleOf(static_cast<const engine::Sprite&>(*node));
    if (role.empty()) continue;
    const auto shown = Clip(*node, ToScreen(node->GetWorldBounds()));
    if (!shown || !Overlaps(*shown, Canvas())) continue;
    const Rect whole = ToScreen(node->GetWorldBounds());
    // The frame that the part belongs to, when it has more than one.
    const Node* frame = node->GetParent();
    Rect frame_whole = frame && !IsPart(*frame) ? PictureBounds(*frame) : Rect();
    if (frame_whole.IsEmpty()) {
      frame = node;
      frame_whole = whole;
    }
    pictures.push_back({node, std::move(role), {{}, *shown}, whole, frame, frame_whole});
  }
  const std::vector<Seen> screen = Look();
  for (LaidOutPicture& picture : pictures) {
    const std::string caption = CaptionOf(picture.seen.rect, screen);
    picture.seen.name =
        caption.empty() ? fmt::format("{} picture", picture.role) : Quoted(picture.role, caption);
  }
  std::vector<LaidOutPicture> painted = PaintedIn(pictures);
  pictures.insert(pictures.end(), painted.begin(), painted.end());
  return pictures;
}

std::vector<LaidOutButton> LayoutWatch::Buttons() const {
  std::vector<LaidOutButton> buttons;
  const std::vector<Seen> screen = Look();
  for (CommonBtnText* button : CommonBtnText::Existing()) {
    const engine::Sprite* sprite = button->GetSprite();
    if (background_buttons_.contains(button) || !button->IsEnabled()) continue;
    if (sprite && (!IsNew(*sprite) || !IsShown(*sprite))) continue;
    LaidOutButton seen{.button = button, .in_scroll_view = button->coords() == Coords::Engine};
    if (!seen.in_scroll_view) {
      seen.seen.rect = FromDesign(button->touch_rect());
    } else if (const auto shown = sprite ? Clip(*sprite, PictureBounds(*sprite)) : std::nullopt) {
      seen.seen.rect = *shown;
    } else {
      continue;  // Scrolled away, or an invisible area of a row.
    }
    if (!Overlaps(seen.seen.rect, Canvas())) continue;  // Waiting beyond an edge, like its picture.
    std::string caption = button->label() ? button->label()->GetText() : std::string();
    if (caption.empty() && sprite) caption = CaptionAt(PictureBounds(*sprite), screen);
    // A button drawn as a picture of its own, with an invisible area laid exactly over it.
    if (caption.empty() && !sprite) caption = CaptionOf(seen.seen.rect, screen);
    seen.seen.name = caption.empty() ? fmt::format("tap area{}", sprite ? "" : " (invisible)")
                                     : Quoted("button", caption);
    seen.invisible = !sprite;
    seen.is_exit = caption == kExitCaption && !button->label();
    buttons.push_back(std::move(seen));
  }
  for (const Node* node : AllNodes()) {
    auto* item = dynamic_cast<engine::MenuItem*>(const_cast<Node*>(node));
    if (!item || !IsNew(*item) || !IsShown(*item) || !item->IsEnabled()) continue;
    const auto shown = Clip(*item, ToScreen(item->GetWorldBounds()));
    if (!shown || !Overlaps(*shown, Canvas())) continue;
    const std::string caption = CaptionAt(*shown, screen);
    buttons.push_back(
        {.item = item,
         .seen = {caption.empty() ? "menu item" : Quoted("button", caption), *shown}});
  }
  return buttons;
}

namespace {

// Where the first dialog that came since `began` is drawn: what is drawn before it lies behind it.
// A popup with no dialog frame, as a reward's, covers the page with its dim over the whole screen.
// -1 without either.
int CoveredBelow(const std::vector<LaidOutPicture>& pictures, const DrawnOrder& drawn,
                 const LayoutWatch& began, const Rect& canvas) {
  constexpr std::uint8_t kDimming = 128;
  const auto first = [&](auto covers) {
    int covered_below = -1;
    for (const LaidOutPicture& each : pictures) {
      if (!covers(each) || !began.IsNew(*each.node)) continue;
      const int at = drawn.at(each.frame);
      covered_below = covered_below < 0 ? at : std::min(covered_below, at);
    }
    return covered_below;
  };
  const int dialog = first([](const LaidOutPicture& each) { return IsWindowFrame(each.role); });
  if (dialog >= 0) return dialog;
  return first([&](const LaidOutPicture& each) {
    return IsOverCanvas(each, canvas) && each.node->GetOpacity() >= kDimming;
  });
}

// Pictures that let what lies under them show through: a selection frame, a glow, rays, a ring, a
// dim, a divider, a slash's streak, or nothing at all. A flat box drawn in front of a page is its
// veil, as over a locked skill, a visitor who has gone, or a hero card's level.
bool IsSeeThrough(const std::string& role) {
  static const std::set<std::string, std::less<>> see_through = {
      "outline", "glow", "rays", "ring", "shade", "line", "slash", "blank", "box"};
  return see_through.contains(role);
}
// Drawn fainter than this, a picture lets a text under it be read.
constexpr std::uint8_t kOpaque = 128;

// Besides the marks, any picture drawn in front of a text hides what it covers of it, all of it
// too: a stamp pressed on a bead's percent, a plate laid over a name.
void FindHiddenTexts(const std::vector<LaidOutPicture>& pictures,
                     const std::vector<LaidOutText>& texts, const DrawnOrder& drawn,
                     std::vector<LayoutFault>& faults) {
  for (const LaidOutPicture& cover : pictures) {
    if (IsMark(cover.role) || IsSeeThrough(cover.role) || cover.node->GetOpacity() < kOpaque ||
        IsCut(cover.seen.rect, cover.whole)) {
      continue;
    }
    for (const LaidOutText& text : texts) {
      if (IsUnder(*text.label, {cover.node, cover.frame}) ||
          !IsInFront(drawn, *cover.node, *text.label) || !OnOnePlane(*cover.node, *text.label) ||
          IsCut(text.seen.rect, text.whole)) {
        continue;
      }
      const Rect letters = Letters(text.seen.rect);
      const Rect common = letters.Intersection(cover.seen.rect);
      if (CutsLetters(common, letters.height)) {
        faults.push_back({"hides", cover.seen, text.seen});
      }
    }
  }
}

// A control's own text stands beside its picture, or on a plate of the control laid over it: one
// written on the picture itself, as a floor's number over a skip's arrows, leaves neither to be
// read.
void FindTextsOnControlPictures(const std::vector<LaidOutPicture>& pictures,
                                const std::vector<LaidOutText>& texts, const DrawnOrder& drawn,
                                std::vector<LayoutFault>& faults) {
  static const std::set<std::string, std::less<>> controls = {"button", "round", "tab"};
  for (const LaidOutPicture& icon : pictures) {
    if (!icon.painted || IsCut(icon.seen.rect, icon.whole) ||
        !controls.contains(RoleOf(static_cast<const engine::Sprite&>(*icon.node)))) {
      continue;
    }
    const Rect ink = InkOf(icon);
    for (const LaidOutText& text : texts) {
      if (!IsUnder(*text.label, {icon.node, icon.frame}) ||
          !IsInFront(drawn, *text.label, *icon.node) || IsCut(text.seen.rect, text.whole)) {
        continue;
      }
      const Rect common = ink.Intersection(Letters(text.seen.rect));
      if (common.width > 2 * kSlack && common.height > 2 * kSlack &&
          !IsHiddenBetween(common, drawn.at(icon.node), drawn.at(text.label), pictures, drawn)) {
        faults.push_back({"is written on the picture of", text.seen, icon.seen});
      }
    }
  }
}

// The bar that shows where a list stands, along its edge.
bool IsScrollBar(const Node& node) { return HasPackPart(node, "Common/side_scroll"); }

// A list's scroll bar runs along its edge, beside what the list and the page round it write: one
// across a text strikes it through, as a strip's bar did over the name of the hero below it.
void FindScrollBarsOverTexts(const std::vector<LaidOutPicture>& pictures,
                             const std::vector<LaidOutText>& texts,
                             std::vector<LayoutFault>& faults) {
  for (const LaidOutPicture& bar : pictures) {
    if (!IsScrollBar(*bar.node)) continue;
    for (const LaidOutText& text : texts) {
      const Rect common = bar.seen.rect.Intersection(Letters(text.seen.rect));
      if (common.width > kSlack && common.height > kSlack / 2) {
        faults.push_back({"is struck through by", text.seen, LaidOut{"scroll bar", bar.seen.rect}});
        break;
      }
    }
  }
}

// A selection frame marks what it stands round: one that a plate drawn after it covers, as a bar's
// own picture covered the cursor on its current step, marks nothing.
void FindHiddenOutlines(const std::vector<LaidOutPicture>& pictures, const DrawnOrder& drawn,
                        std::vector<LayoutFault>& faults) {
  for (const LaidOutPicture& outline : pictures) {
    if (outline.role != "outline" || IsCut(outline.seen.rect, outline.whole)) continue;
    for (const LaidOutPicture& cover : pictures) {
      if (!IsSurface(cover.role) || cover.node->GetOpacity() < kOpaque ||
          IsUnder(*outline.node, {cover.node}) || !IsInFront(drawn, *cover.node, *outline.node) ||
          !OnOnePlane(*cover.node, *outline.node) ||
          !IsInside(outline.seen.rect, cover.seen.rect)) {
        continue;
      }
      faults.push_back({"is hidden behind", outline.seen, cover.seen});
      break;
    }
  }
}

// A divider standing upright parts the columns of what a panel, a row or a window holds: one that
// lies on none of them, as a thin line beside two cards of a list did, reads as a seam of the
// screen. One lying across may edge a band laid over the screen, as a question's strip.
void FindStrayDividers(const std::vector<LaidOutPicture>& pictures, const DrawnOrder& drawn,
                       std::vector<LayoutFault>& faults) {
  for (const LaidOutPicture& line : pictures) {
    if (line.role != "line" || line.whole.height <= line.whole.width ||
        IsCut(line.seen.rect, line.whole)) {
      continue;
    }
    const bool on_a_surface = std::ranges::any_of(pictures, [&](const LaidOutPicture& surface) {
      return IsSurface(surface.role) && !IsInFront(drawn, *surface.node, *line.node) &&
             IsInside(line.seen.rect, surface.frame_whole);
    });
    if (!on_a_surface) faults.push_back({"lies on no panel, row or window", line.seen});
  }
}

// A tab's caption stands on its middle, as its neighbours' do: one pushed aside, as to make room
// for a mark, reads as belonging to the tab beside it.
void FindCaptionsOffTheirTabs(const std::vector<LaidOutPicture>& pictures,
                              const std::vector<LaidOutText>& texts,
                              std::vector<LayoutFault>& faults) {
  constexpr float kOffMiddle = 6;
  std::set<const Node*> seen;
  for (const LaidOutPicture& tab : pictures) {
    if (tab.role != "tab" || IsCut(tab.seen.rect, tab.whole) || !seen.insert(tab.frame).second) {
      continue;
    }
    const Rect& box = tab.frame_whole;
    // A count on a badge at the tab's corner is the badge's.
    const auto on_a_badge = [&](const LaidOutText& text) {
      return std::ranges::any_of(pictures, [&](const LaidOutPicture& badge) {
        return badge.role == "badge" && badge.seen.rect.Contains(text.seen.rect.Center());
      });
    };
    for (const LaidOutText& text : texts) {
      if (IsCut(text.seen.rect, text.whole) || !box.Contains(text.seen.rect.Center()) ||
          !IsUnder(*text.label, {tab.frame, tab.node->GetParent()}) || on_a_badge(text)) {
        continue;
      }
      const float off = text.seen.rect.Center().x - box.Center().x;
      if (std::abs(off) > kOffMiddle) {
        faults.push_back(
            {fmt::format("stands {:.0f} off the middle of", off), text.seen, tab.seen});
      }
    }
  }
}

bool IsGauge(const std::string& role) { return role == "gauge" || role == "track"; }

// A gauge drawn across the edge of a picture that does not hold it cuts that picture in two, as a
// time bar across a boss's figure did. One wholly on a picture, or a picture wholly on the gauge,
// is laid out so, and so is a picture drawn over the gauge or with its middle on it, such as the
// digits of a bar's count. Both are seen as far as their views show them: a figure that its box
// cuts has its edge there. A surface is seen whole, over the seams of its parts; a figure is seen
// by itself, though it is a part of a scene.
void FindGaugesAcrossPictures(const std::vector<LaidOutPicture>& pictures, const DrawnOrder& drawn,
                              std::vector<LayoutFault>& faults) {
  std::set<std::pair<const Node*, const Node*>> crossed;
  for (const LaidOutPicture& gauge : pictures) {
    if (!IsGauge(gauge.role)) continue;
    const Rect& bar = gauge.seen.rect;
    for (const LaidOutPicture& art : pictures) {
      if (IsGauge(art.role) || IsSeeThrough(art.role) || art.frame == gauge.frame ||
          IsUnder(*gauge.node, {art.node, art.frame}) || IsUnder(*art.node, {gauge.node}) ||
          !OnOnePlane(*gauge.node, *art.node) || IsInFront(drawn, *art.node, *gauge.node)) {
        continue;
      }
      const bool is_surface = IsSurface(art.role);
      const std::optional<Rect> shown =
          is_surface ? Clip(*art.node, art.frame_whole) : std::optional(art.seen.rect);
      if (!shown || bar.Contains(shown->Center())) continue;
      const Rect common = bar.Intersection(*shown);
      if (common.width > kSlack && common.height > kSlack && !IsInside(bar, *shown) &&
          !IsInside(*shown, bar) &&
          crossed.insert({gauge.frame, is_surface ? art.frame : art.node}).second) {
        faults.push_back({"crosses the edge of", gauge.seen, LaidOut{art.seen.name, *shown}});
      }
    }
  }
}

// What a button is drawn as, whole: its frame, or a menu's item.
std::optional<Rect> ButtonLook(const LaidOutButton& button) {
  if (button.item) return ToScreen(button.item->GetWorldBounds());
  const engine::Sprite* sprite = button.button ? button.button->GetSprite() : nullptr;
  if (!sprite) return std::nullopt;
  const Rect bounds = PictureBounds(*sprite);
  if (bounds.IsEmpty()) return std::nullopt;
  return bounds;
}

// A button laid on a panel, a row or a card stays on it: one that reaches past its edge looks as
// if it belonged to what lies beside it. The surface is the innermost one drawn under the
// button's middle; a row that is itself a button's look is not one, nor a ribbon, which runs
// across the screen under what stands there, as the battle's banner passes under its controls. The
// exit stands on its window's corner, over the edge.
void FindButtonsOffTheirSurface(const std::vector<LaidOutButton>& buttons,
                                const std::vector<LaidOutPicture>& pictures,
                                const DrawnOrder& drawn,
                                const std::unordered_set<const Node*>& tapped,
                                std::vector<LayoutFault>& faults) {
  for (const LaidOutButton& button : buttons) {
    const std::optional<Rect> look = ButtonLook(button);
    const Node* node =
        button.item ? static_cast<const Node*>(button.item) : button.button->GetSprite();
    if (!look || !node || button.is_exit || !drawn.contains(node)) continue;
    if (const auto shown = Clip(*node, *look); !shown || IsCut(*shown, *look)) continue;
    const LaidOutPicture* surface = nullptr;
    for (const LaidOutPicture& each : pictures) {
      if (!IsSurface(each.role) || IsWindowFrame(each.role) || each.role == "banner" ||
          IsUnder(*each.node, tapped) || !IsInFront(drawn, *node, *each.node) ||
          !OnOnePlane(*node, *each.node) || IsCut(each.seen.rect, each.whole) ||
          !each.frame_whole.Contains(look->Center())) {
        continue;
      }
      if (!surface || Area(each.frame_whole) < Area(surface->frame_whole)) surface = &each;
    }
    if (surface && !IsInside(*look, surface->frame_whole)) {
      faults.push_back({"reaches out of", LaidOut{button.seen.name, *look},
                        LaidOut{surface->seen.name, surface->frame_whole}});
    }
  }
}

// The scroll view that pans a node both ways, as a map's; none for a node in no such view.
const engine::ScrollView* MapOf(const Node& node) {
  for (const Node* above = node.GetParent(); above; above = above->GetParent()) {
    if (const auto* view = dynamic_cast<const engine::ScrollView*>(above)) {
      return view->GetDirection() == engine::ScrollView::Direction::Both ? view : nullptr;
    }
  }
  return nullptr;
}

// A part of a map that the screen's own bars and plates, drawn in front of it, hide whole has
// been panned under them and is not on the screen; one that they hide in part still is. Each
// picture in front cuts away the band of it that it covers from edge to edge.
bool IsPannedUnder(const Node& node, Rect seen, const std::vector<LaidOutPicture>& pictures,
                   const DrawnOrder& drawn) {
  const engine::ScrollView* map = MapOf(node);
  if (!map || !drawn.contains(&node)) return false;
  for (bool cut = true; cut && seen.width > kSlack && seen.height > kSlack;) {
    cut = false;
    for (const LaidOutPicture& front : pictures) {
      if (IsUnder(*front.node, {map}) || drawn.at(front.node) < drawn.at(&node)) continue;
      const Rect& over = front.seen.rect;
      const Rect before = seen;
      if (over.x <= seen.x && over.MaxX() >= seen.MaxX()) {
        if (over.y <= seen.y && over.MaxY() > seen.y) {
          seen = {seen.x, over.MaxY(), seen.width, seen.MaxY() - over.MaxY()};
        } else if (over.y < seen.MaxY() && over.MaxY() >= seen.MaxY()) {
          seen.height = over.y - seen.y;
        }
      } else if (over.y <= seen.y && over.MaxY() >= seen.MaxY()) {
        if (over.x <= seen.x && over.MaxX() > seen.x) {
          seen = {over.MaxX(), seen.y, seen.MaxX() - over.MaxX(), seen.height};
        } else if (over.x < seen.MaxX() && over.MaxX() >= seen.MaxX()) {
          seen.width = over.x - seen.x;
        }
      }
      cut = cut || !(seen == before);
    }
  }
  return seen.width <= kSlack || seen.height <= kSlack;
}

// A help note that a state opened over the page with nothing to dim it: a text of the page that the
// note's edge cuts in two is read broken, as a gauge's percent under a help's foot was. The page's
// texts are those that the note's state covers.
void FindTextsCutByUndimmedNotes(const std::vector<LaidOutPicture>& pictures,
                                 const std::vector<LaidOutText>& texts, const DrawnOrder& drawn,
                                 const LayoutWatch& began,
                                 const std::function<bool(const Node*)>& is_covered,
                                 std::vector<LayoutFault>& faults) {
  const Rect canvas = Canvas();
  const auto is_dimmed = [&](const LaidOutPicture& note) {
    return std::ranges::any_of(pictures, [&](const LaidOutPicture& dim) {
      return IsOverCanvas(dim, canvas) && began.IsNew(*dim.node) &&
             IsInFront(drawn, *note.node, *dim.node);
    });
  };
  for (const LaidOutPicture& note : pictures) {
    if (note.role != "note" || !began.IsNew(*note.node) || is_dimmed(note)) continue;
    for (const LaidOutText& text : texts) {
      const Rect letters = Letters(text.seen.rect);
      const Rect common = letters.Intersection(note.frame_whole);
      if (is_covered(text.label) && CutsLetters(common, letters.height) &&
          !IsInside(letters, note.frame_whole)) {
        faults.push_back(
            {"is cut by the edge of", text.seen, LaidOut{note.seen.name, note.frame_whole}});
      }
    }
  }
}

}  // namespace

std::vector<LayoutFault> LayoutWatch::Check(const LayoutRules& rules) const {
  std::vector<LayoutFault> faults;
  const Rect canvas = Canvas();
  // A panel that a state opened over its window hides the window behind it: what is drawn before
  // the panel's frame is left out.
  const DrawnOrder drawn = DrawOrder();
  std::vector<LaidOutPicture> pictures = Pictures();
  const int covered_below =
      rules.state_began ? CoveredBelow(pictures, drawn, *rules.state_began, canvas) : -1;
  const auto is_covered = [&](const Node* node) {
    return node && covered_below >= 0 && drawn.at(node) < covered_below;
  };
  std::vector<LaidOutText> texts = Texts(rules.cut_by_own_box);
  if (rules.state_began) {
    FindTextsCutByUndimmedNotes(pictures, texts, drawn, *rules.state_began, is_covered, faults);
  }
  std::erase_if(pictures, [&](const LaidOutPicture& each) { return is_covered(each.node); });
  std::erase_if(texts, [&](const LaidOutText& each) { return is_covered(each.label); });
  // What a map has been panned under is left out, once all pictures have been seen.
  std::erase_if(texts, [&](const LaidOutText& each) {
    return IsPannedUnder(*each.label, each.seen.rect, pictures, drawn);
  });
  const std::vector<LaidOutPicture> all_pictures = pictures;
  std::erase_if(pictures, [&](const LaidOutPicture& each) {
    return IsPannedUnder(*each.node, each.seen.rect, all_pictures, drawn);
  });
  const std::vector<Seen> screen = Look();
  // The largest picture short of the whole screen, which a window's texts stand on: not the shade
  // of a dim, which only darkens what lies under a window.
  const std::optional<Rect> frame = [&] {
    std::optional<Rect> largest;
    for (const Node* node : AllNodes()) {
      if (!IsNew(*node) || !IsShown(*node)) continue;
      const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
      if (sprite && RoleOf(*sprite) == "shade") continue;
      const Rect bounds = PictureBounds(*node).Intersection(canvas);
      if (bounds.IsEmpty() || bounds == canvas) continue;
      if (!largest || bounds.width * bounds.height > largest->width * largest->height) {
        largest = bounds;
      }
    }
    return largest;
  }();

  for (const LaidOutText& text : texts) {
    const engine::Label& label = *text.label;
    const bool cut = IsCutByOwnBox(label);
    const Rect lines = LinesOf(label, rules.cut_by_own_box);
    if (RunsOff(label, lines, text.seen.rect, canvas)) {
      faults.push_back({"runs off the screen", text.seen});
    }
    if (text.size < rules.smallest_text) {
      faults.push_back(
          {fmt::format("is {:.0f} points high, too small to read", text.size), text.seen});
    }
    // What the player can see of it: a text from outside may be a megabyte long.
    const std::string shown(engine::TextEngine::GetShownPart(label.GetText(), label.GetLayout()));
    if (LooksLikeKey(shown)) faults.push_back({"shows a text key", text.seen});
    if (HasUnfilledFormat(shown)) {
      faults.push_back({"shows a format that got no arguments", text.seen});
    }
    // The line's own box, fixed or fitted.
    if (cut && !rules.cut_by_own_box) {
      const engine::Size own = label.GetContentSize();
      faults.push_back(
          {fmt::format("is cut by its own box of {:.0f}x{:.0f}", own.width, own.height),
           text.seen});
    }
    if (const auto* fitted = dynamic_cast<const SvLabelTTF*>(&label)) {
      const ::Size box = fitted->fitted_box();
      const float width = lines.width * label.GetScaleX();
      const float height = lines.height * label.GetScaleY();
      if ((box.width > 0 && width > box.width + kSlack) ||
          (box.height > 0 && height > box.height + kSlack)) {
        faults.push_back(
            {fmt::format("is {:.0f}x{:.0f}, larger than the {}x{} that it was fitted to", width,
                         height, box.width, box.height),
             text.seen});
      }
    }
    // The picture that it was put on, or else the window's frame when it stands on that.
    std::optional<Rect> holder;
    if (const Node* node = Holder(label, text.seen.rect.Center());
        node && IsNew(*node) && IsShown(*node)) {
      holder = PictureBounds(*node);
    } else if (frame && frame->Contains(text.seen.rect.Center())) {
      holder = frame;
    }
    if (holder && !IsInside(Letters(text.seen.rect), *holder)) {
      const std::string caption = CaptionAt(*holder, screen);
      faults.push_back(
          {"lies outside the picture that holds it", text.seen,
           LaidOut{caption.empty() ? "its frame" : Quoted("picture", caption), *holder}});
    }
  }
  for (auto a = texts.begin(); a != texts.end(); ++a) {
    if (IsCut(a->seen.rect, a->whole)) continue;
    for (auto b = a + 1; b != texts.end(); ++b) {
      if (IsCut(b->seen.rect, b->whole) || !OnOnePlane(*a->label, *b->label)) continue;
      if (!IsOneText(*a, *b) && TextsOverlap(a->seen.rect, b->seen.rect))
        faults.push_back({"overlaps", a->seen, b->seen});
    }
  }

  // A text laid over a mark, as a count over its icon, is meant to be read there; a mark drawn
  // over a text hides it.
  for (const LaidOutPicture& mark : pictures) {
    if (!IsMark(mark.role) || mark.whole.width > kLargestMark || mark.whole.height > kLargestMark) {
      continue;
    }
    for (const LaidOutText& text : texts) {
      if (IsUnder(*text.label, {mark.node}) || !IsInFront(drawn, *mark.node, *text.label) ||
          !OnOnePlane(*mark.node, *text.label)) {
        continue;
      }
      // A count laid on its own tile, of which the mark is a part.
      if (mark.frame != mark.node && IsInside(Letters(text.whole), mark.frame_whole)) continue;
      const LaidOut letters{text.seen.name, Letters(text.seen.rect)};
      if (Covers(mark.seen, mark.whole, letters, Letters(text.whole), mark.painted)) {
        faults.push_back({"lies over", mark.seen, text.seen});
      }
    }
    for (const LaidOutPicture& lettering : pictures) {
      if (&lettering == &mark || !IsLettering(lettering.role) || IsLettering(mark.role) ||
          !IsInFront(drawn, *mark.node, *lettering.node) ||
          !OnOnePlane(*mark.node, *lettering.node)) {
        continue;
      }
      if (Covers(mark.seen, mark.whole, lettering.seen, lettering.whole)) {
        faults.push_back({"lies over", mark.seen, lettering.seen});
      }
    }
  }
  std::ranges::move(MarksOverEachOther(pictures, drawn), std::back_inserter(faults));
  // A text across the edge of a panel, a row, a card or a button: the "Sell" of a list over its
  // frame, a question over its answers. The parts of one frame, such as a band above a panel, are
  // seen whole.
  std::set<std::pair<const Node*, const engine::Label*>> crossed;
  const std::unordered_set<const Node*> tapped = TappedLooks();
  for (const LaidOutPicture& surface : pictures) {
    if (!HasEdgeForTexts(surface, tapped)) continue;
    for (const LaidOutText& text : texts) {
      if (!OnOnePlane(*surface.node, *text.label)) continue;
      const Rect letters = Letters(text.seen.rect);
      const Rect common = letters.Intersection(surface.seen.rect);
      if (common.width > 2 * kSlack && common.height > kSlack &&
          !IsCut(text.seen.rect, text.whole) && !IsCut(surface.seen.rect, surface.whole) &&
          !IsInside(Letters(text.whole), surface.frame_whole) &&
          !IsInside(surface.frame_whole, text.whole) &&
          crossed.insert({surface.frame, text.label}).second) {
        faults.push_back(
            {"crosses the edge of", text.seen, LaidOut{surface.seen.name, surface.frame_whole}});
      }
    }
  }
  FindHiddenTexts(pictures, texts, drawn, faults);
  FindTextsOnControlPictures(pictures, texts, drawn, faults);
  FindScrollBarsOverTexts(pictures, texts, faults);
  FindHiddenOutlines(pictures, drawn, faults);
  FindStrayDividers(pictures, drawn, faults);
  FindCaptionsOffTheirTabs(pictures, texts, faults);
  FindGaugesAcrossPictures(pictures, drawn, faults);
  // A bar across the top of the screen, as the menu bar's, stands in front of the page: a panel,
  // row or card that it hides part of lies under it. The bars at the foot rise in curves and
  // buttons, whose boxes do not tell what they hide.
  for (const LaidOutPicture& bar : pictures) {
    if (!IsTopBar(bar.seen.rect, canvas)) continue;
    for (const LaidOutPicture& surface : pictures) {
      if (!IsSurface(surface.role) || surface.role == "dialog" || &surface == &bar ||
          !IsInFront(drawn, *bar.node, *surface.node) || IsUnder(*surface.node, {bar.node})) {
        continue;
      }
      const Rect hidden = surface.seen.rect.Intersection(bar.seen.rect);
      if (hidden.width > kSlack && hidden.height > kSlack) {
        faults.push_back({"lies under the bar", surface.seen, bar.seen});
      }
    }
  }
  for (const LaidOutPicture& outline : pictures) {
    if (outline.role != "outline") continue;
    const LaidOutPicture* item = MarkedItem(outline, pictures);
    if (!item) continue;
    const Vec2 off = outline.seen.rect.Center() - item->seen.rect.Center();
    if (std::abs(off.x) > kOffCentre || std::abs(off.y) > kOffCentre) {
      faults.push_back({fmt::format("is {:.0f},{:.0f} off the middle of", off.x, off.y),
                        outline.seen, item->seen});
    }
  }
  // The window's frame: the largest of the dialogs, which its panels lie on.
  const LaidOutPicture* dialog = nullptr;
  for (const LaidOutPicture& each : pictures) {
    if (IsWindowFrame(each.role) &&
        (!dialog || Area(each.frame_whole) > Area(dialog->frame_whole))) {
      dialog = &each;
    }
  }
  // A window's title, its tabs or its exit stand on the band across its top: a frame whose band
  // holds none of them looks like a window that names nothing and cannot be left. So does a help
  // note, which any tap closes: with nothing on its corner, the player is not told so. The tooltip
  // alone is drawn so.
  std::set<const Node*> windows;
  for (const LaidOutPicture& window : pictures) {
    if (!IsWindowFrame(window.role) || IsCut(window.seen.rect, window.whole) || IsToolTip(window) ||
        !windows.insert(window.frame).second) {
      continue;
    }
    const Rect& frame = window.frame_whole;
    const Rect band{frame.x + 26, frame.y + 22, frame.width - 52, 78};
    const auto on_band = [&](const Rect& rect) { return band.Contains(rect.Center()); };
    const bool named =
        std::ranges::any_of(texts,
                            [&](const LaidOutText& text) { return on_band(text.seen.rect); }) ||
        std::ranges::any_of(pictures, [&](const LaidOutPicture& each) {
          return (each.role == "tab" || each.role == "exit") && on_band(each.seen.rect);
        });
    if (!named)
      faults.push_back({"has nothing on its title band", LaidOut{window.seen.name, frame}});
  }
  // What a window holds keeps clear of its frame's border, the rim and the gems at its corners: a
  // button on it seems to leave the frame, a line that hangs onto it to fall out of it.
  std::set<const Node*> bordered;
  for (const LaidOutPicture& window : pictures) {
    if (!IsWindowFrame(window.role) || IsCut(window.seen.rect, window.whole) ||
        !bordered.insert(window.frame).second) {
      continue;
    }
    const std::array<Rect, 8> border = BorderOf(window);
    std::vector<const LaidOutPicture*> laid_over;
    for (const LaidOutPicture& surface : pictures) {
      if (IsSurface(surface.role) && surface.frame != window.frame &&
          IsInFront(drawn, *surface.node, *window.frame)) {
        laid_over.push_back(&surface);
      }
    }
    const auto on_border = [&](const Node& node, const Rect& seen, const Rect& whole) {
      return IsInFront(drawn, node, *window.frame) && OnOnePlane(node, *window.node) &&
             !IsCut(seen, whole) && window.frame_whole.Contains(seen.Center()) &&
             StandsOn(border, seen, laid_over);
    };
    const LaidOut frame{window.seen.name, window.frame_whole};
    for (const LaidOutText& text : texts) {
      if (on_border(*text.label, Letters(text.seen.rect), Letters(text.whole))) {
        faults.push_back({"stands on the border of", text.seen, frame});
      }
    }
    for (const LaidOutPicture& button : pictures) {
      if ((button.role == "button" || button.role == "round") &&
          on_border(*button.node, button.seen.rect, button.whole)) {
        faults.push_back({"stands on the border of", button.seen, frame});
      }
    }
  }
  for (const LaidOutPicture& surface : pictures) {
    if (!IsSurface(surface.role)) continue;
    if (IsCutAtTheSide(surface)) {
      faults.push_back({"reaches past the side of the list that scrolls it", surface.seen});
    }
    // Where a window slides in or out, the walk looks once it has come to rest.
    const Rect own{{}, surface.node->GetContentSize()};
    if (RunsOff(*surface.node, own, surface.seen.rect, canvas)) {
      faults.push_back({"runs off the screen", surface.seen});
    } else if (dialog && !IsWindowFrame(surface.role) && surface.frame != dialog->frame &&
               !IsCut(surface.seen.rect, surface.whole) &&
               dialog->frame_whole.Contains(surface.whole.Center()) &&
               !IsInside(surface.whole, dialog->frame_whole)) {
      faults.push_back({"reaches past the edge of", surface.seen,
                        LaidOut{dialog->seen.name, dialog->frame_whole}});
    }
  }

  std::vector<LaidOutButton> buttons = Buttons();
  if (rules.state_began) {
    std::erase_if(buttons, [&](const LaidOutButton& button) {
      if (button.item) return is_covered(button.item);
      return (button.invisible && !rules.state_began->IsNewButton(*button.button)) ||
             is_covered(button.button->GetSprite());
    });
  }
  std::erase_if(buttons, [&](const LaidOutButton& button) {
    const Node* look = button.item ? static_cast<const Node*>(button.item)
                                   : (button.button ? button.button->GetSprite() : nullptr);
    return look && IsPannedUnder(*look, button.seen.rect, all_pictures, drawn);
  });
  FindButtonsOffTheirSurface(buttons, pictures, drawn, tapped, faults);
  for (const LaidOutButton& button : buttons) {
    if (!button.in_scroll_view && !IsInside(button.seen.rect, canvas, 0)) {
      faults.push_back({"has a hit box off the screen", button.seen});
    }
  }
  for (auto a = buttons.begin(); a != buttons.end(); ++a) {
    for (auto b = a + 1; b != buttons.end(); ++b) {
      const Rect& one = a->seen.rect;
      const Rect& other = b->seen.rect;
      // A button on a tapped row or card: the tap below tells whether each gets its own taps.
      const bool nested = IsInside(one, other, 0) || IsInside(other, one, 0);
      if (Overlaps(one, other) && !nested && !AreBothWaysOut(*a, *b) && !AreOneMenu(*a, *b)) {
        faults.push_back({"has a hit box that overlaps", a->seen, b->seen});
      }
    }
  }
  return faults;
}

std::vector<LayoutFault> LayoutWatch::CheckTaps(Player& player) const {
  return CheckTapsSince(player, *this);
}

std::vector<LayoutFault> LayoutWatch::CheckTapsSince(Player& player,
                                                     const LayoutWatch& earlier) const {
  std::vector<LayoutFault> faults;
  const Rect canvas = Canvas();
  // A window that builds its page again and then asks a question over it: the new page lies behind
  // the question, which takes the taps there.
  const DrawnOrder drawn = DrawOrder();
  const int covered_below = CoveredBelow(Pictures(), drawn, earlier, canvas);
  const auto is_covered = [&](const Node* node) {
    return node && covered_below >= 0 && drawn.contains(node) && drawn.at(node) < covered_below;
  };
  // Which targets lie behind the question is read before the first tap, since a tap can build a
  // window's buttons anew and free the ones listed here.
  std::vector<LaidOutButton> targets;
  for (const LaidOutButton& target : Buttons()) {
    if (target.button && !earlier.IsNewButton(*target.button)) continue;
    if (target.item && !earlier.IsNew(*target.item)) continue;
    const Node* look =
        target.item ? static_cast<const Node*>(target.item) : target.button->GetSprite();
    if (!is_covered(look)) targets.push_back(target);
  }
  for (const LaidOutButton& target : targets) {
    const Vec2 middle = target.seen.rect.Center();
    if (!canvas.Contains(middle)) continue;
    player.TouchDown(middle);
    std::vector<LaidOutButton> reached;
    for (const LaidOutButton& button : Buttons()) {
      if (button.IsHeld()) reached.push_back(button);
    }
    // Nothing may click: the press is forgotten before the finger lifts, and lifts elsewhere for
    // the menus.
    for (CommonBtnText* button : CommonBtnText::Existing()) button->TouchEnd();
    if (target.item) player.TouchMove({-100, -100});
    player.TouchUp(target.item ? Vec2(-100, -100) : middle);

    const bool reached_itself = std::ranges::any_of(reached, [&](const LaidOutButton& button) {
      return button.button == target.button && button.item == target.item;
    });
    if (!reached_itself) {
      faults.push_back({"is not reached by a tap at its centre", target.seen});
    }
    for (const LaidOutButton& other : reached) {
      if (other.button == target.button && other.item == target.item) continue;
      if (AreBothWaysOut(target, other)) continue;
      faults.push_back({"is tapped at its centre together with", target.seen, other.seen});
    }
  }
  return faults;
}

void SaveOutlined(Phone& phone, const std::string& name, const std::vector<LayoutFault>& faults) {
  engine::Image image = phone.Capture();
  for (const LayoutFault& fault : faults) {
    Outline(image, fault.first.rect, {255, 40, 40, 255});
    if (fault.second) Outline(image, fault.second->rect, {255, 220, 0, 255});
  }
  const auto directory = std::filesystem::path(BuildDirectory()).replace_filename("screenshots");
  std::filesystem::create_directories(directory);
  EXPECT_TRUE(engine::SavePng(image, directory / fmt::format("{}.png", name)));
}

DrawnOrder DrawOrder() {
  DrawnOrder order;
  if (!engine::Director::Exists()) return order;
  const engine::Director& director = engine::Director::Get();
  if (const Node* scene = director.GetRunningScene()) Draw(*scene, order);
  Draw(director.GetOverlayRoot(), order);
  return order;
}

}  // namespace support
