// The replies of the hero service.
#include "Network/SvPacketAdapter.h"
#include "Network/adapter/SharedSteps.h"
#include "messages/HeroMessages.h"

void SvPacketAdapter::ConvertPacket(const MsgHeroIndexResponse& reply, bool clear) {
  // The deletion has to come before the update, or it would remove the heroes just received. With
  // `clear` false the reply is merged into the heroes already held, as a further part of a list
  // needs.
  if (clear) Game().DelAllHero();
  adapter::UpdateOwnedHeroes(reply.heroes);
}

void SvPacketAdapter::ConvertPacket(const MsgHeroDefendinfoResponse& reply) {
  adapter::UpdateOwnedHeroes(reply.heroes);
}

void SvPacketAdapter::ConvertPacket(const MsgHeroTraitpointResponse& reply) {
  ChangeHeroModel(reply.hero);
}

void SvPacketAdapter::ConvertPacket(const MsgHeroOpentraitResponse& reply) {
  ChangeHeroModel(reply.hero);
}

// Both the hero and the lord are taken over, whereas the two trait replies above change the hero
// alone.
void SvPacketAdapter::ConvertPacket(const MsgHeroTraitResponse& reply) {
  ChangeHeroModel(reply.hero);
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgHeroRecoverResponse& reply) {
  ChangeHeroModel(reply.hero);
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgHeroSearchResponse& reply) {
  // The search is stored before the task that belongs to it is started.
  ConvertPacket(reply.search);
  adapter::StartPaidTask(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgHeroRecruitResponse& reply) {
  adapter::StartPaidTask(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgHeroTrainResponse& reply) {
  adapter::StartPaidTask(reply);
}

// The picked heroes are handed to the caller but not entered among the game's heroes here.
void SvPacketAdapter::ConvertPacket(const MsgHeroPickResponse& reply,
                                    std::vector<MsgPickResult>& picks) {
  picks = reply.pick_results;
  adapter::UpdateLord(reply);
}

void SvPacketAdapter::ConvertPacket(const MsgHeroRecruitinfoResponse& reply,
                                    std::vector<MsgRecruitSlot>& slots) {
  slots = reply.slots;
}
