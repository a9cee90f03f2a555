// The storage: using items on heroes, selling them, and placing bags into their slots.
#include "standins/server/services/Storage.h"

#include <fmt/format.h>

#include "messages/ItemMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// Gives an account three stacks of goods and serves three requests on them: putting a bag into a
// slot, selling, and using goods on a hero. Each handler looks up what it needs and makes its own
// checks before it calls SpendItem, so a request refused there costs nothing. The reply is then
// filled from the changed account. The bag slots are state of the account; the constructor at the
// end sets how they start.
struct StoredKind {
  const char* type;
  const char* name;
  const char* desc;
  const char* effect;
  int effect_value;
  int count;
};

// What only the storage and the smithy use. The bag pouch adds its value in room.
constexpr StoredKind kStoredItems[] = {
    {"BAG_POUCH", "Saddle Bag", "Placed in a bag slot, makes room for 10 more pieces.", "BAG", 10,
     2},
    {"CHAOS_CRYSTAL", "Chaos Crystal", "Reinforces a chaos piece.", "CHAOS_ENCHANT", 1, 5},
    {"REFINE_STONE", "Refining Stone", "Refines a +5 piece.", "", 0, 3},
};

void AddStoredItems(Account& account) {
  for (const StoredKind& kind : kStoredItems) {
    MsgItem& item = account.items.emplace_back();
    item.type = kind.type;
    item.name = kind.name;
    item.desc = kind.desc;
    item.type_effect = kind.effect;
    item.effect_value = kind.effect_value;
    item.count = kind.count;
    item.amount_max = 999;
    item.sell_price = 100;
    item.sell_price_type = "GOLD";
    item.can_sell = true;
    item.is_vault_ok = true;
  }
}

MsgItemBagResponse PlaceBag(Account& account, const MsgItemBagRequest& request) {
  // A reference into the account's state: the writes below change the slot itself, and reply.bags
  // copies the slots only after them.
  MsgEquipBag& bag =
      Find(account.State<BagSlots>().bags, &MsgEquipBag::slot_id, request.bag_slot, "bag slot");
  if (!bag.is_open) throw Refusal{"That bag slot is still locked."};
  const MsgItem& item = account.Item(request.item_id);
  if (item.type_effect != "BAG") throw Refusal{"That is no bag."};
  account.SpendItem(request.item_id, 1);

  MsgItemBagResponse reply;
  reply.old_max_equip = account.lord.equip_count_max;
  // Only the difference in room counts, since the new bag replaces the old one. A pouch of 10 in a
  // slot with space_count 0 adds 10; over another pouch of 10 it adds 10 - 10 = 0. This must run
  // before bag.space_count is overwritten below.
  account.lord.equip_count_max += item.effect_value - bag.space_count;
  bag.item_type = item.type;
  bag.name = item.name;
  bag.desc = item.desc;
  bag.space_count = item.effect_value;
  reply.new_max_equip = account.lord.equip_count_max;
  reply.bags = account.State<BagSlots>().bags;
  return reply;
}

MsgItemSellResponse Sell(Account& account, const MsgItemSellRequest& request) {
  const MsgItem& item = account.Item(request.item_id);
  if (!item.can_sell) throw Refusal{"That item cannot be sold."};
  // Refuses zero and negative counts, which would otherwise make the earnings zero or negative.
  if (request.count < 1) throw Refusal{"That amount is not possible."};
  account.SpendItem(request.item_id, request.count);
  MsgReward earned;
  earned.type_reward = item.sell_price_type;
  earned.value = item.sell_price * request.count;

  MsgItemSellResponse reply;
  reply.gain.type_reward = earned.type_reward;
  reply.gain.amount = earned.value;
  // Read before Give, as after_gain is read after it, so that the two show the gold on either side
  // of the sale.
  reply.gain.before_gain = account.lord.gold;
  account.Give(earned);
  reply.gain.after_gain = account.lord.gold;
  reply.item = item;
  reply.lord = account.lord;
  return reply;
}

// Stat items raise the stat's bonus by one each; experience items give their value each, which
// becomes levels.
MsgItemUseheroResponse UseOnHero(Account& account, const MsgItemUseheroRequest& request) {
  const MsgItem& item = account.Item(request.type);
  if (request.amount < 1) throw Refusal{"That amount is not possible."};
  // Looked up before the items are spent, so that a lookup that throws costs the player nothing.
  MsgHero& hero = account.Hero(request.hero_id);
  account.SpendItem(request.type, request.amount);

  MsgItemUseheroResponse reply;
  reply.type_gain = item.type_effect;
  // The total for the whole amount, which is both reported and applied: 4 items of value 250 make
  // 1000.
  reply.gain_value = item.effect_value * request.amount;
  if (item.type_effect == "STAT_POW") hero.pow_stat_bonus += reply.gain_value;
  if (item.type_effect == "STAT_INT") hero.intel_stat_bonus += reply.gain_value;
  if (item.type_effect == "STAT_LDS") hero.lds_stat_bonus += reply.gain_value;
  if (item.type_effect == "HERO_EXP") AddExperience(hero, reply.gain_value);
  reply.item = item;
  reply.hero = hero;
  reply.lord = account.lord;
  return reply;
}

const Service kStorage{PlaceBag, Sell, UseOnHero};
const DemoSeed kStoredItemsSeed{AddStoredItems};

}  // namespace

BagSlots::BagSlots() {
  for (int slot = 1; slot <= 3; ++slot) {
    MsgEquipBag& bag = bags.emplace_back();
    bag.slot_id = std::to_string(slot);
    // Slots "1" and "2" start open and "3" locked, so PlaceBag refuses the third.
    bag.is_open = slot < 3;
  }
  MsgBagUnlock& unlock = unlock_conditions.emplace_back();
  unlock.desc = "Palace at level 20";
  unlock.current_count = 12;
  unlock.dest_count = 20;
  // Adding this entry may move the vector's elements, so `unlock` must not be used from here on.
  MsgBagUnlock& heroes = unlock_conditions.emplace_back();
  heroes.desc = "Heroes at level 50";
  heroes.current_count = 3;
  heroes.dest_count = 3;
}

}  // namespace standins
