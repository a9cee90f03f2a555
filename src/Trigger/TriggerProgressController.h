// Knows which triggers of an episode are ready, running or over. Each pass runs the ready ones, and
// ends a trigger whose last action has completed. A trigger runs at most once after a login.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Trigger/TriggerActionProgressCallbackOBJ.h"

class TriggerSetManager;
class TriggerTableBase;

// Of a trigger, and of each of its actions. An action that is "ready" has failed.
enum class ProgressState { STATE_IDLE, STATE_READY, STATE_RUNNING, STATE_END };

struct TriggerProgressData {
  static constexpr int kActions = 3;

  std::string tag;
  ProgressState state = ProgressState::STATE_READY;
  std::array<ProgressState, kActions> slots{};  // In the order in which the actions started.
};

class TriggerProgressController {
 public:
  explicit TriggerProgressController(TriggerSetManager& owner) : owner_(owner) {}

  void InitData(const TriggerTableBase* table);
  // One pass. Triggers run in the order of their ids, and each sees what the ones before it did.
  void Update();
  // Whether the last pass ran a trigger or ended an action. Asking clears the answer.
  bool TakeRanThisPass() { return std::exchange(ran_this_pass_, false); }

  // Starts one action of the trigger.
  PendingAction CreateProgressCallbackObj(const std::string& trigger_id);
  // Gives one running action of the trigger its last state.
  void SetActionState(std::string_view trigger_id, ProgressState state);

  const TriggerProgressData* GetTriggerProgressData(std::string_view trigger_id) const;
  bool IsEnd() const { return actions_.empty(); }

 private:
  TriggerActionProgressCallbackOBJ* GetProgressCallbackObj(std::string_view trigger_id) const;
  void _EndTrigger(TriggerProgressData& trigger);

  TriggerSetManager& owner_;
  std::map<std::string, TriggerProgressData, std::less<>> triggers_;
  std::vector<engine::RefPtr<TriggerActionProgressCallbackOBJ>> actions_;
  bool ran_this_pass_ = false;
};
