// The goblin peddler's lists: what he exchanges, and which of the player's unique equipment he
// would take apart. The deal itself is made by the exploration of his place.

#include "standins/server/services/Goblin.h"

#include "messages/LandMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

MsgTrade Exchange(Account& account, const char* id, const char* title, const char* item, int count,
                  MsgReward reward) {
  MsgTrade trade;
  trade.trade_id = id;
  trade.trade_title = title;
  trade.need_item.type_cost = "ITEM";
  trade.need_item.cost_id = item;
  trade.need_item.cost_name = account.Item(item).name;
  trade.need_item.need_count = count;
  trade.reward_item = std::move(reward);
  return trade;
}

// What a piece is beside its look: the word before its name, its bonuses and its options.
struct Make {
  const char* prefix;
  int power = 0;
  int intelligence = 0;
  int leadership = 0;
  std::vector<std::string> options{};
};

// `look` is the picture of the piece, its kind and its grade.
MsgDismantle Unique(Account& account, const char* name, const char* slot, const char* look,
                    const char* grade, int level, bool worn, const Make& make) {
  MsgDismantle entry;
  MsgEquip& equip = entry.need_item;
  equip.equip_id = account.NewId("equip");
  equip.name = name;
  equip.prefix = make.prefix;
  equip.pow_bonus = make.power;
  equip.int_bonus = make.intelligence;
  equip.lds_bonus = make.leadership;
  equip.option_desces = make.options;
  equip.type_equip_slot = slot;
  equip.type_equip = look;
  equip.grade = grade;
  equip.level_limit = level;
  equip.is_unique = true;
  if (worn) equip.hero_id = account.heroes.front().id;
  entry.reward_item = MakeReward("ITEM", 1, "EVOLVE_STONE");
  entry.reward_min = 2;
  entry.reward_max = 2 + level / 10;
  return entry;
}

}  // namespace

GoblinPeddler::GoblinPeddler(Account& account) {
  trades = {Exchange(account, "GOBLIN_TRADE_1", "Silk for Tomes", "SILK", 2,
                     MakeReward("ITEM", 1, "EXP_TOME")),
            Exchange(account, "GOBLIN_TRADE_2", "Stones for Runes", "EVOLVE_STONE", 50,
                     MakeReward("RUNE", 60))};
  dismantles = {Unique(account, "Goblin Cleaver", "WEAPON", "AXE_NOR", "NORMAL", 15, false,
                       {.prefix = "Notched", .power = 12}),
                Unique(account, "Crown of Ash", "ARMOR", "HELM_LEG", "LEGEND", 50, true,
                       {.prefix = "Smouldering",
                        .intelligence = 30,
                        .leadership = 18,
                        .options = {"Troops +5% in a siege", "Morale recovers 10% faster"}}),
                Unique(account, "Whisper Blade", "WEAPON", "SWORD_EPI", "EPIC", 40, false,
                       {.prefix = "Silent", .power = 40, .options = {"Strikes first in a duel"}})};
}

namespace {

// What is held is counted at each look, so that a trade shows whether it can be made.
MsgLandDungeontradelistResponse TradeList(Account& account,
                                          const MsgLandDungeontradelistRequest& request) {
  if (request.dungeon_id.empty()) throw Refusal{"There is no goblin here."};
  const GoblinPeddler& goblin = account.State<GoblinPeddler>();
  MsgLandDungeontradelistResponse reply;
  reply.trade_list = goblin.trades;
  for (MsgTrade& trade : reply.trade_list) {
    trade.need_item.have_count = account.Item(trade.need_item.cost_id).count;
    trade.need_item.is_set.have_count = true;
  }
  reply.supply_cost = goblin.supply_cost;
  reply.supply_pct = goblin.supply_percent;
  return reply;
}

MsgLandDungeondismantlelistResponse DismantleList(Account& account) {
  MsgLandDungeondismantlelistResponse reply;
  reply.dismantle_list = account.State<GoblinPeddler>().dismantles;
  return reply;
}

const Service kGoblin{TradeList, DismantleList};

}  // namespace
}  // namespace standins
