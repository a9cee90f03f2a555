// The director's stack of scenes, and the transition between the two that are showing.
// Push and Pop change only the stack; ApplyChange then brings its top scene on stage.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/TransitionPlayer.h"

namespace engine {

class SceneStack {
 public:
  void Push(RefPtr<Scene> scene, Transition transition);
  void Pop();
  bool IsEmpty() const { return stack_.empty(); }
  // Exits and destroys every scene at once.
  void Clear();

  void ApplyChange();
  void AdvanceTransition(float dt);
  void Draw(Renderer& renderer, Size canvas);

  Scene* GetRunning() const { return running_.get(); }
  bool IsInTransition() const { return transition_.has_value(); }

 private:
  void DismissOutgoing();
  void DisposeOfPopped();

  std::vector<RefPtr<Scene>> stack_;
  // Off the stack, and to be cleaned up as soon as they are off the stage too.
  std::vector<RefPtr<Scene>> popped_;
  Transition next_transition_;

  RefPtr<Scene> running_;
  RefPtr<Scene> outgoing_;
  std::optional<TransitionPlayer> transition_;
};

}  // namespace engine
