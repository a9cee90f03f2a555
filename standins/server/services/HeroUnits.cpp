// Moving a hero's unit up and down its tree. An upgrade always succeeds, with the best roll.
#include <algorithm>

#include "messages/HeroMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

constexpr char kClassItem[] = "CLASS_SEAL";
constexpr char kBook[] = "UNIT_BOOK";

// Units name only their successors, so each step, up or down, is judged by this list.
bool LeadsTo(const MsgUnit& unit, std::string_view id) {
  return std::ranges::count(unit.next_unit_ids, id) > 0;
}

// Null for a unit of the first tier.
const MsgUnit* UnitBefore(const MsgUnit& unit) {
  // With no link backwards, the whole table is searched for the first unit that leads to this one.
  const auto before = std::ranges::find_if(
      Units(), [&](const MsgUnit& each) { return LeadsTo(each, unit.unit_id); });
  return before == Units().end() ? nullptr : &*before;
}

MsgHeroUnitupgradeinfoResponse Info(Account& account,
                                    const MsgHeroUnitupgradeinfoRequest& request) {
  MsgHeroUnitupgradeinfoResponse reply;
  reply.hero_unit.unit = UnitOf(account.Hero(request.hero_id).unit_id);
  for (const std::string& id : reply.hero_unit.unit.next_unit_ids) {
    reply.hero_unit.next_units.push_back(UnitOf(id));
  }
  reply.have_item_count = account.Item(kClassItem).count;
  reply.have_book_count = account.Item(kBook).count;
  return reply;
}

MsgHeroUnitupgradeResponse Upgrade(Account& account, const MsgHeroUnitupgradeRequest& request) {
  MsgHero& hero = account.Hero(request.hero_id);
  // Only a direct successor of the present unit is accepted, so no tier can be skipped. The test
  // comes before any payment.
  if (!LeadsTo(UnitOf(hero.unit_id), request.unit_id)) throw Refusal{"That is not the next step."};
  const MsgUnit& next = UnitOf(request.unit_id);
  account.Spend({.gold = next.need_gold, .food = next.need_food});
  account.SpendItem(kClassItem, next.need_item_count);
  // The book adds to the cost alone; the outcome below is the same without it.
  if (request.use_book) account.SpendItem(kBook, next.need_book_count);
  hero.unit_id = next.unit_id;

  MsgHeroUnitupgradeResponse reply;
  reply.is_success = reply.is_atk_max = reply.is_hp_max = true;
  reply.unit = next;
  // The best roll is added to the reply's copy, not to the catalogue. The hero keeps only the
  // unit's id, so the bonus is not stored with him.
  reply.unit.atk += next.atk_random_max;
  reply.unit.hp += next.hp_random_max;
  reply.hero = hero;
  reply.lord = account.lord;
  return reply;
}

MsgHeroUnitreset2Response Reset(Account& account, const MsgHeroUnitreset2Request& request) {
  MsgHero& hero = account.Hero(request.hero_id);
  // Without is_first the hero goes back one step. With it the loop below walks on until no unit
  // leads to the one reached: on a path of three tiers, the third goes back to the second, or with
  // is_first to the first.
  const MsgUnit* unit = UnitBefore(UnitOf(hero.unit_id));
  if (!unit) throw Refusal{"The unit is at its first step."};
  while (request.is_first && UnitBefore(*unit)) unit = UnitBefore(*unit);
  hero.unit_id = unit->unit_id;

  MsgHeroUnitreset2Response reply;
  reply.unit = *unit;
  reply.hero = hero;
  reply.lord = account.lord;
  return reply;
}

const Service kHeroUnits{Info, Upgrade, Reset};

}  // namespace
}  // namespace standins
