// The palace's page on the lord: the lord with the legion, and the hero at the lord's side.

#include "messages/BuildingMessages.h"
#include "messages/HeroMessages.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

MsgBuildingLordinfoResponse LordInfo(Account& account) {
  MsgBuildingLordinfoResponse reply;
  reply.lord = account.lord;
  if (!account.lord.family_name.empty()) {
    reply.legion.name = account.lord.family_name;
    reply.legion.emblem1 = 2;
    reply.legion.emblem2 = 5;
    reply.legion.emblem3 = 1;
  }
  return reply;
}

void SetHeadHero(Account& account, const MsgHeroSetheadheroRequest& request) {
  const MsgHero& hero = account.Hero(request.hero_id);
  account.lord.head_hero_id = hero.id;
  account.lord.card_id = hero.card_id;
}

const Service kPalace{LordInfo, SetHeadHero};

}  // namespace
}  // namespace standins
