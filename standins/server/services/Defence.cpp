// The city's defence: who guards it, with which bonus, and how a scout sees it.

#include "standins/server/services/Defence.h"

#include "messages/HeroMessages.h"
#include "messages/LegionMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/DefenceParty.h"
#include "standins/server/services/Rival.h"

namespace standins {
namespace {

// Reports a city's defence, to its own lord through DefendInfo and to a scout through ScoutLord.
// Both read the lord's own guard from the DefenceParty state by way of Defenders, while a lord of
// the enemy legion has his defence made up from his member record. Nothing here changes the
// account's state directly.
constexpr int kBonusPerWallLevel = 3;

// Keeps the order of hero_ids, which the replies send beside slot_ids. The heroes are copies of
// their current records.
std::vector<MsgHero> Defenders(Account& account) {
  std::vector<MsgHero> heroes;
  for (const std::string& id : account.State<DefenceParty>().hero_ids) {
    heroes.push_back(account.Hero(id));
  }
  return heroes;
}

MsgHeroDefendinfoResponse DefendInfo(Account& account) {
  const DefenceParty& party = account.State<DefenceParty>();
  MsgHeroDefendinfoResponse reply;
  reply.lord = account.lord;
  reply.heroes = Defenders(account);
  reply.hero_ids = party.hero_ids;
  reply.slot_ids = party.slot_ids;
  reply.hero_max = DefenceParty::kPlaces;
  // A wall of level 7 gives a bonus of 21.
  reply.defend_bonus = account.Building("WALL").level * kBonusPerWallLevel;
  return reply;
}

// A lord of the enemy legion defends with three heroes of his level.
MsgLegionScoutResponse ScoutEnemy(const MsgLegionMember& enemy) {
  MsgLegionScoutResponse reply;
  reply.name = enemy.name;
  reply.level = enemy.level;
  reply.family_name = enemy.family_name;
  // Whole-number division: level 31 has a wall of 10, level 2 has none.
  reply.wall_level = enemy.level / 3;
  reply.total_might = enemy.might;
  for (const char* card : {"WREN", "XANDER", "YARA"}) {
    MsgHero hero = MakeHero(card, enemy.level);
    // The lord's id in front keeps the same card apart between two enemy lords.
    hero.id = enemy.id + "-" + card;
    reply.heroes.push_back(std::move(hero));
  }
  reply.slot_ids = {0, 1, 3};
  // Below level 10 the full penalty applies, from level 10 on none.
  reply.capture_penalty_pct = enemy.level < 10 ? 100 : 0;
  return reply;
}

MsgLegionScoutResponse Scout(Account& account, const MsgLegionScoutRequest& request) {
  return ScoutLord(account, request.target_id);
}

const Service kDefence{DefendInfo, Scout};

}  // namespace

// Only the lord's own city, the rival's and the enemy legion's lords are on this server.
MsgLegionScoutResponse ScoutLord(Account& account, std::string_view lord_id) {
  if (const MsgOppLegionMember* enemy = FindEnemyLord(account, lord_id)) {
    return ScoutEnemy(enemy->legion_member);
  }
  MsgLegionScoutResponse reply;
  // ScoutRival fills the reply itself when the id is the rival's. Otherwise only the player's own
  // id is left to accept, and any other is refused.
  if (ScoutRival(lord_id, reply)) return reply;
  if (lord_id != account.lord.id) throw Refusal{"That lord cannot be found."};
  reply.name = account.lord.name;
  reply.level = account.lord.level;
  reply.family_name = account.lord.family_name;
  reply.wall_level = account.Building("WALL").level;
  reply.trap_level = account.Building("TRAP").level;
  reply.total_might = account.lord.might;
  reply.heroes = Defenders(account);
  reply.slot_ids = account.State<DefenceParty>().slot_ids;
  return reply;
}

}  // namespace standins
