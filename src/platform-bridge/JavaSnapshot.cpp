/*
 * Keeps one set of answers behind a mutex: Publish() and Clear() replace it whole, and the readers
 * look at it under the same lock.
 */
#include "platform-bridge/JavaSnapshot.h"

#include <mutex>
#include <utility>

#include "Common/Sound/SvSoundManager.h"

namespace {

struct Answers {
  AlarmSchedule alarms;
  bool bgm_on = true;
};

std::mutex answers_mutex;
Answers answers;

// The new answers are built before the lock is taken, so a reader waits only for the move.
void Store(Answers fresh) {
  const std::lock_guard lock(answers_mutex);
  answers = std::move(fresh);
}

}  // namespace

void JavaSnapshot::Publish() {
  const auto* sound = SvSoundManager::Get();
  Store({.alarms = AlarmSchedule::Capture(), .bgm_on = !sound || sound->IsBgmOn()});
}

void JavaSnapshot::Clear() { Store({}); }

std::optional<Alarm> JavaSnapshot::NextAlarm() {
  const std::lock_guard lock(answers_mutex);
  // The time is read at the question, not at Publish().
  return answers.alarms.NextAlarm(WallTimeNow());
}

bool JavaSnapshot::IsBgmOn() {
  const std::lock_guard lock(answers_mutex);
  return answers.bgm_on;
}
