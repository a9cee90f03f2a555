// The barracks' draft: three places where a hero raises troops for food, and their end.

#include <algorithm>

#include "messages/HeroMessages.h"
#include "messages/TaskMessages.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// Lets a hero raise supply in exchange for food and time, from a fixed table of drafts. Recruit
// takes the food and starts a RECRUIT task that carries the draft's id as its target. FinishDraft
// ends that task, finds the draft again through the target and adds its supply to the lord's.
struct Slot {
  const char* id;
  int supply;
  int seconds;
  int food;
};

// Each draft yields 100 supply a minute, but the longer ones are cheaper: 4 food per supply in the
// first, 3 in the last.
constexpr Slot kSlots[] = {
    {"1", 500, 5 * 60, 2000}, {"2", 1500, 15 * 60, 5000}, {"3", 4000, 40 * 60, 12000}};

const Slot& SlotOf(std::string_view id) { return Find(kSlots, &Slot::id, id, "draft"); }

MsgHeroRecruitinfoResponse Info(Account& account) {
  MsgHeroRecruitinfoResponse reply;
  reply.supply_remains = account.lord.supply_remains;
  reply.is_set.supply_remains = true;
  for (const Slot& slot : kSlots) {
    MsgRecruitSlot& offer = reply.slots.emplace_back();
    offer.slot_id = slot.id;
    offer.add_supply = slot.supply;
    offer.need_time = slot.seconds;
    offer.need_food = slot.food;
  }
  return reply;
}

MsgHeroRecruitResponse Recruit(Account& account, const MsgHeroRecruitRequest& request) {
  // One draft at a time, checked before any food is taken.
  if (std::ranges::count(account.tasks, "RECRUIT", &MsgTask::type_task) > 0) {
    throw Refusal{"A draft is under way already."};
  }
  const Slot& slot = SlotOf(request.slot_id);
  account.Spend({.food = slot.food});

  MsgHeroRecruitResponse reply;
  reply.task = account.StartTask("RECRUIT", slot.id, request.hero_id, slot.seconds);
  reply.hero = account.Hero(request.hero_id);
  reply.recruit.slot_id = slot.id;
  reply.recruit.hero_id = request.hero_id;
  reply.recruit.time = slot.seconds;
  reply.recruit.add_supply = slot.supply;
  reply.recruit.status_task = "INPROGRESS";
  reply.lord_simple = account.lord;
  return reply;
}

MsgTaskRecruitResponse FinishDraft(Account& account, const MsgTaskRecruitRequest& request) {
  const MsgTask task = account.FinishTask(request.task_id, request.is_quick);
  const Slot& slot = SlotOf(task.target_id);
  MsgLord& lord = account.lord;
  const int before = lord.supply_remains;
  // Supply stops at the lord's maximum, and the reply reports what was really added: with 9000 of
  // 10000, the third draft adds 1000, not 4000.
  lord.supply_remains = std::min(lord.supply_max, lord.supply_remains + slot.supply);

  MsgTaskRecruitResponse reply;
  reply.task_hero = account.Hero(task.hero_id);
  reply.add_supply = lord.supply_remains - before;
  reply.is_set.add_supply = true;
  reply.lord_simple = lord;
  reply.heroes = account.heroes;
  return reply;
}

const Service kBarracks{Info, Recruit, FinishDraft};

}  // namespace
}  // namespace standins
