/*
 * Moves a container node behind a clip rectangle, in answer to touches and frame updates. One
 * motion state decides what OnUpdate does: a drag released inside the edges becomes a fling, and a
 * fling or drag that ends outside them becomes a glide back. The scroll position is not stored
 * apart from the container's own position, so each path ends in moving the container.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A finger that wanders less than this is tapping, not dragging.
constexpr float kTouchSlop = 8;

}  // namespace

ScrollView::ScrollView(Size view_size) {
  SetAnchor(anchor::kBottomLeft);
  // The container has to be attached before children are redirected to it, or it would itself be
  // sent into the container.
  AddChild(container_);
  RedirectChildrenTo(container_);
  SetViewSize(view_size);
  container_->SetContentSize(view_size);
  SetTouchEnabled(true);
}

void ScrollView::SetViewSize(Size size) {
  view_size_ = size;
  SetClipRect(Rect({}, size));
}

void ScrollView::SetContentSize(Size size) { container_->SetContentSize(size); }

void ScrollView::SetContentOffset(Vec2 offset, Animated animated) {
  if (animated == Animated::Yes) {
    motion_ = Motion::Gliding;
    glide_from_ = GetContentOffset();
    glide_to_ = offset;
    glide_time_ = 0;
    return;
  }
  container_->SetPosition(offset);
  // An offset set in mid-drag leaves the drag running, and the finger goes on from the new place.
  if (!IsDragging()) motion_ = Motion::Still;
}

// Content smaller than the view rests against its top left.
Vec2 ScrollView::GetMinOffset() const {
  // In a view 100 high, content 300 high gives a lowest y of -200 and a highest of 0. Content 60
  // high gives 40 for both, which pins it to the top.
  const Size content = GetContentSize() * GetZoomScale();
  return {std::min(0.f, view_size_.width - content.width), view_size_.height - content.height};
}

Vec2 ScrollView::GetMaxOffset() const { return {0, std::max(0.f, GetMinOffset().y)}; }

void ScrollView::SetTouchEnabled(bool enabled) {
  if (enabled == IsTouchEnabled()) return;
  if (enabled) {
    EnableTouch({.swallow = false});
  } else {
    DisableTouch();
    AbandonDrag();
  }
}

void ScrollView::SetZoomScale(float scale) {
  // Should the two limits ever cross, the minimum wins.
  container_->SetScale(std::max(min_scale_, std::min(scale, max_scale_)));
  SetContentOffset(Clamp(GetContentOffset(), 0));
}

void ScrollView::SetMinScale(float scale) {
  min_scale_ = scale;
  if (GetZoomScale() < scale) SetZoomScale(scale);
}

void ScrollView::SetMaxScale(float scale) {
  max_scale_ = scale;
  if (GetZoomScale() > scale) SetZoomScale(scale);
}

// The latest finger takes over, so a press whose release never arrived cannot lock the view. A
// press stops a fling; the view's own glide to an offset goes on until the finger drags.
bool ScrollView::OnTouchBegan(const Touch& touch) {
  const std::optional<Rect> window = GetWorldClipRect();
  if (!IsVisibleInTree() || !window || window->IsEmpty() || !window->Contains(touch.position)) {
    return false;
  }
  finger_ = touch.id;
  finger_position_ = ToLocal(touch.position);
  distance_ = {};
  if (motion_ != Motion::Gliding) motion_ = Motion::Still;
  return true;
}

void ScrollView::OnTouchMoved(const Touch& touch) {
  if (finger_ != touch.id) return;
  const Vec2 position = ToLocal(touch.position);
  const Vec2 moved = AlongDirection(position - finger_position_);
  // The stored finger position stays at the press until the slop is passed, so slow wandering adds
  // up. The first step of the drag then covers the whole way from the press.
  if (!IsDragging() && moved.Length() < kTouchSlop) return;

  motion_ = Motion::Dragging;
  finger_position_ = position;
  // This is the finger's movement, even where the clamp below holds the content back. The last one
  // before the release is the fling's first step.
  distance_ = moved;
  const Vec2 offset = GetContentOffset() + moved;
  const bool limited = over_drag_limited_ || !bounceable_;
  container_->SetPosition(limited ? Clamp(offset, GetInsetRatio()) : offset);
}

void ScrollView::OnTouchEnded(const Touch& touch) {
  if (finger_ != touch.id) return;
  const bool inside_edges = Clamp(GetContentOffset(), 0) == GetContentOffset();
  if (IsDragging() && inside_edges) {
    finger_.reset();
    motion_ = Motion::Flinging;
  } else {
    // A mere tap comes here too: if the press stopped a fling beyond an edge, the content still
    // glides back.
    AbandonDrag();
  }
}

void ScrollView::OnTouchCancelled(const Touch& touch) {
  if (finger_ == touch.id) AbandonDrag();
}

void ScrollView::OnUpdate(float dt) {
  if (motion_ == Motion::Flinging) {
    StepFling();
  } else if (motion_ == Motion::Gliding) {
    StepGlide(dt);
  }
}

Vec2 ScrollView::AlongDirection(Vec2 vector) const {
  return {direction_ == Direction::Vertical ? 0 : vector.x,
          direction_ == Direction::Horizontal ? 0 : vector.y};
}

// An axis that does not scroll is left where the owner put it.
Vec2 ScrollView::Clamp(Vec2 offset, float inset_ratio) const {
  const Vec2 inset = Vec2(view_size_.width, view_size_.height) * inset_ratio;
  // With a view 100 high, content 300 high and a ratio of 0.2, y may run from -220 to 20.
  const Vec2 low = GetMinOffset() - inset;
  const Vec2 high = GetMaxOffset() + inset;
  if (direction_ != Direction::Vertical) offset.x = std::max(low.x, std::min(offset.x, high.x));
  if (direction_ != Direction::Horizontal) offset.y = std::max(low.y, std::min(offset.y, high.y));
  return offset;
}

void ScrollView::StepFling() {
  // Steps are counted in frames, not seconds. A distance of 20 shrinks to 19, then 18.05, and so
  // on until it is within the stop distance.
  const Vec2 wanted = GetContentOffset() + distance_;
  const Vec2 reached = Clamp(wanted, GetInsetRatio());
  container_->SetPosition(reached);
  distance_ = distance_ * speeds_.deceleration_rate;

  const bool spent =
      std::max(std::abs(distance_.x), std::abs(distance_.y)) <= speeds_.stop_distance;
  // Being held back by the clamp also ends the fling, at the far side of the inset, and the glide
  // back starts from there.
  if (spent || reached != wanted) SnapBack();
}

void ScrollView::StepGlide(float dt) {
  glide_time_ += dt;
  // Testing for arrival first makes the glide land exactly on its goal, and keeps a duration of 0
  // from being divided by.
  const bool arrived = glide_time_ >= speeds_.bounce_duration;
  container_->SetPosition(
      Lerp(glide_from_, glide_to_, arrived ? 1 : glide_time_ / speeds_.bounce_duration));
  if (arrived) motion_ = Motion::Still;
}

void ScrollView::SnapBack() {
  motion_ = Motion::Still;
  const Vec2 inside = Clamp(GetContentOffset(), 0);
  if (inside != GetContentOffset()) SetContentOffset(inside, Animated::Yes);
}

void ScrollView::AbandonDrag() {
  // Without a finger down there is nothing to abandon, so a fling outlasts touch being turned off.
  if (!finger_) return;
  finger_.reset();
  if (motion_ != Motion::Gliding) SnapBack();
}

}  // namespace engine
