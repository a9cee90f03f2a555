/*
 * Reports a step or tag only if it lies beyond the furthest one in the settings. Both methods stop
 * early if use_user_step is off or the step is not new; otherwise they report it and then store it
 * as the mark for the next comparison.
 */
#include "platform-bridge/SvProgressStamper.h"

#include <charconv>
#include <cstdint>

#include "Common/Settings/SvClientUserDataManager.h"
#include "platform-bridge/AdTracker.h"
#include "platform-bridge/SvUserCohortAnalysis.h"

namespace {

// 0 for a tag without digits.
std::int64_t NumberOf(std::string_view tag) {
  // A tag such as "a12_3" gives 12, as from_chars stops at the first character that is not a
  // digit. A number too large for 64 bits leaves the 0.
  std::int64_t number = 0;
  const std::size_t first = tag.find_first_of("1234567890");
  if (first != std::string_view::npos)
    std::from_chars(tag.data() + first, tag.data() + tag.size(), number);
  return number;
}

void Report(std::string_view ladder, std::string_view step) {
  SvUserCohortAnalysis::trackEvent("USER_INFO", "PROGRESS_STEP", ladder, step);
}

}  // namespace

void SvProgressStamper::StampStep(PROGRESS_STEP::Enum step) {
  SvClientUserDataManager& settings = *SvClientUserDataManager::Get();
  const std::string name = PROGRESS_STEP2StringSafe(step, "");
  if (name.empty() || !settings.data().use_user_step) return;
  // A stored name that is no known step counts as MAX_COUNT, which stops all further reports.
  if (String2PROGRESS_STEPSafe(settings.data().user_game_step, PROGRESS_STEP::MAX_COUNT) >= step)
    return;

  Report("GAME_STEP", name);
  // The first of them comes before the first picture, and the stamp is only read at the next one.
  settings.ChangeInBackground([&](SvClientUserData& data) { data.user_game_step = name; });
  // Reached only for a new step, so the ad tracker too hears of each download event once.
  if (step == PROGRESS_STEP::FILE_UPDATE_START) AdXStringEvent("data_dl_start");
  if (step == PROGRESS_STEP::FILE_UPDATE_END) AdXStringEvent("data_dl_End");
}

void SvProgressStamper::StampTutorialTriggerTag(const std::string& tag) {
  SvClientUserDataManager& settings = *SvClientUserDataManager::Get();
  if (!settings.data().use_user_step) return;
  // With 7 stored, 5 and 7 stop here and 8 goes on. A tag without digits counts as 0 and never
  // passes, since no stored number is below 0.
  if (NumberOf(settings.data().user_tutorial_step) >= NumberOf(tag)) return;

  Report("TUTORIAL_STEP", tag);
  settings.Change([&](SvClientUserData& data) { data.user_tutorial_step = tag; });
}
