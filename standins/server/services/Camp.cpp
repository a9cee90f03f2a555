// A party's camp on a field or in a dungeon: calling it home. The heroes come back with their
// troops as they stand; a lent hero goes back to its own lord.

#include <algorithm>
#include <string_view>

#include "messages/LandMessages.h"
#include "standins/server/Refusal.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// Takes the party camped at `place` out of the account, and gives its heroes back.
std::vector<MsgHero> BreakCamp(Account& account, std::string_view place) {
  const auto camp = std::ranges::find_if(account.parties, [place](const MsgParty& party) {
    return party.area_name == place || party.field_id == place;
  });
  if (place.empty() || camp == account.parties.end()) throw Refusal{"No party camps there."};
  std::vector<MsgHero> recalled;
  for (const std::string& id : camp->hero_ids) {
    MsgHero& hero = account.Hero(id);
    hero.is_pioneering = false;
    recalled.push_back(hero);
  }
  std::erase_if(account.supporters, [&](const MsgHero& lent) {
    return std::ranges::find(camp->hero_ids, lent.id) != camp->hero_ids.end();
  });
  account.parties.erase(camp);
  return recalled;
}

template <typename Reply>
Reply Recalled(Account& account, std::string_view place) {
  Reply reply;
  reply.recalled_heroes = BreakCamp(account, place);
  reply.parties = account.parties;
  reply.is_set.parties = true;
  reply.lord = account.lord;
  return reply;
}

MsgLandRecallResponse Recall(Account& account, const MsgLandRecallRequest& request) {
  return Recalled<MsgLandRecallResponse>(account, request.field_id);
}

MsgLandDungeonrecallResponse DungeonRecall(Account& account,
                                           const MsgLandDungeonrecallRequest& request) {
  return Recalled<MsgLandDungeonrecallResponse>(account, request.dungeon_id);
}

const Service kCamp{Recall, DungeonRecall};

}  // namespace
}  // namespace standins
