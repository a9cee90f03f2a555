// A window onto larger content that a finger drags and flings. It is placed by its lower-left
// corner, clips to its view size, and lets every touch through to the handlers below it.
#pragma once

#include <limits>
#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

struct ScrollSpeeds {
  // A fling's distance is multiplied by this every frame.
  float deceleration_rate = 0.95f;
  // A fling ends once it moves no further than this in a frame.
  float stop_distance = 1;
  // Seconds of an animated move, such as the snap back from beyond an edge.
  float bounce_duration = 0.15f;
  // How far the content may go past its edges, as a fraction of the view size.
  float inset_ratio = 0.2f;
};

// Children added to the view go into its container, and scroll with it.
class ScrollView : public Layer {
 public:
  enum class Direction { Horizontal, Vertical, Both };
  enum class Animated { No, Yes };

  explicit ScrollView(Size view_size);

  Node& GetContainer() const { return *container_; }
  Size GetViewSize() const { return view_size_; }
  void SetViewSize(Size size);
  // The size of what scrolls, before zooming.
  Size GetContentSize() const override { return container_->GetContentSize(); }
  void SetContentSize(Size size) override;

  // Where the content's lower-left corner lies in the view: (0, 0) shows the bottom left, and
  // GetMinOffset() the top right. Setting it ends any fling, and does not clamp.
  Vec2 GetContentOffset() const { return container_->GetPosition(); }
  void SetContentOffset(Vec2 offset, Animated animated = Animated::No);
  Vec2 GetMinOffset() const;
  Vec2 GetMaxOffset() const;

  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction) { direction_ = direction; }
  const ScrollSpeeds& GetScrollSpeeds() const { return speeds_; }
  void SetScrollSpeeds(ScrollSpeeds speeds) { speeds_ = speeds; }
  // Whether the content may go past its edges at all.
  void SetBounceable(bool bounceable) { bounceable_ = bounceable; }
  // When off, a finger may pull the content beyond the inset too: for "pull to load more".
  void SetOverDragLimited(bool limited) { over_drag_limited_ = limited; }
  // On from the start. Turned off in mid-drag, the content goes back inside its edges.
  void SetTouchEnabled(bool enabled);

  // Scales the content, within the two limits.
  float GetZoomScale() const { return container_->GetScale(); }
  void SetZoomScale(float scale);
  void SetMinScale(float scale);
  void SetMaxScale(float scale);

  // How far the last touch move or fling step moved the content. Zero again at every press.
  Vec2 GetScrollDistance() const { return distance_; }
  bool IsDragging() const { return motion_ == Motion::Dragging; }
  // Dragging, flinging or snapping back.
  bool IsMoving() const { return motion_ != Motion::Still; }

 protected:
  bool OnTouchBegan(const Touch& touch) override;
  void OnTouchMoved(const Touch& touch) override;
  void OnTouchEnded(const Touch& touch) override;
  void OnTouchCancelled(const Touch& touch) override;
  void OnEnter() override { ScheduleUpdate(); }
  void OnExit() override { AbandonDrag(); }
  void OnUpdate(float dt) override;

 private:
  enum class Motion { Still, Dragging, Flinging, Gliding };

  Vec2 AlongDirection(Vec2 vector) const;
  Vec2 Clamp(Vec2 offset, float inset_ratio) const;
  float GetInsetRatio() const { return bounceable_ ? speeds_.inset_ratio : 0; }
  void StepFling();
  void StepGlide(float dt);
  void SnapBack();
  void AbandonDrag();

  RefPtr<Node> container_ = MakeRef<Node>();
  Size view_size_;
  ScrollSpeeds speeds_;
  Direction direction_ = Direction::Both;
  bool bounceable_ = true;
  bool over_drag_limited_ = true;
  float min_scale_ = 0;
  float max_scale_ = std::numeric_limits<float>::max();

  Motion motion_ = Motion::Still;
  std::optional<int> finger_;
  Vec2 finger_position_;
  Vec2 distance_;
  Vec2 glide_from_;
  Vec2 glide_to_;
  float glide_time_ = 0;
};

}  // namespace engine
