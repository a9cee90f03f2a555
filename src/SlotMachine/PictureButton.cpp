/*
 * Puts up to three pictures on one spot of a node and shows one at a time. Clicked moves the touch
 * area to where the normal picture stands in the world and then polls it; after that, as after
 * each setter, _ShowLook decides what is visible. A button whose normal picture did not load shows
 * nothing and never reports a click. The free functions hang texts and other nodes on a timeline's
 * node.
 */
#include "SlotMachine/PictureButton.h"

#include "Common/Widgets/Labels.h"
#include "Common/Widgets/Palette.h"
#include "animation/DesignSpace.h"

namespace {

constexpr engine::Color kGreyed{110, 110, 110};

Attached<engine::Sprite> AddLook(engine::Node* node, const std::string& file, engine::Vec2 at) {
  if (file.empty()) return {};
  auto look = engine::Sprite::FromFile(file);
  if (!look) return {};
  look->SetPosition(at);
  node->AddChild(look.get());
  return look;
}

Rect ScreenRect(const engine::Rect& world) {
  // World y runs up and screen y runs down: on a screen 1000 high, a rectangle at y 100 that is 50
  // high has its bottom at 900 and its top at 850.
  const int bottom = ScreenHeight() - static_cast<int>(world.y);
  return {static_cast<int>(world.x), bottom - static_cast<int>(world.height),
          static_cast<int>(world.width), static_cast<int>(world.height)};
}

}  // namespace

PictureButton::PictureButton(engine::Node* node, engine::Node* layer,
                             const PictureButtonLooks& looks, engine::Vec2 at)
    : normal_(AddLook(node, looks.normal, at)),
      pressed_(AddLook(node, looks.pressed, at)),
      disabled_(AddLook(node, looks.disabled, at)),
      area_(layer, Rect{}),
      at_(at) {
  _ShowLook();
}

PictureButton::~PictureButton() = default;

bool PictureButton::Clicked() {
  // The normal look hides while the button is held, so the node it hangs on is asked.
  if (!normal_ || !visible_ || !enabled_ || !normal_->GetParent()->IsVisibleInTree()) {
    return false;
  }
  // The node may have moved or zoomed since the last frame, so the area is set anew before each
  // poll.
  area_.SetTouchPos(ScreenRect(normal_->GetWorldBounds()));
  const bool clicked = area_.Clicked();
  _ShowLook();
  return clicked;
}

void PictureButton::SetCaption(std::string_view text, const TextStyle& style) {
  if (!normal_) return;
  caption_ = engine::MakeRef<engine::Node>();
  // The caption hangs beside the pictures and not on the normal one, which is hidden while the
  // button is held.
  normal_->GetParent()->AddChild(caption_.get(), 6);
  AddNodeLabel(caption_.get(), text, at_, style);
  _ShowLook();
}

void PictureButton::SetEnabled(bool enabled) {
  enabled_ = enabled;
  _ShowLook();
}

void PictureButton::SetVisible(bool visible) {
  visible_ = visible;
  _ShowLook();
}

void PictureButton::_ShowLook() {
  if (!normal_) return;
  // Without a pressed picture the normal one stays up while the button is held, and without a
  // disabled one it stays up greyed, so a visible button always shows exactly one picture.
  const bool held = enabled_ && area_.IsHeld() && pressed_;
  const bool greyed = !enabled_ && !disabled_;
  normal_->SetVisible(visible_ && !held && (enabled_ || greyed));
  normal_->SetColor(greyed ? kGreyed : engine::Color{255, 255, 255});
  if (pressed_) pressed_->SetVisible(visible_ && held);
  if (disabled_) disabled_->SetVisible(visible_ && !enabled_);
  if (caption_) caption_->SetVisible(visible_);
}

SvLabelTTF* AddNodeLabel(engine::Node* node, std::string_view text, engine::Vec2 at,
                         TextStyle style) {
  if (!node) return nullptr;
  style.align = Align::Center;
  style.valign = VAlign::Center;
  const engine::RefPtr<SvLabelTTF> label = _CreateSvLabelEx(text, style);
  FitAndMeasure(*label, style.fit);
  label->SetAnchor({0.5f, 0.5f});
  label->SetPosition(at);
  node->AddChild(label.get(), 5);
  return label.get();
}

void AddNodeChild(engine::Node* node, engine::RefPtr<engine::Node> child, engine::Vec2 at,
                  float scale) {
  if (!node || !child) return;
  child->SetPosition(at);
  child->SetScale(scale);
  node->AddChild(child.get());
}
