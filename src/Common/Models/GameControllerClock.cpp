// The game controller's clocks: what happens between replies, and after an absence.
// The server stays in charge and overwrites all of it with the next lord record.
#include <algorithm>
#include <utility>

#include "Common/Models/FindBy.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameServices.h"
#include "Common/Models/MenuBarPort.h"
#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

namespace {

// After this many seconds away the session is stale and the player signs in again.
constexpr int kLongestAbsence = 1200;

// A figure of the lord that grows back by itself.
struct Regeneration {
  int& value;
  int maximum;
  WallTime& next_at;
  int interval;
  int amount;

  bool IsDue(WallTime now) const { return value < maximum && next_at <= now; }

  bool Step(WallTime now) {
    if (!IsDue(now)) return false;
    Add(1);
    next_at = now + interval;
    return true;
  }

  // Takes every step that fell due, and keeps the next one in phase with the server's.
  bool CatchUp(WallTime now) {
    if (!IsDue(now) || interval <= 0) return false;
    const WallTime overdue = now - next_at;
    Add(1 + overdue / interval);
    next_at = now + interval - overdue % interval;
    return true;
  }

  void Add(std::int64_t steps) {
    value = static_cast<int>(std::min<std::int64_t>(value + steps * amount, maximum));
  }
};

// A booster's rate is in hundredths of a point; what is left of a point is lost.
int Boosted(int amount, const MsgBooster* booster) {
  if (!booster) return amount;
  return static_cast<int>(static_cast<float>(amount) +
                          static_cast<float>(booster->boost_rate) / 100.0f);
}

Regeneration ActionPoints(GameController& game) {
  LordModel& lord = game.lord();
  return {.value = lord.action_point,
          .maximum = lord.action_point_max,
          .next_at = lord.next_action_point_at,
          .interval = game.setting().ap_refresh_time,
          .amount = Boosted(game.setting().ap_refresh_amount,
                            game.GetNowBooster(g_api_constants.BOOSTER_AP_BOOST))};
}

Regeneration Morale(GameController& game) {
  LordModel& lord = game.lord();
  return {.value = lord.morale,
          .maximum = lord.morale_max,
          .next_at = lord.next_morale_at,
          .interval = game.setting().morale_refresh,
          .amount = Boosted(1, game.GetNowBooster(g_api_constants.BOOSTER_MORALE_BOOST))};
}

}  // namespace

void GameController::ShowUpdate(float /*dt*/) {
  if (engine::Director::Get().IsPaused()) return;
  const WallTime now = WallTimeNow();
  if (has_lord_) {
    _PayIncome(now);
    UpdateAp(now);
    UpdateMorale(now);
    if (lord_.is_peace_mode && lord_.shield_ends_at <= now) {
      lord_.is_peace_mode = false;
      lord_.shield_ends_at = 0;
    }
  }
  for (TaskModel& task : tasks_) {
    if (task.ends_at <= now) _ExpireTask(task);
  }
}

void GameController::_PayIncome(WallTime now) {
  if (lord_.next_turn_at > now) return;
  lord_.next_turn_at = now + setting().turn_time;
  if (!views.menu_bar) return;
  views.menu_bar->AddGold(production_.total_gold);
  views.menu_bar->AddFood(production_.total_food);
  services_.PullChannelChat();
}

// The task itself stays until the server confirms that it is complete.
void GameController::_ExpireTask(TaskModel& task) {
  task.remaining = 0;
  if (task.type == g_api_constants.TASK_DEVELOP) return ChangeDevelopData(task);
  if (task.type == g_api_constants.TASK_PIONEER || task.type == g_api_constants.TASK_SEARCH ||
      task.type == g_api_constants.TASK_PERSUADE)
    return;
  if (EraseFirstBy(lord_.alert.fevers, &MsgFever::type_fever, task.type) && views.menu_bar)
    views.menu_bar->DeleteFever();
}

void GameController::UpdateAp(WallTime now) {
  if (ActionPoints(*this).Step(now) && views.menu_bar)
    views.menu_bar->SetAP(lord_.action_point, lord_.action_point_max);
}

void GameController::UpdateMorale(WallTime now) {
  if (Morale(*this).Step(now) && views.menu_bar) views.menu_bar->SetMorale(lord_.morale);
}

void GameController::RefreshAp(WallTime now) {
  if (ActionPoints(*this).CatchUp(now) && views.menu_bar)
    views.menu_bar->SetAP(lord_.action_point, lord_.action_point_max);
}

void GameController::RefreshMorale(WallTime now) {
  if (Morale(*this).CatchUp(now) && views.menu_bar) views.menu_bar->SetMorale(lord_.morale);
}

void GameController::SetBackground() { away_since_ = WallTimeNow(); }

void GameController::SetForeground() {
  if (!away_since_) return;
  const WallTime now = WallTimeNow();
  const int elapsed = SecondsUntil(now, *std::exchange(away_since_, std::nullopt));
  engine::Log::Debug("Foreground time:%d", elapsed);
  // A negative absence means that the clock was set back, so none of the stored times holds.
  if (elapsed < 0 || elapsed > kLongestAbsence) return ChangeTitleScene();
  RefreshAp(now);
  RefreshMorale(now);
}
