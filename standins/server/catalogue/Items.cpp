/*
 * Keeps the items and currencies as constant tables and turns their rows into the records that the
 * game is sent. DemoItems walks the whole item table once and gives each row a stock count, a
 * price and its flags. MakeReward goes the other way: it takes a kind, an amount and an id, and
 * finds the words for them in the item table, the hero cards or the currencies. The settings, the
 * apple tree and the assembly build their prizes through it, so an item they name needs a row
 * here.
 */
#include <algorithm>

#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"

namespace standins {
namespace {

struct ItemKind {
  std::string_view type;
  const char* name;
  const char* description;
  const char* effect;  // Empty for a material, which cannot be used by itself.
  // The unit depends on the effect: 30 action points, 28800 seconds for the 8 hours of the Truce,
  // 500 experience.
  int effect_value;
  int price;
  // May be 0: the Elixir of Command is still listed, with a count of 0.
  int demo_count;
};

constexpr ItemKind kItems[] = {
    {"AP_POTION", "Vigour Potion", "Restores 30 action points.", "EFFECT001", 30, 20, 5},
    {"MORALE_HORN", "Rallying Horn", "Restores all morale.", "EFFECT002", 5, 20, 3},
    {"PEACE_SHIELD", "Truce", "Keeps attackers away for 8 hours.", "EFFECT003", 28800, 50, 1},
    {"GOLD_POUCH", "Gold Pouch", "Holds 10,000 gold.", "REWARD_POCKET", 10000, 30, 4},
    {"FOOD_CRATE", "Food Crate", "Holds 10,000 food.", "REWARD_POCKET", 10000, 30, 2},
    {"EXP_TOME", "Tome of Deeds", "Gives a hero 500 experience.", "HERO_EXP", 500, 15, 12},
    {"POW_ELIXIR", "Elixir of Might", "Raises a hero's power.", "STAT_POW", 1, 40, 2},
    {"INT_ELIXIR", "Elixir of Wits", "Raises a hero's intelligence.", "STAT_INT", 1, 40, 2},
    {"LDS_ELIXIR", "Elixir of Command", "Raises a hero's leadership.", "STAT_LDS", 1, 40, 0},
    {"CLASS_SEAL", "Seal of Rank", "Needed to promote troops.", "", 0, 25, 6},
    {"UNIT_BOOK", "Drill Book", "Makes a promotion certain.", "", 0, 60, 2},
    {"EVOLVE_STONE", "Evolution Stone", "Evolves rare equipment.", "EVOLUTE_RARE", 0, 80, 1},
    {"ITEM012", "Trait Book", "Opens a hero's empty trait slot.", "", 0, 50, 1},
    {"OBLIVION_STONE", "Oblivion Stone", "Gives a hero a new nick.", "", 0, 30, 1},
    {"BANDAGE", "Bandage", "Heals a hurt hero.", "", 0, 10, 2},
    {"ARTIFACT", "Binding Chain", "Holds a prisoner in his cell for longer.", "", 0, 40, 3},
    {"COIN_1", "Knight Token", "The token trader takes these.", "", 0, 20, 7},
    {"SILK", "Bolt of Silk", "Fine cloth that traders ask for.", "", 0, 10, 6},
    {"ITEM013", "Herald's Scroll", "Proclaims a new name for the lord.", "", 0, 100, 1},
    {"ITEM024", "Wayfarer's Pass", "Ends the wait after leaving a legion.", "", 0, 40, 1},
    {"LEGION_NAME_TICKET", "Legion Charter", "Gives a legion a new name.", "", 0, 120, 1},
};

struct Currency {
  std::string_view kind;
  const char* name;
};

constexpr Currency kCurrencies[] = {{"GOLD", "Gold"},
                                    {"FOOD", "Food"},
                                    {"RUNE", "Runes"},
                                    {"FAME", "Fame"},
                                    {"MORALE", "Morale"},
                                    {"QP", "Friend points"},
                                    {"ACTION_POINT", "Action points"}};

}  // namespace

std::vector<MsgItem> DemoItems() {
  std::vector<MsgItem> items;
  for (const ItemKind& kind : kItems) {
    MsgItem& item = items.emplace_back();
    item.type = kind.type;
    item.name = kind.name;
    item.desc = kind.description;
    item.type_effect = kind.effect;
    item.effect_value = kind.effect_value;
    // The value decides, not the effect's name: the Evolution Stone names an effect but has the
    // value 0, so it is not usable.
    item.is_useable = kind.effect_value > 0;
    item.count = kind.demo_count;
    item.amount_max = 999;
    item.price = kind.price;
    // A Vigour Potion priced at 20 sells for 1,000 gold.
    item.sell_price = 50 * kind.price;
    item.sell_price_type = "GOLD";
    item.on_sale = item.can_sell = item.is_vault_ok = true;
  }
  return items;
}

MsgReward MakeReward(std::string_view kind, int amount, std::string_view id) {
  MsgReward reward;
  // The kind itself is the name until a table gives a better one, so a kind such as MAP_FRAME,
  // which none of them holds, still has a name.
  reward.type_reward = reward.name = kind;
  reward.id = id;
  reward.value = amount;
  if (kind == "ITEM") {
    const ItemKind& item = Find(kItems, &ItemKind::type, id, "item");
    reward.name = item.name;
    reward.desc = item.description;
  } else if (kind == "CARD" || kind == "PRISONER") {
    // A prisoner is described by the same card as the hero he is, so both kinds take a card id.
    const MsgHeroData& card = Find(HeroCards(), &MsgHeroData::card_id, id, "hero card");
    reward.name = card.name;
    reward.grade = card.grade;
  } else if (const auto* currency = std::ranges::find(kCurrencies, kind, &Currency::kind);
             currency != std::end(kCurrencies)) {
    reward.name = currency->name;
  }
  // Has to follow the branches, since each of them may replace the name.
  reward.title = reward.name;
  return reward;
}

}  // namespace standins
