// Quests. Their progress is canned: some are completed from the start, and none advances.
#include <algorithm>

#include "messages/QuestMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// Keeps three lists of ready-made quests for an account, shows them, pays out the completed ones
// and lets the story add one more. MakeQuest settles whether a quest is completed when it is
// built, so a quest leaves its list by being claimed, not by advancing. Complete and AddFromStory
// change the lists and then call UpdateAlerts, which keeps the lord's alert flags in step; a new
// way of changing a list needs the same call.
constexpr int kHour = 60 * 60;
constexpr int kDay = 24 * kHour;

// Filled by position in the tables below, so a field added in the middle would shift the values
// after it. The daily quests pass an empty desc just to reach icon and level. The strings are
// borrowed and must outlive the MakeQuest call.
struct QuestData {
  const char* id;
  const char* title;
  const char* detail;
  int done;
  int goal;
  MsgReward reward;
  const char* desc = "";
  const char* icon = "";
  int level = 0;
};

MsgQuest MakeQuest(const QuestData& data) {
  MsgQuest quest;
  quest.quest_id = data.id;
  quest.title = data.title;
  quest.quest_detail = data.detail;
  quest.acquired_val = data.done;
  quest.dest_val_str = std::to_string(data.goal);
  // 20 of 20 is completed, 31 of 50 is not. Changing acquired_val later would leave this flag as
  // it was.
  quest.is_completed = data.done >= data.goal;
  quest.reward = data.reward;
  quest.desc = data.desc;
  quest.icon_id = data.icon;
  quest.level = data.level;
  return quest;
}

struct Quests {
  std::vector<MsgQuest> achievements = {
      MakeQuest({"CONQUEROR", "Conqueror", "Win battles against lords", 31, 50,
                 MakeReward("RUNE", 100), "Let every border know your banner."}),
      MakeQuest({"MASTER_BUILDER", "Master Builder", "Develop buildings", 20, 20,
                 MakeReward("GOLD", 20000), "Stone by stone a town becomes a city."}),
      MakeQuest({"FULL_TABLE", "A Full Table", "Gather heroes", 32, 40,
                 MakeReward("ITEM", 3, "EXP_TOME"), "There is always room for one more."}),
      MakeQuest({"RENOWN", "Renown", "Reach lord level", 24, 30, MakeReward("FOOD", 50000),
                 "The bards have begun to learn your name."}),
  };
  std::vector<MsgQuest> daily = {
      MakeQuest({"DAILY_BUILD", "Foreman", "Finish developments", 1, 3, MakeReward("GOLD", 3000),
                 "", "BUILD", 2}),
      MakeQuest({"DAILY_LOGIN", "Morning Audience", "Visit your city", 1, 1, MakeReward("RUNE", 5),
                 "", "LOGIN"}),
      MakeQuest({"DAILY_BATTLE", "Patrol", "Fight battles", 2, 5, MakeReward("FOOD", 3000), "",
                 "BATTLE", 1}),
      MakeQuest({"DAILY_RECRUIT", "A Round for All", "Search the tavern", 0, 1,
                 MakeReward("ITEM", 1, "AP_POTION"), "", "RECRUIT"}),
  };
  std::vector<MsgQuest> events = {
      MakeQuest({"HARVEST", "Harvest Festival", "Collect income", 6, 12, MakeReward("RUNE", 80),
                 "The barns must be full before the first frost. Every cart counts."}),
  };
  std::vector<std::string> triggered;  // Ids that the story has asked for, claimed or not.
};

void UpdateAlerts(Account& account) {
  const Quests& quests = account.State<Quests>();
  const auto any_completed = [](auto& list) {
    return std::ranges::any_of(list, &MsgQuest::is_completed);
  };
  MsgAlert& alert = account.lord.alert;
  // Each flag is worked out afresh from its list, so claiming a list's last completed quest puts
  // its flag out.
  alert.has_completed_quest = any_completed(quests.achievements);
  alert.has_completed_daily_fixed_quest = any_completed(quests.daily);
  alert.has_completed_event_quest = any_completed(quests.events);
}

MsgQuestListResponse List(Account& account) {
  const Quests& quests = account.State<Quests>();
  // Cleared before the lord is copied, so this reply already shows it off.
  account.lord.alert.has_event_quest = false;
  // Seconds into the current day: at 30,000 the daily quests began 30,000 seconds ago and expire
  // in 56,400.
  const int today = static_cast<int>(account.now % kDay);

  MsgQuestListResponse reply;
  reply.lord = account.lord;
  reply.quests = quests.achievements;
  reply.daily_fixed_quests = quests.daily;
  reply.daily_fixed_started_ago = today;
  reply.daily_fixed_expires_in = kDay - today;
  reply.events = quests.events;
  for (MsgQuest& event : reply.events) {
    // Both ends are counted from the start of today, so the event spans four days and its window
    // moves on with each new day. At 30,000 seconds it is 116,400 old and has 229,200 left.
    event.created_ago = kDay + today;
    event.expires_in = 3 * kDay - today;
  }
  return reply;
}

MsgQuestCompleteResponse Complete(Account& account, const MsgQuestCompleteRequest& request) {
  Quests& quests = account.State<Quests>();
  for (std::vector<MsgQuest>* list : {&quests.achievements, &quests.daily, &quests.events}) {
    const auto quest = std::ranges::find(*list, request.quest_id, &MsgQuest::quest_id);
    // A quest that is found but not completed is passed over like an unknown id; if no later list
    // has it completed, the request ends in the Refusal.
    if (quest == list->end() || !quest->is_completed) continue;
    // Given before the erase, which invalidates the iterator that the reward is read through. Once
    // erased, the quest cannot be claimed again.
    account.Give(quest->reward);
    list->erase(quest);
    UpdateAlerts(account);

    MsgQuestCompleteResponse reply;
    reply.quests = *list;
    reply.lord = account.lord;
    return reply;
  }
  throw Refusal{"That quest is not completed."};
}

// Whatever its id, the quest is the tutorial's, and already completed.
MsgQuestTriggerResponse AddFromStory(Account& account, const MsgQuestTriggerRequest& request) {
  Quests& quests = account.State<Quests>();
  // The id stays in triggered after its quest is claimed and erased, so a repeated trigger adds no
  // second reward and just gets the current list.
  if (std::ranges::count(quests.triggered, request.quest_id) == 0) {
    quests.triggered.push_back(request.quest_id);
    quests.achievements.insert(
        quests.achievements.begin(),
        MakeQuest({request.quest_id.c_str(), "First Steps", "Take up your rule", 1, 1,
                   MakeReward("RUNE", 20), "Every long reign has had a first day."}));
    UpdateAlerts(account);
  }
  MsgQuestTriggerResponse reply;
  reply.quests = quests.achievements;
  return reply;
}

const Service kQuest{List, Complete, AddFromStory};
const DemoSeed kQuestAlerts{UpdateAlerts};

}  // namespace
}  // namespace standins
