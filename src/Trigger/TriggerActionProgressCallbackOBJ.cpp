/*
 * Reports the end of an action to the controller as its trigger's state.
 */
#include "Trigger/TriggerActionProgressCallbackOBJ.h"

#include "Trigger/TriggerProgressController.h"

void TriggerActionProgressCallbackOBJ::OnComplete() {
  erased_ = true;
  controller_.SetActionState(trigger_id_, ProgressState::STATE_END);
}

void TriggerActionProgressCallbackOBJ::Fail() {
  // Only the first failure counts, and none after OnComplete.
  if (std::exchange(erased_, true)) return;
  controller_.SetActionState(trigger_id_, ProgressState::STATE_READY);
}
