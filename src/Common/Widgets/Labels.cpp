/*
 * Builds labels from a style and puts them on layers or sprites. Each label comes from
 * _CreateSvLabelEx, which sets font, anchor, outline and colour; the callers differ in when they
 * fit it, how they place it and what they return. The functions that take a parent do nothing on a
 * null one and return 0 or null. The last two fade nodes that exist already.
 */
#include "Common/Widgets/Labels.h"

#include <algorithm>

#include "Fx/NodeTree.h"
#include "engine/actions/Actions.h"

namespace {

using engine::Node;
using engine::RefPtr;

constexpr Point kRimOffsets[] = {{-2, 0}, {0, -2}, {2, 0}, {0, 2}};

int Width(const Node& label) { return static_cast<int>(label.GetContentSize().width); }

template <typename AddText>
int AddWithRim(AddText add, Node* parent, std::string_view text, Point at, TextStyle style,
               Color rim) {
  // The rim is four copies of the text, added before the text itself so that it lies over them.
  // For a text at (10, 10) they are at (8, 10), (10, 8), (12, 10) and (10, 12). The width returned
  // is that of the text without its rim.
  style.bold = true;
  for (const Point offset : kRimOffsets) add(parent, text, at + offset, style.Colored(rim));
  return add(parent, text, at, style);
}

}  // namespace

engine::Vec2 TextAnchor(Align align, VAlign valign) {
  return {align == Align::Left     ? 0
          : align == Align::Center ? 0.5f
                                   : 1,
          valign == VAlign::Top      ? 1
          : valign == VAlign::Center ? 0.5f
                                     : 0};
}

RefPtr<SvLabelTTF> _CreateSvLabelEx(std::string_view text, const TextStyle& style) {
  auto label = SvLabelTTF::create(text, style.bold ? kFontBold : kFontRegular, style.size,
                                  style.box, style.align, style.valign);
  // The anchor follows the alignment, so a right-aligned text ends at its position and a centred
  // one spreads evenly to both sides.
  label->SetAnchor(TextAnchor(style.align, style.valign));
  label->SetOutline(palette::kBlack, static_cast<float>(style.outline));
  label->SetColor(style.color);
  return label;
}

RefPtr<engine::Label> CreateLabelEx2(std::string_view text, Point at, const TextStyle& style) {
  TextStyle plain = style.Fitted({});
  plain.valign = VAlign::Top;
  return CreateSvLabelEx2(text, at, plain);
}

RefPtr<SvLabelTTF> CreateSvLabelEx2(std::string_view text, Point at, const TextStyle& style) {
  RefPtr<SvLabelTTF> label = _CreateSvLabelEx(text, style);
  // With a fit 100 wide, a text of 80 keeps its natural size and one of 120 is fitted. A fit width
  // of 0 passes the test too, for a text of any width.
  if (style.fit.width < label->GetContentSize().width) label->FitRect(style.fit);
  label->SetPosition(ToEngine(at));
  return label;
}

engine::Label* CreateLabelEx(Node* layer, std::string_view text, Point at, const TextStyle& style) {
  if (!layer) return nullptr;
  return layer->AddChild(CreateLabelEx2(text, at, style), style.z.value_or(TextStyle::kDefaultZ));
}

SvLabelTTF* CreateSvLabelEx(Node* layer, std::string_view text, Point at, const TextStyle& style) {
  if (!layer) return nullptr;
  const RefPtr<SvLabelTTF> label = _CreateSvLabelEx(text, style);
  // Fits whatever the width, unlike CreateSvLabelEx2.
  label->FitRect(style.fit);
  label->SetPosition(ToEngine(at));
  return layer->AddChild(label, style.z.value_or(TextStyle::kDefaultZ));
}

int SpriteAddText(Node* parent, std::string_view text, Point at, const TextStyle& style) {
  if (!parent) return 0;
  const RefPtr<engine::Label> label = CreateLabelEx2(text, {}, style);
  SpriteAddNode(parent, label, at, style.z);
  return Width(*label);
}

int FitAndMeasure(SvLabelTTF& label, Size fit) {
  // Taken before FitRect, which changes the label's width. In a box 100 wide, a text of 80 returns
  // 80 and one of 150 returns 100; a box width of 0 returns the natural width.
  const int width = Width(label);
  label.FitRect(fit);
  return fit.width == 0 ? width : std::min(width, fit.width);
}

int SpriteAddSvLabeTTF(Node* parent, std::string_view text, Point at, const TextStyle& style) {
  if (!parent) return 0;
  const RefPtr<SvLabelTTF> label = _CreateSvLabelEx(text, style);
  SpriteAddNode(parent, label, at, style.z);
  return FitAndMeasure(*label, style.fit);
}

int CreateSvLabelOnSprite(Node* parent, std::string_view text, Point at, const TextStyle& style) {
  if (!parent) return 0;
  const RefPtr<SvLabelTTF> label = CreateSvLabelEx2(text, {}, style);
  SpriteAddNode(parent, label, at, style.z);
  return Width(*label);
}

int SpriteAddTextStroke(Node* parent, std::string_view text, Point at, const TextStyle& style,
                        Color rim) {
  return AddWithRim(SpriteAddText, parent, text, at, style, rim);
}

int SpriteAddSvLabelTTFStroke(Node* parent, std::string_view text, Point at, const TextStyle& style,
                              Color rim) {
  return AddWithRim(SpriteAddSvLabeTTF, parent, text, at, style, rim);
}

SvLabelTTF* CreateSvLabelExSpr(Node* sprite, std::string_view text, Point at,
                               const TextStyle& style) {
  if (!sprite) return nullptr;
  const RefPtr<SvLabelTTF> label = _CreateSvLabelEx(text, style);
  // Measured before fitting, while the label has its natural height. A label 20 high in a box of
  // 60 leaves 40 spare, and half of that, 20, moves it down to the middle of the box.
  const int spare = style.valign == VAlign::Center
                        ? FloorCoordinate(style.fit.height - label->GetContentSize().height)
                        : 0;
  if (style.fit.height > 0) {
    label->FitRect(style.fit);
  } else {
    label->FitWidth(style.fit.width);
  }
  SpriteAddNode(sprite, label, {}, style.z);
  // Replaces the position given through SpriteAddNode, so it has to come after it. The signs turn
  // because `at` counts y downwards and the engine upwards.
  label->SetPosition({at.x, -at.y - spare / 2});
  return label.get();
}

void LabelChangeAlphaTo(Node* node, int opacity, Timing timing) {
  if (!node) return;
  // Shown at once, even if the fade has a delay. A fade to 0 leaves the node's visible flag on.
  // The opacity has to be within 0 to 255, as the cast below would turn 256 into 0.
  if (opacity != 0) node->SetVisible(true);
  node->Run(Delayed(timing.delay, engine::FadeTo(timing.duration, static_cast<uint8_t>(opacity))));
}

void FadeInOutChild(Node* node, bool fade_in, Timing timing) {
  if (!node) return;
  const auto fade = fade_in ? engine::FadeIn(timing.duration) : engine::FadeOut(timing.duration);
  if (fade_in) node->SetVisible(true);
  RunOnTree(*node, Delayed(timing.delay, fade));
}
