// The lists of the hero picker: the lord's own heroes, those on loan, and another lord's.
#include "standins/server/services/HeroLists.h"

#include <algorithm>

#include "messages/HeroMessages.h"
#include "messages/LandMessages.h"
#include "messages/LegionMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Refusal.h"
#include "standins/server/Service.h"
#include "standins/server/World.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Defence.h"
#include "standins/server/services/NewWorld.h"

namespace standins {
namespace {

// The lords of the world who lend a hero, and the hero each lends.
struct Ally {
  const char* lord_id;
  const char* card_id;
  int available_in;
};

constexpr Ally kAllies[] = {
    {"lord-Maelis", "CORVIN", 0},
    {"lord-Thorne", "GARRICK", 0},
    {"lord-isolde", "HILDE", 45 * 60},
};
// A level that none of the demo account's own heroes has, so that a lent card stands out.
constexpr int kAllyHeroLevel = 36;

const MsgLegionMember& LenderOf(Account& account, const Ally& ally) {
  return account.State<World>().LordOf(ally.lord_id).lord;
}

MsgHero HeroOf(const Ally& ally, const MsgLegionMember& lender, std::string_view lord_name) {
  MsgHero hero = MakeHero(ally.card_id, kAllyHeroLevel);
  hero.id = "hero-of-" + lender.name;
  hero.lord_name = lord_name;
  return hero;
}

MsgHeroIndexResponse Index(Account& account, const MsgHeroIndexRequest& request) {
  MsgHeroIndexResponse reply;
  reply.heroes = account.heroes;
  reply.supporter_heroes = account.supporters;
  for (MsgHero& hero : reply.heroes) {
    if (std::ranges::count(account.tasks, hero.id, &MsgTask::hero_id) > 0) hero.is_locked = true;
    if (!request.type_task.empty()) hero.task_bonus_permil = hero.intel;
  }
  return reply;
}

MsgLandSupporterlistResponse Supporters(Account& account) {
  MsgLandSupporterlistResponse reply;
  for (const Ally& ally : kAllies) {
    const MsgLegionMember& lender = LenderOf(account, ally);
    MsgSupporter& supporter = reply.supporters.emplace_back();
    supporter.lord_id = lender.id;
    supporter.lord_level = lender.level;
    supporter.available_in = ally.available_in;
    supporter.hero = HeroOf(ally, lender, lender.name);
  }
  return reply;
}

// A lord of the rankings defends with his head hero and two more of his level.
std::vector<MsgHero> DefendersOf(const MsgLegionMember& lord) {
  std::vector<std::string> cards = {lord.head_hero.card_id};
  for (const char* card : {"WREN", "XANDER", "YARA"}) {
    if (cards.size() < 3 && card != cards.front()) cards.emplace_back(card);
  }
  std::vector<MsgHero> heroes;
  for (const std::string& card : cards) {
    MsgHero& hero = heroes.emplace_back(MakeHero(card, lord.level));
    hero.id = lord.id + "-" + card;
  }
  return heroes;
}

// A lord of the new world shows the heroes who hold his castle, the player and the enemy's lords
// those who defend them, another lord of the rankings his own, each under his name and level as
// the rankings have them. There is nobody else to look at.
MsgLegionCheckResponse Check(Account& account, const MsgLegionCheckRequest& request) {
  MsgLegionCheckResponse reply;
  reply.lord_simple.id = request.target_id;
  if (const auto place = FindNewWorldLord(account, request.target_id)) {
    reply.lord_simple.name = place->lord.name;
    reply.lord_simple.level = place->lord.level;
    reply.heroes = NewWorldGarrison(place->castle);
    return reply;
  }
  if (request.target_id == account.lord.id || FindEnemyLord(account, request.target_id)) {
    const MsgLegionScoutResponse scout = ScoutLord(account, request.target_id);
    reply.lord_simple.name = scout.name;
    reply.lord_simple.level = scout.level;
    reply.heroes = scout.heroes;
    return reply;
  }
  const MsgLegionMember lord = RankedLord(account, request.target_id);
  reply.lord_simple.name = lord.name;
  reply.lord_simple.level = lord.level;
  reply.heroes = DefendersOf(lord);
  return reply;
}

const Service kHeroLists{Index, Supporters, Check};

}  // namespace

MsgHero LentHero(Account& account, std::string_view lord_id) {
  const auto ally = std::ranges::find(kAllies, lord_id, &Ally::lord_id);
  if (ally == std::end(kAllies)) throw Refusal{"That lord lends no hero."};
  if (ally->available_in > 0) throw Refusal{"That lord's hero is still away."};
  const MsgLegionMember& lender = LenderOf(account, *ally);
  return HeroOf(*ally, lender, lender.name);
}

}  // namespace standins
