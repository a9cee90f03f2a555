// A party's camp on a field or in a dungeon: calling it home. The heroes come back with their
// troops as they stand; a lent hero goes back to its own lord.

#include <algorithm>
#include <string_view>

#include "messages/LandMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Refusal.h"
#include "standins/server/Service.h"
#include "standins/server/services/Dungeon.h"

namespace standins {
namespace {

// Takes the party camped at `place` out of the account, and gives its heroes back.
std::vector<MsgHero> BreakCamp(Account& account, std::string_view place) {
  const auto camp = std::ranges::find_if(account.parties, [place](const MsgParty& party) {
    return party.area_name == place || party.field_id == place;
  });
  if (place.empty() || camp == account.parties.end()) throw Refusal{"No party camps there."};
  const std::vector<std::string> ids = camp->hero_ids;
  account.BreakCamp(camp);
  std::vector<MsgHero> recalled;
  for (const std::string& id : ids) {
    MsgHero& hero = account.Hero(id);
    hero.is_pioneering = false;
    recalled.push_back(hero);
  }
  std::erase_if(account.supporters,
                [&](const MsgHero& lent) { return std::ranges::find(ids, lent.id) != ids.end(); });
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

// The floor's rewards, which the camp window and the dungeon's name plate show, come home with the
// party.
MsgLandDungeonrecallResponse DungeonRecall(Account& account,
                                           const MsgLandDungeonrecallRequest& request) {
  const std::vector<MsgDungeon>& dungeons = account.State<DungeonHalls>().dungeons;
  const auto dungeon = std::ranges::find(dungeons, request.dungeon_id, &MsgDungeon::dungeon_id);
  const std::vector<MsgReward> rewards =
      dungeon == dungeons.end() ? std::vector<MsgReward>{} : dungeon->resource_rewards;
  auto reply = Recalled<MsgLandDungeonrecallResponse>(account, request.dungeon_id);
  for (const MsgReward& reward : rewards) account.Give(reward);
  reply.resource_rewards = rewards;
  reply.lord = account.lord;
  return reply;
}

const Service kCamp{Recall, DungeonRecall};

}  // namespace
}  // namespace standins
