// The laboratory's researches: each has five levels, and each level costs more and takes longer.

#include <fmt/format.h>

#include <algorithm>

#include "messages/ResearchMessages.h"
#include "messages/TaskMessages.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// Lists the researches of one kind, starts one as a task of the account, and raises its level when
// that task is finished. The laboratory stores each research as MakeResearch builds it, without
// any trace of a task. Shown lays the task's state over a copy whenever a research goes into a
// reply or is checked before a start. A start therefore changes the account's resources and tasks,
// and the stored research changes when FinishResearch rebuilds it.
constexpr int kTopLevel = 5;

struct ResearchData {
  const char* id;
  const char* kind;
  const char* name;
  const char* effect;
  // The level an account starts with; afterwards the level in Laboratory counts.
  int level;
  int need_level;  // Of the laboratory, for the first level.
};

constexpr ResearchData kResearches[] = {
    {"SHARP_BLADES", "BATTLE", "Sharp Blades", "Attack of all troops +{}%", 2, 1},
    {"THICK_HIDES", "BATTLE", "Thick Hides", "Defence of all troops +{}%", 0, 2},
    {"WAR_DRUMS", "BATTLE", "War Drums", "Morale lasts {}% longer", 5, 1},
    {"SIEGE_CRAFT", "BATTLE", "Siege Craft", "Damage to walls +{}%", 0, 9},
    {"CROP_ROTATION", "PRODUCTION", "Crop Rotation", "Food production +{}%", 1, 1},
    {"MINTING", "PRODUCTION", "Minting", "Gold production +{}%", 0, 3},
    {"GRANARIES", "PRODUCTION", "Granaries", "Food storage +{}%", 0, 12},
};

// Execute starts the task under this type and Shown looks for it by the same string, so both must
// build it here.
std::string TaskType(std::string_view kind) { return fmt::format("RESEARCH_{}", kind); }

// Costs, time and need_level are those of the next level, while effect is that of the level
// reached. SHARP_BLADES at level 2 has effect 4, promises 6% in its desc, and asks for laboratory
// level 3, 12,000 gold, 7,500 food and 2,700 seconds.
MsgResearch MakeResearch(const ResearchData& data, int level) {
  MsgResearch research;
  research._id = data.id;
  research.type_research = data.kind;
  research.name = data.name;
  research.level = level;
  research.is_max = level >= kTopLevel;
  research.effect = 2 * level;
  // The pattern comes from the table at run time, hence fmt::runtime; a malformed one throws here
  // instead of failing to compile.
  research.desc = fmt::format(fmt::runtime(data.effect), research.effect + 2);
  research.need_level = data.need_level + level;
  research.need_gold = 4000 * (level + 1);
  research.need_food = 2500 * (level + 1);
  research.need_time = 15 * 60 * (level + 1);
  research.status_task = "NORMAL";
  return research;
}

struct Laboratory {
  std::vector<MsgResearch> researches = [] {
    std::vector<MsgResearch> all;
    for (const ResearchData& data : kResearches) all.push_back(MakeResearch(data, data.level));
    return all;
  }();
};

MsgResearch& Stored(Account& account, std::string_view id) {
  return Find(account.State<Laboratory>().researches, &MsgResearch::_id, id, "research");
}

// As the lord sees it: whether it runs, and whether the laboratory is grown enough for it.
MsgResearch Shown(Account& account, const MsgResearch& stored) {
  // A copy, so that the task's status, hero and time never get into the laboratory's record.
  MsgResearch research = stored;
  const auto task = std::ranges::find_if(account.tasks, [&](const MsgTask& each) {
    return each.type_task == TaskType(research.type_research) && each.target_id == research._id;
  });
  if (task != account.tasks.end()) {
    // A task with time left is running; at 0 or below it waits to be finished.
    research.status_task = task->due_to > 0 ? "INPROGRESS" : "CANCOMPLETE";
    research.hero_id = task->hero_id;
    research.time = task->due_to;
  }
  // Worked out after the status, on which it depends: a research with a task cannot be started
  // again.
  research.can_research =
      research.status_task == "NORMAL" && account.Building("LAB").level >= research.need_level;
  return research;
}

MsgResearchIndexResponse Index(Account& account, const MsgResearchIndexRequest& request) {
  MsgResearchIndexResponse reply;
  for (const MsgResearch& research : account.State<Laboratory>().researches) {
    if (research.type_research == request.type_research) {
      reply.researches.push_back(Shown(account, research));
    }
  }
  return reply;
}

MsgResearchExecResponse Execute(Account& account, const MsgResearchExecRequest& request) {
  // Both refusals come before Spend, so a start refused by them costs nothing.
  const MsgResearch research = Shown(account, Stored(account, request.research_id));
  if (research.status_task != "NORMAL") throw Refusal{"This research cannot be started now."};
  if (account.Building("LAB").level < research.need_level) {
    throw Refusal{"The laboratory is not developed enough."};
  }
  account.Spend({.gold = research.need_gold, .food = research.need_food});

  MsgResearchExecResponse reply;
  reply.task = account.StartTask(TaskType(research.type_research), research._id, request.hero_id,
                                 research.need_time);
  // Shown again after StartTask, so that the reply finds the new task and carries its status, hero
  // and time.
  reply.research = Shown(account, research);
  reply.hero = account.Hero(request.hero_id);
  reply.lord_simple = account.lord;
  return reply;
}

MsgTaskResearchResponse FinishResearch(Account& account, const MsgTaskResearchRequest& request) {
  const MsgTask task = account.FinishTask(request.task_id, request.is_quick);
  MsgResearch& stored = Stored(account, task.target_id);
  const ResearchData& data = Find(kResearches, &ResearchData::id, stored._id, "research");
  // Rebuilt from the table and not patched, so every figure that follows from the level moves with
  // it. MINTING going from 0 to 1 gets effect 2, need_level 4 and a next cost of 8,000 gold.
  stored = MakeResearch(data, stored.level + 1);

  MsgTaskResearchResponse reply;
  reply.research = Shown(account, stored);
  reply.hero = account.Hero(task.hero_id);
  reply.lord_simple = account.lord;
  return reply;
}

const Service kResearch{Index, Execute, FinishResearch};

}  // namespace
}  // namespace standins
