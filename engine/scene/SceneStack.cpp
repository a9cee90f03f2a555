/*
 * Keeps the stack that callers edit apart from the scenes on stage, running_ and outgoing_.
 * ApplyChange compares the stack's top with running_ and starts a cut or a timed transition, which
 * AdvanceTransition later ends. Popped scenes wait in popped_ until they have left the stage.
 */
#include "engine/scene/SceneStack.h"

#include <algorithm>
#include <utility>

namespace engine {

void SceneStack::Push(RefPtr<Scene> scene, Transition transition) {
  stack_.push_back(std::move(scene));
  next_transition_ = transition;
}

void SceneStack::Pop() {
  if (stack_.empty()) return;
  popped_.push_back(std::move(stack_.back()));
  stack_.pop_back();
  // The scene underneath comes back with a cut, the default kind.
  next_transition_ = {};
}

void SceneStack::Clear() {
  DismissOutgoing();
  if (running_) running_->Exit();
  while (!stack_.empty()) Pop();
  running_.reset();
  DisposeOfPopped();
}

void SceneStack::ApplyChange() {
  // An emptied stack leaves the running scene on stage.
  if (stack_.empty() || stack_.back() == running_) return DisposeOfPopped();
  const RefPtr<Scene> incoming = stack_.back();
  const Transition transition = std::exchange(next_transition_, {});
  const bool cut = transition.kind == Transition::Kind::Cut || transition.seconds <= 0;

  // A transition still under way is cut short; its incoming scene never hears that it finished.
  DismissOutgoing();
  if (running_) {
    running_->StartExitTransition();
    if (cut) running_->Exit();
  }
  outgoing_ = std::exchange(running_, incoming);
  if (cut) {
    DismissOutgoing();
  } else {
    transition_.emplace(transition);
  }
  // By now running_ is the incoming scene, so GetRunning already returns it to code called from
  // Enter.
  incoming->Enter();
  if (cut) incoming->FinishEnterTransition();
}

void SceneStack::AdvanceTransition(float dt) {
  if (!transition_ || !transition_->Advance(dt)) return;
  DismissOutgoing();
  running_->FinishEnterTransition();
}

void SceneStack::Draw(Renderer& renderer, Size canvas) {
  if (transition_) {
    transition_->Draw(renderer, canvas, outgoing_, *running_);
  } else if (running_) {
    running_->Visit(renderer);
  }
}

void SceneStack::DismissOutgoing() {
  transition_.reset();
  if (outgoing_) outgoing_->Exit();
  outgoing_.reset();
  DisposeOfPopped();
}

void SceneStack::DisposeOfPopped() {
  // The list is taken out first, because scenes still on stage are put back into popped_ during
  // the loop. A scene that was pushed again just drops off the list.
  for (RefPtr<Scene>& scene : std::exchange(popped_, {})) {
    if (std::find(stack_.begin(), stack_.end(), scene) != stack_.end()) continue;
    if (scene == running_ || scene == outgoing_) {
      popped_.push_back(std::move(scene));
    } else {
      scene->CleanUp();
    }
  }
}

}  // namespace engine
