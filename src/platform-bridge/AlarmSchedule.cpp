/*
 * Picks the one local notification worth setting from the running tasks. Capture copies the
 * deadlines and texts out of the game state; NextAlarm later works on that copy alone, turning
 * deadlines into seconds from the given time and keeping the soonest alarm that is switched on.
 */
#include "platform-bridge/AlarmSchedule.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "messages/Constants.h"

namespace {

// The lookup is quiet because it runs every frame, also before the texts have been downloaded.
Alarm Worded(std::string_view title_key, std::string_view message_key) {
  // A missing title becomes an empty one, which NextAlarm takes as a reason to set no alarm.
  return {.title = FindLocalizedString(title_key).value_or(""),
          .message = FindLocalizedString(message_key).value_or("")};
}

void KeepSooner(std::optional<WallTime>& deadline, WallTime end) {
  deadline = std::min(deadline.value_or(end), end);
}

// With no task this is the no-task value, which still sets an alarm, some eight years away.
int SecondsLeft(std::optional<WallTime> deadline, WallTime now) {
  return deadline ? SecondsUntil(*deadline, now) : GameController::kNoTask;
}

}  // namespace

AlarmSchedule AlarmSchedule::Capture() {
  const auto& api = g_api_constants;
  // The position in this list is the building's slot in develop_ends_. A develop task whose target
  // is not listed here is left out.
  const std::array<std::string_view, kBuildingTypes> buildings{
      api.BUILDING_PALACE,      api.BUILDING_WAREHOUSE, api.BUILDING_TAVERN,
      api.BUILDING_KNIGHT_HALL, api.BUILDING_PRISON,    api.BUILDING_ASSEMBLY,
      api.BUILDING_BARRACKS,    api.BUILDING_LAB,       api.BUILDING_FARM,
      api.BUILDING_FISHING,     api.BUILDING_RANCH,     api.BUILDING_MARKET,
      api.BUILDING_GOLDMINE,    api.BUILDING_WALL,      api.BUILDING_TRAP};

  AlarmSchedule schedule;
  for (const TaskModel& task : Game().tasks()) {
    if (task.type == api.TASK_PERSUADE) KeepSooner(schedule.persuade_ends_, task.ends_at);
    if (task.type != api.TASK_DEVELOP) continue;
    const auto building = std::ranges::find(buildings, task.target_id);
    if (building != buildings.end())
      KeepSooner(schedule.develop_ends_[building - buildings.begin()], task.ends_at);
  }

  const auto* settings = SvClientUserDataManager::Get();
  const bool push = Game().account.push_enabled;
  // Without settings both alarms get their texts and the push switch is not asked. With settings,
  // an alarm needs both the push switch and its own; if either is off, its text stays empty and
  // NextAlarm passes it over.
  if (!settings || (push && settings->data().persuade_alarm))
    schedule.persuade_ = Worded("ALRAM_TITLE_PERSUADE", "ALRAM_MESSAGE_PERSUADE");
  if (!settings || (push && settings->data().dev_alarm))
    schedule.develop_ = Worded("ALRAM_TITLE_DEV", "ALRAM_MESSAGE_DEV");
  return schedule;
}

std::optional<Alarm> AlarmSchedule::NextAlarm(WallTime now) const {
  std::optional<Alarm> next;
  const auto consider = [&next](const std::optional<Alarm>& alarm, int seconds) {
    // Deadlines less than a second away are dropped. On a tie the first one considered stays: with
    // both at 120 seconds, the persuasion alarm wins.
    if (!alarm || seconds < 1 || (next && next->seconds <= seconds)) return;
    next = alarm;
    next->seconds = seconds;
  };
  consider(persuade_, SecondsLeft(persuade_ends_, now));
  consider(develop_, _DevelopSeconds(now));
  if (next && next->title.empty()) return std::nullopt;
  return next;
}

int AlarmSchedule::_DevelopSeconds(WallTime now) const {
  // Zero stands for no slot looked at yet. Were it fed to min, a first slot of 300 seconds would
  // give 0, and NextAlarm would drop the alarm.
  int soonest = 0;
  for (const Deadline& deadline : develop_ends_) {
    const int seconds = SecondsLeft(deadline, now);
    soonest = soonest == 0 ? seconds : std::min(soonest, seconds);
  }
  return soonest;
}
