// The development of buildings: their figures, the start of the work and its end.

#include "messages/BuildingMessages.h"
#include "messages/TaskMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

MsgBuildingInfoResponse Info(Account& account, const MsgBuildingInfoRequest& request) {
  MsgBuildingInfoResponse reply;
  // The buildings come in the order asked for, and a type asked for twice is listed twice. A
  // request that names none still brings the gold and food.
  for (const std::string& type : request.type_buildings) {
    reply.buildings.push_back(account.Building(type));
  }
  reply.resource.gold = account.lord.gold;
  reply.resource.food = account.lord.food;
  return reply;
}

MsgBuildingDevelopResponse Develop(Account& account, const MsgBuildingDevelopRequest& request) {
  MsgBuilding& building = account.Building(request.type);
  if (building.status_task != "NORMAL" || building.is_max) {
    throw Refusal{"This building cannot be developed now."};
  }
  account.Spend({.gold = building.need_gold, .food = building.need_food});
  building.status_task = "INPROGRESS";
  building.hero_id = request.hero_id;

  MsgBuildingDevelopResponse reply;
  reply.hero = account.Hero(request.hero_id);
  // The task's target is the building's type, by which FinishDevelopment finds the building again.
  reply.task = account.StartTask("DEVELOP", request.type, request.hero_id, building.need_time);
  // Copied only now, so that the reply shows the building in progress with its hero.
  reply.building = building;
  reply.lord_simple = account.lord;
  return reply;
}

// Every development is worth exactly one level.
MsgTaskDevelopResponse FinishDevelopment(Account& account, const MsgTaskDevelopRequest& request) {
  const MsgTask task = account.FinishTask(request.task_id, request.is_quick);
  MsgBuilding& building = account.Building(task.target_id);
  // Measured before the building is replaced, for its old points are gone after that. At 30 points
  // of 100 this is 70, and any points the new record starts with are added to it for the reply.
  const int points_to_level = building.dp_for_next - building.dp;
  // The whole record is replaced through the reference, so the status and hero that Develop wrote
  // go with the old one.
  building = MakeBuilding(task.target_id, building.level + 1);
  ApplyBuildingEffects(account);

  MsgTaskDevelopResponse reply;
  reply.building = building;
  reply.added_dp = points_to_level + building.dp;
  reply.hero = account.Hero(task.hero_id);
  reply.lord = account.lord;
  reply.city = account.city;
  return reply;
}

const Service kBuilding{Info, Develop, FinishDevelopment};

}  // namespace
}  // namespace standins
