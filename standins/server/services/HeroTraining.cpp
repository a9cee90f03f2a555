// Training a hero: the experience that each of its remaining levels takes, and what each other
// hero would bring to it. Selling heroes for friend points.
#include <algorithm>

#include "messages/HeroMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// Only informs: neither the hero nor the possible victims are changed.
MsgHeroTraininfoResponse TrainInfo(Account& account, const MsgHeroTraininfoRequest& request) {
  const MsgHero& hero = account.Hero(request.hero_id);
  MsgHeroTraininfoResponse reply;
  // The top level is included, so a hero at level 8 of 10 gets rows for 8, 9 and 10, and one at
  // the top gets a single row.
  for (int level = hero.level; level <= hero.level_max; ++level) {
    MsgExpTable& row = reply.exp_table.emplace_back();
    row.level = level;
    // A throwaway hero is made at each level just to read the experience that the catalogue asks
    // there.
    row.need_exp = MakeHero(hero.card_id, level).exp_max;
  }
  for (const MsgHero& other : account.heroes) {
    if (other.id == hero.id || other.is_protected) continue;
    MsgVictim& victim = reply.victims.emplace_back();
    victim.id = other.id;
    // A hero of level 10 brings 400 experience, costs 1500 food and adds 50 permil, which is 5
    // percent.
    victim.add_exp = 40 * other.level;
    victim.need_food = 150 * other.level;
    victim.advance_permil = 5 * other.level;
  }
  reply.need_time = 600;
  return reply;
}

// A hero of level 12 fetches 10 + 5 * 12 = 70 points.
int PriceOf(const MsgHero& hero) { return 10 + 5 * hero.level; }

// Shared by the price list and the sale, so both follow the same rule.
bool Sellable(const Account& account, const MsgHero& hero) {
  return !hero.is_protected && !hero.is_locked && hero.status_hero != "AGONY" &&
         std::ranges::count(account.tasks, hero.id, &MsgTask::hero_id) == 0;
}

MsgHeroSellinfoResponse SellInfo(Account& account) {
  MsgHeroSellinfoResponse reply;
  for (const MsgHero& hero : account.heroes) {
    if (!Sellable(account, hero)) continue;
    MsgPrice& price = reply.prices.emplace_back();
    price.hero_id = hero.id;
    price.price = PriceOf(hero);
  }
  return reply;
}

// Not the last hero, nor one at work, protected or in agony.
MsgHeroSell2Response Sell(Account& account, const MsgHeroSell2Request& request) {
  if (request.ingredients.empty()) throw Refusal{"Nobody is sold."};
  // Selling as many heroes as the lord has is refused too, so at least one stays.
  if (request.ingredients.size() >= account.heroes.size()) throw Refusal{"Keep one hero."};
  int points = 0;
  // The first pass only checks and adds up, so a refusal at the last hero leaves the others
  // unsold. Prices must be summed here, while the heroes still exist.
  for (const std::string& id : request.ingredients) {
    const MsgHero& hero = account.Hero(id);
    if (!Sellable(account, hero)) throw Refusal{hero.name + " cannot be sold."};
    points += PriceOf(hero);
  }
  for (const std::string& id : request.ingredients) {
    std::erase_if(account.heroes, [&](const MsgHero& hero) { return hero.id == id; });
  }
  account.lord.sarvoth_point += points;
  MsgHeroSell2Response reply;
  reply.add_qp = points;
  reply.lord_simple = account.lord;
  return reply;
}

const Service kHeroTraining{TrainInfo, SellInfo, Sell};

}  // namespace
}  // namespace standins
