/*
 * Turns a touch polled once per frame into a click on a rectangle that may be scrolled, centred or
 * scaled by the call. The TouchCheck forms all end in _Test, which lets _Hold record the press
 * while the finger is down and judges it on the first poll after the release. A click sets
 * latched_ and waits there until Proc takes it or TouchEnd drops it; TouchProc and ForceTouch set
 * the same latch without a press record.
 */
#include "Common/Widgets/CommonBtn.h"

#include <cstdlib>

#include "animation/SpriteFunctions.h"

namespace {
constexpr int kMargin = 10;
constexpr int kImmediateMargin = 5;
// Measured along each axis by itself, and inclusive: 19 across and 19 down is still a tap, 20 on
// either is a drag.
constexpr int kLongestTap = 19;
constexpr int kMarkerZ = 99999;
}  // namespace

CommonBtn::CommonBtn(engine::Node* parent, Rect area, const HotSpotOptions& options)
    : options_(options), marker_(engine::MakeRef<engine::Node>()), touch_(area) {
  marker_->SetPosition(ToEngine({0, 0}));
  if (parent) parent->AddChild(marker_.get(), kMarkerZ);
}

CommonBtn::CommonBtn(engine::Node* parent, const AniFileData* file, Frame highlight, Point at,
                     const HotSpotOptions& options)
    : CommonBtn(parent, Rect(at, {}), options) {
  if (!file || highlight.frame == kNoFrame) return;
  highlight_ = file->SpriteAdd(highlight, at, {.scale = {options.scale, 1}, .part_z = 1});
  SpriteChangeAlpha(highlight_.get(), 0);
  if (parent) parent->AddChild(highlight_.get(), options.z);
  const Rect bounds = GetFrameRect(file, highlight);
  touch_ = {at, {bounds.width * options.scale, bounds.height * options.scale}};
}

bool CommonBtn::TouchCheck(bool* consumed) { return _Test(touch_.corner(), 1, consumed); }

// Scrolling takes the spot up: with corner y 300, offset.y 50 and dy 10 the test is made at 240.
bool CommonBtn::TouchCheck(Point offset, int visible_top, int dy) {
  const Point corner = touch_.corner() + Point(offset.x, -(offset.y + dy));
  return corner.y >= visible_top && _Test(corner, 1, nullptr);
}

bool CommonBtn::TouchCheck(Point offset, Point at, float scale) {
  return _Test(at + Point(offset.x, -offset.y), scale, nullptr);
}

bool CommonBtn::TouchCheckCenter(Point offset, Point at, float scale) {
  return TouchCheck(offset, at - Point(touch_.width * scale / 2, touch_.height * scale / 2), scale);
}

bool CommonBtn::_Test(Point corner, float scale, bool* consumed) {
  const Point touch = PolledTouch().TouchPos();
  const Rect area(corner, {touch_.width * scale, touch_.height * scale});
  const bool inside = area.Grown(kMargin).Contains(touch);
  if (PolledTouch().TouchOn()) {
    _Hold(touch, inside, consumed);
    return false;
  }

  const Point travel = last_point_ - press_point_;
  // IsHeld has to be read before the state is reset below. A finger that strays and comes back
  // within the limit still clicks, as only the end of the travel counts.
  const bool clicked =
      IsHeld() && inside && std::abs(travel.x) <= kLongestTap && std::abs(travel.y) <= kLongestTap;
  touch_state_ = TouchState::Idle;
  SpriteChangeAlpha(highlight_.get(), 0);
  if (!clicked) {
    // A click keeps its count readable through held_frames(); the next poll without a touch clears
    // it.
    held_frames_ = 0;
    return false;
  }
  // The release is the spot's own, as a button's is: nothing polled after it takes it too.
  SwallowTouch();
  PlayEffectSound(options_.sound);
  latched_ = true;
  return true;
}

void CommonBtn::_Hold(Point touch, bool inside, bool* consumed) {
  if (touch_state_ == TouchState::Idle) {
    // Where the press begins decides until the release: a finger that slides in from outside stays
    // Outside and cannot click.
    touch_state_ = inside ? TouchState::Inside : TouchState::Outside;
    press_point_ = touch;
    if (inside) SpriteChangeAlpha(highlight_.get(), 255);
  } else if (!inside) {
    SpriteChangeAlpha(highlight_.get(), 0);
  }
  if (inside && consumed) *consumed = true;
  last_point_ = touch;
  ++held_frames_;
}

bool CommonBtn::IsHeldInside() const {
  return IsHeld() && touch_.Grown(kMargin).Contains(last_point_);
}

bool CommonBtn::TouchProc() {
  if (!PolledTouch().TouchHit(touch_.Grown(kImmediateMargin), options_.kind)) {
    SpriteChangeAlphaVisible(highlight_.get(), 0);
    return false;
  }
  PlayEffectSound(options_.sound);
  SpriteFlash(highlight_.get());
  latched_ = true;
  return true;
}

bool CommonBtn::ForceTouch() {
  latched_ = true;
  return true;
}

bool CommonBtn::Proc() { return std::exchange(latched_, false); }

void CommonBtn::TouchEnd() {
  touch_state_ = TouchState::Idle;
  latched_ = false;
}

// Only this form moves the marker; the one that takes an area leaves it where it was.
void CommonBtn::SetTouchPos(Point corner) {
  touch_ = {corner, touch_.size()};
  marker_->SetPosition(ToEngine(corner));
}

void CommonBtn::SetTouchPos(Rect area, TOUCH_TYPE kind) {
  touch_ = area;
  options_.kind = kind;
}
