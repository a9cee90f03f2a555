// The story's progress: chapters, saved marks, and what the tutorial unlocks.
// The chapters are those of the pack's episode "tutorial".
#include <algorithm>
#include <utility>

#include "messages/TriggerMessages.h"
#include "standins/server/BattleReports.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"
#include "standins/server/Tutorial.h"

namespace standins {
namespace {

// Holds the tutorial episode in the account and answers the requests that move it on.
// BeginTutorial adds the episode with its chapters and locks a building and a button; the handlers
// then look up the episode and chapter by the ids in the request and change them in place. Rewards
// are worked out from the chapter's id each time, shown on opening and indexing, and paid only
// when a chapter is closed as completed. Once the last chapter is closed, IsInTutorial turns
// false.
constexpr char kTutorial[] = "tutorial";
constexpr int kQuestButton = 2;

MsgEpisode& Episode(Account& account, std::string_view id) {
  return Find(account.episodes, &MsgEpisode::id, id, "episode");
}

MsgChapter& Chapter(Account& account, const auto& request) {
  return Find(Episode(account, request.episode_id).chapters, &MsgChapter::id, request.chapter_id,
              "chapter");
}

// A replay's reply carries no lord, so the raid's pillage is paid with its chapter, where the
// chapter window names it and the reply brings the new purse.
std::vector<MsgReward> RaidRewards(const Account& account) {
  int gold = 0;
  int food = 0;
  for (const MsgBattlePillageInfo& loot :
       CannedReport(account, reports::kTutorialRaid).battle_pillage_infos) {
    gold += loot.gold;
    food += loot.food;
  }
  // The runes are a fixed 30 and do not depend on the loot. With no pillage entries the gold and
  // food rewards are still listed, with an amount of 0.
  return {MakeReward("GOLD", gold), MakeReward("FOOD", food), MakeReward("RUNE", 30)};
}

// OpenChapter, IndexChapter and CloseChapter all take their amounts from here, so what is shown
// and what is paid follow the same rule. An id without a line of its own, such as "quest", gets
// the last set.
std::vector<MsgReward> RewardsOf(const Account& account, const MsgChapter& chapter) {
  if (chapter.id == "warehouse") return {MakeReward("GOLD", 5000), MakeReward("FOOD", 3000)};
  if (chapter.id == "battle") return RaidRewards(account);
  return {MakeReward("GOLD", 10000), MakeReward("FOOD", 10000), MakeReward("RUNE", 50)};
}

MsgTriggerOpenchapterResponse OpenChapter(Account& account,
                                          const MsgTriggerOpenchapterRequest& request) {
  MsgChapter& chapter = Chapter(account, request);
  chapter.is_opened = true;
  MsgTriggerOpenchapterResponse reply;
  reply.rewards = RewardsOf(account, chapter);
  return reply;
}

MsgTriggerIndexchapterResponse IndexChapter(Account& account,
                                            const MsgTriggerIndexchapterRequest& request) {
  MsgTriggerIndexchapterResponse reply;
  reply.rewards = RewardsOf(account, Chapter(account, request));
  return reply;
}

MsgTriggerClosechapterResponse CloseChapter(Account& account,
                                            const MsgTriggerClosechapterRequest& request) {
  MsgChapter& chapter = Chapter(account, request);
  // The exchange sets the flag and returns its old value, so a second close is refused before any
  // reward is paid again. A chapter closed as not completed is over too, without a reward.
  if (std::exchange(chapter.is_closed, true)) throw Refusal{"That chapter is over."};
  chapter.is_completed = request.is_completed;
  if (chapter.is_completed) {
    for (const MsgReward& reward : RewardsOf(account, chapter)) account.Give(reward);
  }
  // The saved marks belong to the episode, not to one chapter, so closing any chapter empties them
  // for the next.
  Episode(account, request.episode_id).save_data.clear();

  MsgTriggerClosechapterResponse reply;
  // Copied after the rewards are given, so that the reply has the lord as they leave him.
  reply.lord_simple = account.lord;
  return reply;
}

void SetSave(Account& account, const MsgTriggerSetsaveRequest& request) {
  Episode(account, request.episode_id).save_data = request.save_data;
}

void UnlockBuilding(Account& account, const MsgTriggerUnlockbuildingRequest& request) {
  for (const std::string& type : request.type_buildings) account.Building(type).is_locked = false;
}

void UnlockButton(Account& account, const MsgTriggerUnlockbuttonRequest& request) {
  // The index counts from 0: with three buttons, 2 is accepted while 3 and -1 are refused.
  // std::ssize keeps the comparison between signed numbers.
  if (request.button_idx < 0 || request.button_idx >= std::ssize(account.lord.buttons)) {
    throw Refusal{"There is no such button."};
  }
  account.lord.buttons[request.button_idx].is_locked = false;
}

const Service kTrigger{OpenChapter, IndexChapter,   CloseChapter,
                       SetSave,     UnlockBuilding, UnlockButton};

}  // namespace

// Appends without looking for an existing tutorial, so it is meant to run once for an account. The
// warehouse and at least three buttons must exist by then, as the index is not checked here.
void BeginTutorial(Account& account) {
  MsgEpisode& episode = account.episodes.emplace_back();
  episode.id = kTutorial;
  for (const char* id : {"warehouse", "battle", "quest"}) episode.chapters.emplace_back().id = id;
  account.Building("WAREHOUSE").is_locked = true;
  account.lord.buttons[kQuestButton].is_locked = true;
}

bool IsInTutorial(const Account& account) {
  // An episode without chapters counts as finished, since all_of holds for an empty list, and an
  // account without the tutorial episode is not in it. Chapters closed without being completed
  // count as closed.
  return std::ranges::any_of(account.episodes, [](const MsgEpisode& episode) {
    return episode.id == kTutorial &&
           !std::ranges::all_of(episode.chapters, &MsgChapter::is_closed);
  });
}

}  // namespace standins
