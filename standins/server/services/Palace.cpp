// The palace's page on the lord: the lord with his legion, and the hero at the lord's side.

#include "messages/BuildingMessages.h"
#include "messages/HeroMessages.h"
#include "standins/server/Service.h"
#include "standins/server/services/Battlefield.h"

namespace standins {
namespace {

// The lord at his place among the lords, and his legion as its own page shows it.
MsgBuildingLordinfoResponse LordInfo(Account& account) {
  Battlefield& field = account.State<Battlefield>();
  field.Tally(account);
  MsgBuildingLordinfoResponse reply;
  reply.lord = account.lord;
  if (!account.lord.family_name.empty()) reply.legion = field.own;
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
