// One started action of a trigger, owned by the progress controller,
// and the handle through which a dialogue, a window or a server reply ends it.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"

class TriggerProgressController;

class TriggerActionProgressCallbackOBJ : public engine::Ref {
 public:
  TriggerActionProgressCallbackOBJ(TriggerProgressController& controller, std::string trigger_id)
      : controller_(controller), trigger_id_(std::move(trigger_id)) {}

  // The action ends in the controller's next pass, which calls OnComplete.
  void Complete() { complete_ = true; }
  void OnComplete();
  // Leaves the trigger unfinished for good.
  void Fail();

  const std::string& trigger_id() const { return trigger_id_; }
  bool IsComplete() const { return complete_; }
  bool IsErased() const { return erased_; }

 private:
  TriggerProgressController& controller_;
  std::string trigger_id_;
  bool complete_ = false;
  bool erased_ = false;
};

// Does nothing once the action has ended, or its episode has gone.
class PendingAction {
 public:
  PendingAction() = default;
  explicit PendingAction(TriggerActionProgressCallbackOBJ* action) : action_(action) {}

  void Complete() const {
    if (action_) action_->Complete();
  }
  void Fail() const {
    if (action_) action_->Fail();
  }

 private:
  engine::WeakPtr<TriggerActionProgressCallbackOBJ> action_;
};
