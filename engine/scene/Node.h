// An element of the scene graph: a place, children, and the actions and timers that move it.
// y is up, children are measured from the parent's bottom-left corner, rotation is clockwise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {

class Action;
class ActionRunner;
class Renderer;
struct Transform;

inline constexpr int kNoTag = -1;

// Whether a removed node also loses its actions and timers, and those of its descendants.
enum class Cleanup { No, Yes };

// Names one of a node's timers, for Unschedule.
enum class TimerId { None };

class Node : public Ref {
 public:
  Node();
  ~Node() override;

  // ---- Place ----

  // Where the anchor lies in the parent.
  Vec2 GetPosition() const { return position_; }
  void SetPosition(Vec2 position) { position_ = position; }
  void SetPosition(float x, float y) { position_ = {x, y}; }
  void SetPositionX(float x) { position_.x = x; }
  void SetPositionY(float y) { position_.y = y; }
  // In fractions of the content size; see the `anchor` constants. A plain node's is (0, 0).
  Vec2 GetAnchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor) { anchor_ = anchor; }
  // When set, the position is that of the bottom-left corner, and the anchor only the pivot.
  bool IsPlacedByCorner() const { return placed_by_corner_; }
  void SetPlacedByCorner(bool by_corner) { placed_by_corner_ = by_corner; }
  virtual Size GetContentSize() const { return content_size_; }
  virtual void SetContentSize(Size size) { content_size_ = size; }
  float GetScale() const { return scale_.x; }
  float GetScaleX() const { return scale_.x; }
  float GetScaleY() const { return scale_.y; }
  void SetScale(float scale) { scale_ = {scale, scale}; }
  void SetScale(float x, float y) { scale_ = {x, y}; }
  void SetScaleX(float x) { scale_.x = x; }
  void SetScaleY(float y) { scale_.y = y; }
  float GetRotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }

  // Depth and tilt change only the picture: draw order and the conversions below ignore them.
  // Positive z is towards the viewer.
  float GetVertexZ() const { return vertex_z_; }
  void SetVertexZ(float z) { vertex_z_ = z; }
  // The direction from which the node's anchor is seen; (0, 0, 1) is straight on.
  Vec3 GetCameraEye() const { return camera_eye_; }
  void SetCameraEye(Vec3 eye) { camera_eye_ = eye; }

  // Between the node's own space (origin at its bottom-left corner) and the canvas.
  Vec2 ToWorld(Vec2 local) const;
  Vec2 ToLocal(Vec2 world) const;
  Vec2 ToParent(Vec2 local) const;
  // The box around the content, in the parent's space and on the canvas.
  Rect GetBoundingBox() const;
  Rect GetWorldBounds() const;
  // Where a rectangle of the node's own space, or its content, is drawn on the director's canvas:
  // with the depth and tilt of the node and its ancestors, which the conversions above leave out.
  Rect ToDrawn(Rect local) const;
  Rect GetDrawnBounds() const { return ToDrawn({Vec2(), GetContentSize()}); }

  // ---- Look. Opacity and tint apply to what this node draws, never to its children. ----

  bool IsVisible() const { return visible_; }
  virtual void SetVisible(bool visible) { visible_ = visible; }
  // True when this node and all its ancestors are visible.
  bool IsVisibleInTree() const;
  std::uint8_t GetOpacity() const { return opacity_; }
  virtual void SetOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  Color GetColor() const { return color_; }
  virtual void SetColor(Color color) { color_ = color; }

  // Cuts the node and its descendants to a rectangle of its own space.
  const std::optional<Rect>& GetClipRect() const { return clip_rect_; }
  void SetClipRect(std::optional<Rect> rect) { clip_rect_ = rect; }
  // What its own and its ancestors' clip rectangles leave of the canvas; none when nothing clips.
  std::optional<Rect> GetWorldClipRect() const;

  // ---- Tree ----

  // Takes the child from any earlier parent and returns it; null is ignored. Without `z` or `tag`
  // the child keeps its own. Children below z 0 draw behind this node; equal z draws in order of
  // insertion.
  template <class T>
  T* AddChild(T* child, std::optional<int> z = {}, std::optional<int> tag = {}) {
    (child_holder_ ? child_holder_ : this)->Attach(child, z, tag);
    return child;
  }
  template <class T>
  T* AddChild(const RefPtr<T>& child, std::optional<int> z = {}, std::optional<int> tag = {}) {
    return AddChild(child.get(), z, tag);
  }
  // A node that nothing else holds is destroyed at once. Inside its own action, timer or input
  // handler it lasts until that returns. Anything that is not a child is ignored.
  void RemoveChild(Node* child, Cleanup cleanup = Cleanup::Yes);
  void RemoveChildByTag(int tag, Cleanup cleanup = Cleanup::Yes);
  void RemoveAllChildren(Cleanup cleanup = Cleanup::Yes);
  void RemoveFromParent(Cleanup cleanup = Cleanup::Yes);

  Node* GetParent() const { return parent_; }
  // In draw order. Copy the list before a walk that adds or removes children.
  const std::vector<RefPtr<Node>>& GetChildren() const { return children_; }
  Node* GetChildByTag(int tag) const;
  template <class T>
  T* GetChildByTag(int tag) const {
    return dynamic_cast<T*>(GetChildByTag(tag));
  }
  int GetTag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  int GetZOrder() const { return z_order_; }
  // Also moves the node after its siblings of that z.
  void SetZOrder(int z);

  // True from entering a running scene or the overlay list until exiting it.
  bool IsRunning() const { return running_; }

  // ---- Actions (engine/actions/Actions.h) and timers. Both advance only while the node is
  // running, visible or not, and end at cleanup. ----

  void Run(const Action& action, int tag = kNoTag);
  void StopAction(int tag);
  void StopAllActions();
  bool HasAction(int tag) const;
  int GetActionCount() const;

  // Calls OnUpdate every frame, by ascending priority and before all timers.
  void ScheduleUpdate(int priority = 0);
  void UnscheduleUpdate();
  // The callback gets the seconds since its last call. An interval of 0 means every frame.
  TimerId Schedule(std::function<void(float)> callback, float interval = 0);
  TimerId ScheduleOnce(std::function<void()> callback, float delay);
  void Unschedule(TimerId timer);
  void UnscheduleAll();

  // ---- The director's side; each of these covers the descendants too ----

  void Enter();
  void FinishEnterTransition();
  void StartExitTransition();
  void Exit();
  void CleanUp();
  void Visit(Renderer& renderer);

 protected:
  // From now on children are added to, found in and removed from `holder`, itself a child.
  void RedirectChildrenTo(Node* holder) { child_holder_ = holder; }

  // The hooks are empty here, so overrides need not call them. OnEnter and OnExit pair exactly,
  // and each runs after the children's.
  virtual void OnEnter() {}
  virtual void OnEnterTransitionFinished() {}
  virtual void OnExitTransitionStarted() {}
  virtual void OnExit() {}
  virtual void OnCleanup() {}
  virtual void OnUpdate(float /*dt*/) {}
  // Draws the node's own picture, in its own space. Must not change the tree.
  virtual void Draw(Renderer& /*renderer*/) {}

 private:
  struct ScheduledTimer {
    TimerId id;
    Subscription subscription;
  };

  // Runs before the children enter or exit, so that their input handlers are the later ones.
  virtual void OnRunningChanged() {}
  void Attach(Node* child, std::optional<int> z, std::optional<int> tag);
  void InsertInOrder(RefPtr<Node> child);
  void ForEachChild(void (Node::*step)());
  // The anchor in the node's own space, and in its parent's.
  Vec2 GetPivot() const;
  Vec2 GetPivotInParent() const;
  // What the node does to the space that its parent draws in.
  Transform GetTransform() const;

  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Size content_size_;
  float rotation_ = 0;
  float vertex_z_ = 0;
  Vec3 camera_eye_{0, 0, 1};
  std::optional<Rect> clip_rect_;
  Color color_;
  std::uint8_t opacity_ = 255;
  bool visible_ = true;
  bool placed_by_corner_ = false;
  bool running_ = false;
  bool announced_enter_ = false;
  bool transition_finished_ = false;
  int z_order_ = 0;
  int tag_ = kNoTag;

  Node* parent_ = nullptr;
  Node* child_holder_ = nullptr;
  std::vector<RefPtr<Node>> children_;

  std::unique_ptr<ActionRunner> actions_;
  Subscription update_;
  std::vector<ScheduledTimer> timers_;
  int timers_made_ = 0;
};

}  // namespace engine
