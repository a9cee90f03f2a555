/*
 * Defers the start of entering and leaving to the next RunStep, where a pending flag makes each
 * run once.
 */
#include "Talk/TalkBase.h"

#include <utility>

void TalkBase::Start() {
  step_ = Step::Entering;
  pending_ = true;
}

void TalkBase::RunStep(float dt) {
  switch (step_) {
    case Step::Entering:
      // Cleared before the call, so that a leave requested inside EnterStep stays pending.
      if (std::exchange(pending_, false)) EnterStep();
      break;
    case Step::Showing: UpdateStep(dt); break;
    case Step::Leaving:
      if (std::exchange(pending_, false)) LeaveStep();
      break;
    case Step::Done: break;
  }
}

void TalkBase::OnCompleteUpdate() {
  if (step_ == Step::Leaving) return;
  step_ = Step::Leaving;
  pending_ = true;
}
