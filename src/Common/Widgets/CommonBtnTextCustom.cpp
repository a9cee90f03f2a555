/*
 * Stacks a pressed face, invisible at first, over an optional normal one and splits a click in
 * two. TouchProc() flashes the pressed face and latches; Proc(), polled afterwards, turns the end
 * of that flash into a single true.
 */
#include "Common/Widgets/CommonBtnTextCustom.h"

#include "animation/AniSprite.h"

namespace {
constexpr int kCaptionZ = 100;
}

CommonBtnTextCustom::CommonBtnTextCustom(engine::Node* parent, const AniFileData* file,
                                         ButtonFrames frames, Point at, Size label_box,
                                         const ButtonOptions& options)
    : label_box_(label_box), sound_(options.sound) {
  const auto build = [&](int frame) {
    return AniSprite::CreateSprite(parent, file, {frames.row, frame}, at, {.z = options.z});
  };
  if (frames.normal != kNoFrame) normal_ = build(frames.normal);
  pressed_ = build(frames.pressed);
  SpriteChangeAlpha(pressed_.get(), 0);
  // Measured on the pressed frame, because a button may come without a normal one.
  const Size size = GetFrameRect(file, {frames.row, frames.pressed}).size();
  touch_ = options.pos == BTN_POS::Center ? Rect::Around(at, size) : Rect(at, size);
}

bool CommonBtnTextCustom::TouchProc(engine::Vec2 location) {
  if (!touch_.Contains(ToDesign(location))) return false;
  PlayEffectSound(sound_);
  SpriteFlash(pressed_.get());
  latched_ = true;
  return true;
}

bool CommonBtnTextCustom::Proc() {
  if (!latched_ || !pressed_ || !pressed_->IsVisible()) return false;
  latched_ = !SpriteChangeAlphaVisible(pressed_.get(), 0);
  // A true result has cleared the latch, so one touch is not reported twice.
  return !latched_;
}

void CommonBtnTextCustom::SetText(std::string_view text, CaptionStyle style) {
  if (label_) return label_->SetText(text);
  // The caption hangs on the normal face; without one the text is dropped.
  if (!normal_) return;
  style.fit = label_box_;
  label_ = normal_->AddChild(CreateCaption(text, style), kCaptionZ);
}
