// The replies that start and finish the city's work: buildings, missions, research and the prison.
#include "Common/Models/FindBy.h"
#include "Network/SvPacketAdapter.h"
#include "Network/adapter/SharedSteps.h"
#include "messages/BuildingMessages.h"
#include "messages/MissionMessages.h"
#include "messages/PrisonMessages.h"
#include "messages/ResearchMessages.h"
#include "messages/TaskMessages.h"

namespace {

// Updates the listed entry with the same _id in place, so the list keeps its order and length.
// FindBy gives null for a research that is not listed, and the update is then dropped, not
// appended. With entries 1, 2 and 3, an update for 2 changes the second and one for 9 changes
// nothing.
void UpdateResearch(const MsgResearch& research, std::vector<MsgResearch>& researches) {
  if (MsgResearch* listed = FindBy(researches, &MsgResearch::_id, research._id))
    SvPacketAdapter::ConvertPacket(research, *listed);
}

}  // namespace

void SvPacketAdapter::ConvertPacket(const MsgBuildingInfoResponse& reply) {
  for (const MsgBuilding& building : reply.buildings) ChangeBuildingModel(building);
  // A reply without the stock would otherwise show an empty treasury until the next one.
  if (reply.is_set.resource) ChangeResModel(reply.resource);
}

// The building's new state is taken over before the step shared by the replies that start a paid
// task.
void SvPacketAdapter::ConvertPacket(const MsgBuildingDevelopResponse& reply) {
  ChangeBuildingModel(reply.building);
  adapter::StartPaidTask(reply);
}

// The list is replaced, not merged, so pointers and references to its old entries must not be used
// afterwards.
void SvPacketAdapter::ConvertPacket(const MsgMissionIndexResponse& reply,
                                    std::vector<MsgMission>& missions) {
  missions = reply.missions;
}

// Unlike the paid tasks, a mission start takes over just the hero and the task, and leaves the
// lord as he was.
void SvPacketAdapter::ConvertPacket(const MsgMissionStartResponse& reply) {
  ChangeHeroModel(reply.hero);
  ChangeTaskModel(reply.task);
}

void SvPacketAdapter::ConvertPacket(const MsgResearchIndexResponse& reply,
                                    std::vector<MsgResearch>& researches) {
  researches = reply.researches;
}

void SvPacketAdapter::ConvertPacket(const MsgResearchExecResponse& reply,
                                    std::vector<MsgResearch>& researches) {
  UpdateResearch(reply.research, researches);
  adapter::StartPaidTask(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgPrisonPersuadeResponse& reply) {
  adapter::StartPaidTask(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgPrisonPersuade2Response& reply) {
  adapter::StartPaidTask(reply);
}

// The result is handed to the caller, and the lord is updated at once. No task is started here, in
// contrast to the two persuasions above.
void SvPacketAdapter::ConvertPacket(const MsgPrisonRunepersuadeResponse& reply,
                                    MsgPickResult& pick) {
  pick = reply.pick_result;
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgTaskDevelopResponse& reply) {
  ChangeBuildingModel(reply.building);
  ChangeHeroModel(reply.hero);
  adapter::UpdateLord(reply);
  // The tavern is optional in this reply. Without the check, a reply that lacks it would put a
  // default record in place of the known one.
  if (reply.is_set.tavern) ConvertPacket(reply.tavern);
  ChangeCityModel(reply.city);
}

void SvPacketAdapter::ConvertPacket(const MsgTaskMissionResponse& reply) {
  adapter::UpdateLord(reply);
  ChangeHeroModel(reply.hero);
}

// For callers that hold no research list: the finished research itself is not taken over. The
// overload below updates the list and then comes here for the hero and the lord.
void SvPacketAdapter::ConvertPacket(const MsgTaskResearchResponse& reply) {
  ChangeHeroModel(reply.hero);
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgTaskResearchResponse& reply,
                                    std::vector<MsgResearch>& researches) {
  UpdateResearch(reply.research, researches);
  ConvertPacket(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgTaskRecruitResponse& reply) {
  ChangePartyHeroModel(reply.heroes);
  adapter::UpdateLord(reply);
}

// Writes into the model that the caller passes, without looking the hero up by id as
// ChangeHeroModel does.
void SvPacketAdapter::ConvertPacket(const MsgTaskTrainResponse& reply, HeroModel& hero) {
  ConvertPacket(reply.hero, hero);
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgTaskPersuadeResponse& reply, MsgPickResult& pick) {
  // If the persuader has card 7 and the picked hero has card 7 too, the persuader's update is left
  // out here; with card 9 picked, it is applied. The lord is updated in both cases.
  pick = reply.pick_result;
  // A persuader who has won over a copy of itself grows by it, which the card scene still has to
  // show.
  if (reply.try_hero.card_id != pick.picked_hero.card_id) ChangeHeroModel(reply.try_hero);
  adapter::UpdateLord(reply);
}

// The picks replace the caller's list, so results of an earlier search do not linger.
void SvPacketAdapter::ConvertPacket(const MsgTaskSearchResponse& reply,
                                    std::vector<MsgPickResult>& picks) {
  ConvertPacket(reply.tavern_info);
  picks = reply.pick_results;
  adapter::UpdateLord(reply);
}
