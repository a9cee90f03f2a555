// The assembly's missions: a board that is drawn anew every hour, one hero on one mission at a
// time, and the rewards it brings back.

#include <algorithm>

#include "messages/MissionMessages.h"
#include "messages/TaskMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// The board turns on whole multiples of this by the account's clock, not an hour after it was
// first opened: 600 seconds past a turn, 3000 remain.
constexpr int kBoardSeconds = 60 * 60;

struct Errand {
  // Stored as the target of the running task, which is how FinishMission finds the errand again.
  // It must therefore be unique in the table.
  const char* id;
  const char* title;
  int need_level;
  const char* stat;
  int stat_value;
  int seconds;
  int gold;
  int food;
  int reward_pct;
  // An item type of the catalogue, since MakeMission passes it to MakeReward as the id.
  const char* item;
};

constexpr Errand kErrands[] = {
    {"01", "Escort the grain carts", 1, "POW", 40, 10 * 60, 3000, 4000, 30, "FOOD_CRATE"},
    {"02", "Map the northern pass", 3, "INT", 60, 20 * 60, 5000, 2000, 20, "EXP_TOME"},
    {"03", "Drill the militia", 4, "LDS", 80, 30 * 60, 4000, 6000, 15, "CLASS_SEAL"},
    {"04", "Hunt the marsh wyrm", 9, "POW", 150, 60 * 60, 12000, 8000, 10, "POW_ELIXIR"},
};

MsgMission MakeMission(const Errand& errand) {
  MsgMission mission;
  mission.id = errand.id;
  mission.title = errand.title;
  mission.need_level = errand.need_level;
  mission.type_stat = errand.stat;
  mission.need_stat_val = errand.stat_value;
  mission.need_time = errand.seconds;
  mission.reward_gold = errand.gold;
  mission.reward_food = errand.food;
  mission.reward_pct = errand.reward_pct;
  mission.reward = MakeReward("ITEM", 1, errand.item);
  return mission;
}

// Gives null when no mission is there. The pointer leads into the account's own list of tasks, so
// use it before a task is started or finished.
const MsgTask* RunningMission(Account& account) {
  const auto task = std::ranges::find(account.tasks, "MISSION", &MsgTask::type_task);
  return task == account.tasks.end() ? nullptr : &*task;
}

MsgMissionIndexResponse Index(Account& account) {
  MsgMissionIndexResponse reply;
  for (const Errand& errand : kErrands) reply.missions.push_back(MakeMission(errand));
  // Never 0: the board is asked for again when it runs out.
  reply.remain_time = static_cast<int>(kBoardSeconds - account.now % kBoardSeconds);
  if (const MsgTask* task = RunningMission(account)) {
    // A mission whose time is up stays among the tasks until its rewards are fetched, so it is
    // reported as finished and not as ready.
    reply.status_mission = task->due_to > 0 ? "STARTED" : "FINISHED";
    reply.hero_id = task->hero_id;
  } else {
    reply.status_mission = "READY";
  }
  return reply;
}

MsgMissionStartResponse Start(Account& account, const MsgMissionStartRequest& request) {
  // A finished mission that has not been collected refuses a new one as well, since it is still in
  // the list.
  if (RunningMission(account)) throw Refusal{"A mission is under way already."};
  const Errand& errand = Find(kErrands, &Errand::id, request.mission_id, "mission");
  MsgMissionStartResponse reply;
  reply.task = account.StartTask("MISSION", errand.id, request.hero_id, errand.seconds);
  // Read after the task has started, so that the reply shows the hero as that step left him.
  reply.hero = account.Hero(request.hero_id);
  return reply;
}

// Pays the reward and returns the line that reports it, so each call gives once more; call it once
// per reward.
MsgRewardGain Gain(Account& account, const MsgReward& reward) {
  MsgRewardGain gain;
  gain.type_reward = reward.type_reward;
  gain.amount = reward.value;
  gain.reward_id = reward.id;
  gain.reward_name = reward.name;
  account.Give(reward);
  return gain;
}

MsgTaskMissionResponse FinishMission(Account& account, const MsgTaskMissionRequest& request) {
  // Comes first, so a task that cannot be finished pays nothing. The result is kept by value, and
  // its target and hero are used below instead of anything the request says.
  const MsgTask task = account.FinishTask(request.task_id, request.is_quick);
  const MsgMission mission = MakeMission(Find(kErrands, &Errand::id, task.target_id, "mission"));

  MsgTaskMissionResponse reply;
  reply.reward_gold = mission.reward_gold;
  reply.reward_food = mission.reward_food;
  // Errand 01 yields three lines: 3,000 gold, 4,000 food and one Food Crate, in that order.
  reply.reward_gains.push_back(Gain(account, MakeReward("GOLD", mission.reward_gold)));
  reply.reward_gains.push_back(Gain(account, MakeReward("FOOD", mission.reward_food)));
  reply.reward_gains.push_back(Gain(account, mission.reward));
  // The hero and the lord are read after the three gains, so the reply carries what the lord owns
  // now.
  reply.hero = account.Hero(task.hero_id);
  reply.lord_simple = account.lord;
  for (const Errand& errand : kErrands) reply.missions.push_back(MakeMission(errand));
  return reply;
}

const Service kAssembly{Index, Start, FinishMission};

}  // namespace
}  // namespace standins
