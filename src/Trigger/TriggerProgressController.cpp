/*
 * Runs an episode's triggers pass by pass. Update first settles the actions that have completed,
 * then offers the ready triggers to the owner. Starting an action marks its trigger as running and
 * takes a slot; SetActionState closes a slot and, when none is left open, ends the trigger and
 * hands its tag to the owner.
 */
#include "Trigger/TriggerProgressController.h"

#include <algorithm>

#include "Common/Widgets/SvTouchLockLayer.h"
#include "Table/Trigger/TriggerTable.h"
#include "Trigger/SvTriggerManager.h"
#include "Trigger/TriggerSetManager.h"
#include "engine/platform/Log.h"
#include "platform-bridge/SvProgressStamper.h"

namespace {

using enum ProgressState;

// Keeps an eager finger from slipping in between one step of the story and the next.
constexpr float kTouchLockSeconds = 0.3f;
constexpr std::string_view kTutorialEpisode = "tutorial";

void ChangeFirstSlot(TriggerProgressData& trigger, ProgressState from, ProgressState to) {
  // Changes nothing when no slot is in the state asked for.
  const auto slot = std::ranges::find(trigger.slots, from);
  if (slot != trigger.slots.end()) *slot = to;
}

}  // namespace

void TriggerProgressController::InitData(const TriggerTableBase* table) {
  ENGINE_ASSERT(table, "pTableData is NULL");
  if (!table) return;
  actions_.clear();
  triggers_.clear();
  for (const TriggerInfo& row : table->rows()) {
    // Rows that share a key do not overwrite each other: the first one's tag stays.
    triggers_.try_emplace(row.key, TriggerProgressData{.tag = row.tag});
  }
}

void TriggerProgressController::Update() {
  for (const auto& action : actions_) {
    if (!action->IsComplete() || action->IsErased()) continue;
    action->OnComplete();
    ran_this_pass_ = true;
  }
  // Erased actions are swept after the loop, since removing them inside it would invalidate its
  // iterators.
  std::erase_if(actions_, [](const auto& action) { return action->IsErased(); });

  for (const auto& [id, trigger] : triggers_) {
    if (trigger.state == STATE_READY && owner_.CallTrigger(id)) ran_this_pass_ = true;
  }
}

PendingAction TriggerProgressController::CreateProgressCallbackObj(const std::string& trigger_id) {
  const auto started = std::ranges::count_if(
      actions_, [&](const auto& action) { return action->trigger_id() == trigger_id; });
  const bool has_room = started < TriggerProgressData::kActions;
  ENGINE_ASSERT(has_room, "Cant Create ProgressCallbackObj!");
  // With three actions held, a fourth request gets a handle on the trigger's first one instead of
  // a new object.
  if (!has_room) return PendingAction(GetProgressCallbackObj(trigger_id));

  if (const auto found = triggers_.find(trigger_id); found != triggers_.end()) {
    found->second.state = STATE_RUNNING;
    ChangeFirstSlot(found->second, STATE_IDLE, STATE_RUNNING);
  }
  actions_.push_back(engine::MakeRef<TriggerActionProgressCallbackOBJ>(*this, trigger_id));
  return PendingAction(actions_.back());
}

void TriggerProgressController::SetActionState(std::string_view trigger_id, ProgressState state) {
  const auto found = triggers_.find(trigger_id);
  if (found == triggers_.end()) return;
  TriggerProgressData& trigger = found->second;
  ENGINE_ASSERT(trigger.state != STATE_END, "Trigger is already STATE_END");

  // The caller names the trigger, not the action, so the first running slot is taken. That
  // suffices, because the test below asks which states are present and not whose they are.
  ChangeFirstSlot(trigger, STATE_RUNNING, state);
  const auto is_open = [](auto slot) { return slot == STATE_READY || slot == STATE_RUNNING; };
  // A failed action leaves its slot ready, which counts as open. From {END, RUNNING, IDLE},
  // STATE_END gives {END, END, IDLE} and ends the trigger, while STATE_READY gives {END, READY,
  // IDLE} and leaves it running, so Update does not call it again.
  if (std::ranges::any_of(trigger.slots, is_open)) {
    trigger.state = STATE_RUNNING;
  } else {
    _EndTrigger(trigger);
  }
}

void TriggerProgressController::_EndTrigger(TriggerProgressData& trigger) {
  if (engine::Scene* scene = TriggerScene()) {
    scene->AddChild(SvTouchLockLayer::Create(kTouchLockSeconds));
  }
  trigger.state = STATE_END;
  owner_.SetTag(trigger.tag);
  auto* stamper = SvProgressStamper::Get();
  if (stamper && owner_.name() == kTutorialEpisode) stamper->StampTutorialTriggerTag(trigger.tag);
}

const TriggerProgressData* TriggerProgressController::GetTriggerProgressData(
    std::string_view trigger_id) const {
  // The pointer returned refers into the map and holds until InitData clears it.
  const auto found = triggers_.find(trigger_id);
  return found == triggers_.end() ? nullptr : &found->second;
}

TriggerActionProgressCallbackOBJ* TriggerProgressController::GetProgressCallbackObj(
    std::string_view trigger_id) const {
  const auto found = std::ranges::find_if(
      actions_, [&](const auto& action) { return action->trigger_id() == trigger_id; });
  return found == actions_.end() ? nullptr : found->get();
}
