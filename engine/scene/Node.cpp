/*
 * Holds the scene tree together: it maps points between nodes, keeps children sorted for drawing,
 * and passes life cycle steps down from parent to children. Adding a child to a running node
 * enters it at once, and removing one exits it before it is unlinked. Hooks may change the tree in
 * the middle of a step, so these methods hold references to the nodes involved, walk copies of the
 * child list and check the state again after calling out. Visit walks the list itself, which is
 * why drawing must not change the tree.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// With y up, a quarter turn takes (1, 0) to (0, -1).
Vec2 TurnClockwise(Vec2 point, float degrees) {
  if (degrees == 0) return point;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float sine = std::sin(radians);
  const float cosine = std::cos(radians);
  return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

// A node scaled to nothing contains no point, so every point maps far outside it.
float Unscale(float value, float scale) {
  constexpr float kFarOutside = -1e6f;
  return scale == 0 ? kFarOutside : value / scale;
}

Scheduler& GetScheduler() { return Director::Get().GetScheduler(); }

}  // namespace

Node::Node() = default;

Node::~Node() {
  // The children's destructors must not find their way back into this node.
  for (const RefPtr<Node>& child : children_) child->parent_ = nullptr;
  // The member is emptied before the children are released, so a destructor that runs now finds no
  // half-destroyed list.
  std::exchange(children_, {}).clear();
}

// ---- Place ----

Vec2 Node::GetPivot() const {
  const Size size = GetContentSize();
  return {anchor_.x * size.width, anchor_.y * size.height};
}

// For a node of 100 by 100 with a centred anchor and position (10, 10), this is (60, 60) when
// placed by its corner and (10, 10) otherwise.
Vec2 Node::GetPivotInParent() const {
  return placed_by_corner_ ? position_ + GetPivot() : position_;
}

Transform Node::GetTransform() const {
  const Vec2 place = GetPivotInParent();
  return {.pivot = GetPivot(),
          .eye = camera_eye_,
          .scale = scale_,
          .clockwise_degrees = rotation_,
          .position = {place.x, place.y, vertex_z_}};
}

// Scales about the pivot first and then turns. ToLocal has to undo these in the opposite order.
Vec2 Node::ToParent(Vec2 local) const {
  const Vec2 offset = local - GetPivot();
  return GetPivotInParent() + TurnClockwise({offset.x * scale_.x, offset.y * scale_.y}, rotation_);
}

Vec2 Node::ToWorld(Vec2 local) const {
  for (const Node* node = this; node; node = node->parent_) local = node->ToParent(local);
  return local;
}

Vec2 Node::ToLocal(Vec2 world) const {
  // The recursion reaches the root first, so the outermost transform is undone first and this
  // node's last.
  const Vec2 in_parent = parent_ ? parent_->ToLocal(world) : world;
  const Vec2 offset = TurnClockwise(in_parent - GetPivotInParent(), -rotation_);
  return GetPivot() + Vec2(Unscale(offset.x, scale_.x), Unscale(offset.y, scale_.y));
}

Rect Node::GetBoundingBox() const {
  return MapRect({Vec2(), GetContentSize()}, [this](Vec2 corner) { return ToParent(corner); });
}

Rect Node::GetWorldBounds() const {
  return MapRect({Vec2(), GetContentSize()}, [this](Vec2 corner) { return ToWorld(corner); });
}

Rect Node::ToDrawn(Rect local) const {
  std::vector<Transform> spaces;
  for (const Node* node = this; node; node = node->parent_) spaces.push_back(node->GetTransform());
  // The walk collects this node first, but the mapping takes the spaces from the root down.
  std::ranges::reverse(spaces);
  return MapToCanvas(spaces, local, Director::Get().GetDesignSize());
}

bool Node::IsVisibleInTree() const { return visible_ && (!parent_ || parent_->IsVisibleInTree()); }

std::optional<Rect> Node::GetWorldClipRect() const {
  const std::optional<Rect> inherited = parent_ ? parent_->GetWorldClipRect() : std::nullopt;
  if (!clip_rect_) return inherited;
  // A turned rectangle becomes the upright box around its corners, so the result can be larger
  // than the area that the node's own rectangle covers.
  const Rect own = MapRect(*clip_rect_, [this](Vec2 corner) { return ToWorld(corner); });
  return inherited ? own.Intersection(*inherited) : own;
}

// ---- Tree ----

void Node::Attach(Node* child, std::optional<int> z, std::optional<int> tag) {
  if (!child) return;
  // The walk starts at this node, so adding a node to itself is refused as well as adding one of
  // its ancestors.
  for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == child) return Log::Error("A node cannot be added below itself");
  }
  // The old parent may hold the last reference, and this one keeps the child alive between the two
  // lists.
  const RefPtr<Node> held = child;
  // Without cleanup the child keeps its actions and timers while it moves.
  child->RemoveFromParent(Cleanup::No);
  // The order must be set before InsertInOrder, which sorts by it.
  child->z_order_ = z.value_or(child->z_order_);
  child->tag_ = tag.value_or(child->tag_);
  child->parent_ = this;
  InsertInOrder(held);

  if (!running_) return;
  // Read before Enter, whose hooks may remove and destroy this node. After that call only the held
  // child is used.
  const bool transition_finished = transition_finished_;
  child->Enter();
  if (transition_finished) child->FinishEnterTransition();
}

void Node::InsertInOrder(RefPtr<Node> child) {
  // Taking the place after all equal values keeps insertion order: a new 0 among 0, 0, 1 goes
  // third.
  const auto place = std::ranges::upper_bound(children_, child->z_order_, {}, &Node::z_order_);
  children_.insert(place, std::move(child));
}

void Node::RemoveChild(Node* child, Cleanup cleanup) {
  if (child_holder_) return child_holder_->RemoveChild(child, cleanup);
  if (std::find(children_.begin(), children_.end(), child) == children_.end()) return;
  // Exit runs hooks that may drop other references to either node, so both are held until the end.
  const RefPtr<Node> self = this;
  const RefPtr<Node> held = child;
  // The child exits while still linked, so its OnExit can still reach its parent.
  child->Exit();
  if (child->parent_ != this) return;  // Its OnExit has already moved or removed it.
  std::erase(children_, held);
  child->parent_ = nullptr;
  if (cleanup == Cleanup::Yes) child->CleanUp();
}

void Node::RemoveChildByTag(int tag, Cleanup cleanup) { RemoveChild(GetChildByTag(tag), cleanup); }

void Node::RemoveAllChildren(Cleanup cleanup) {
  if (child_holder_) return child_holder_->RemoveAllChildren(cleanup);
  const RefPtr<Node> self = this;
  // The copy stays whole while the real list shrinks, and RemoveChild ignores a child that a hook
  // has already removed.
  for (const RefPtr<Node>& child : std::vector(children_)) RemoveChild(child, cleanup);
}

void Node::RemoveFromParent(Cleanup cleanup) {
  if (parent_) parent_->RemoveChild(this, cleanup);
}

Node* Node::GetChildByTag(int tag) const {
  if (child_holder_) return child_holder_->GetChildByTag(tag);
  // Untagged nodes all carry this value, so a search for it would return an arbitrary one of them.
  if (tag == kNoTag) return nullptr;
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found == children_.end() ? nullptr : found->get();
}

void Node::SetZOrder(int z) {
  z_order_ = z;
  if (!parent_) return;
  // Erasing the entry below drops the parent's reference, which may be the last.
  const RefPtr<Node> self = this;
  std::erase(parent_->children_, self);
  parent_->InsertInOrder(self);
}

// ---- Actions and timers ----

void Node::Run(const Action& action, int tag) {
  // The runner is made at the first action, so the other action methods treat a missing one as
  // having nothing to do.
  if (!actions_) actions_ = std::make_unique<ActionRunner>(*this);
  actions_->Run(action, tag);
}

void Node::StopAction(int tag) {
  if (actions_) actions_->Stop(tag);
}

void Node::StopAllActions() {
  if (actions_) actions_->StopAll();
}

bool Node::HasAction(int tag) const { return actions_ && actions_->Has(tag); }

int Node::GetActionCount() const { return actions_ ? actions_->GetCount() : 0; }

void Node::ScheduleUpdate(int priority) {
  update_ = GetScheduler().AddUpdate([this](float dt) { OnUpdate(dt); }, priority, this);
}

void Node::UnscheduleUpdate() { update_.Cancel(); }

TimerId Node::Schedule(std::function<void(float)> callback, float interval) {
  // Counting starts at 1, so no timer gets the value of TimerId::None until the counter overflows.
  const TimerId id{++timers_made_};
  timers_.push_back({id, GetScheduler().AddTimer(std::move(callback), interval, this)});
  return id;
}

TimerId Node::ScheduleOnce(std::function<void()> callback, float delay) {
  const TimerId id{++timers_made_};
  auto fire = [this, id, callback = std::move(callback)](float) {
    // Unscheduling comes before the callback, which may then schedule anew or remove this node;
    // nothing here touches the node after it.
    Unschedule(id);
    callback();
  };
  timers_.push_back({id, GetScheduler().AddTimer(std::move(fire), delay, this)});
  return id;
}

void Node::Unschedule(TimerId timer) {
  const auto found = std::ranges::find(timers_, timer, &ScheduledTimer::id);
  if (found == timers_.end()) return;
  // What the callback holds is let go only once the list is whole again.
  const Subscription ending = std::move(found->subscription);
  timers_.erase(found);
}

void Node::UnscheduleAll() {
  update_.Cancel();
  // The list is emptied before the subscriptions end, so code run by their release sees no stale
  // timers.
  std::exchange(timers_, {}).clear();
}

// ---- Life cycle. Any hook may add and remove nodes, this one included. ----

void Node::ForEachChild(void (Node::*step)()) {
  for (const RefPtr<Node>& child : std::vector(children_)) {
    // A child that an earlier step removed or moved is skipped. One added during the walk is not
    // in the copy, but Attach enters it when this node is running.
    if (child->parent_ == this) (*child.*step)();
  }
}

void Node::Enter() {
  // Entering below a parent that is not running does nothing; the parent's own Enter will reach
  // this node later.
  if (running_ || (parent_ && !parent_->running_)) return;
  const RefPtr<Node> self = this;
  // Set before any hook runs, so that children added by hooks are entered by Attach.
  running_ = true;
  OnRunningChanged();
  ForEachChild(&Node::Enter);
  // A hook below may have made this node exit, and then OnEnter is skipped. If the node also
  // entered again, that inner call has already announced it, and the flag prevents a second
  // OnEnter.
  if (running_ && !std::exchange(announced_enter_, true)) OnEnter();
}

void Node::FinishEnterTransition() {
  // The flag lets this run once per entry, and Exit clears it for the next one.
  if (!running_ || transition_finished_) return;
  const RefPtr<Node> self = this;
  transition_finished_ = true;
  ForEachChild(&Node::FinishEnterTransition);
  if (running_) OnEnterTransitionFinished();
}

// No flag is kept here, so a second call while the node runs calls the hooks again.
void Node::StartExitTransition() {
  if (!running_) return;
  const RefPtr<Node> self = this;
  ForEachChild(&Node::StartExitTransition);
  if (running_) OnExitTransitionStarted();
}

void Node::Exit() {
  if (!running_) return;
  const RefPtr<Node> self = this;
  running_ = false;
  transition_finished_ = false;
  OnRunningChanged();
  ForEachChild(&Node::Exit);
  // OnExit runs only if OnEnter did, so a node stopped halfway through entering gets neither.
  if (std::exchange(announced_enter_, false)) OnExit();
}

// Works whether or not the node is running, since a removed node has already exited when it gets
// here.
void Node::CleanUp() {
  const RefPtr<Node> self = this;
  StopAllActions();
  UnscheduleAll();
  ForEachChild(&Node::CleanUp);
  OnCleanup();
}

void Node::Visit(Renderer& renderer) {
  if (!visible_) return;
  renderer.PushTransform(GetTransform());
  // The clip rectangle is in the node's own space, so it is pushed after the transform; the pops
  // below go in reverse.
  if (clip_rect_) renderer.PushClip(*clip_rect_);

  auto child = children_.begin();
  // The list is sorted by z, so one iterator serves both loops: with children at -1, 0 and 2, the
  // first draws, then this node, then the other two.
  for (; child != children_.end() && (*child)->z_order_ < 0; ++child) (*child)->Visit(renderer);
  Draw(renderer);
  for (; child != children_.end(); ++child) (*child)->Visit(renderer);

  if (clip_rect_) renderer.PopClip();
  renderer.PopTransform();
}

}  // namespace engine
