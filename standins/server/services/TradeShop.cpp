// The trading shop: offers that turn goods into other goods and are renewed every hour, the
// breaking up of equipment for materials, and the city's tax rate, which may be changed once a day.

#include <fmt/format.h>

#include <algorithm>

#include "messages/BuildingMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// Keeps a trading shop for each account: its current offers, its pieces of equipment and its tax
// rate. The handlers reach this state through Shop, which first renews the offers if their hour is
// over, so lists and countdowns are up to date. Trade and Dismantle take an entry out of the
// state, give its reward and reply with a list built anew. ChangeTax sets a rate and starts a wait
// of one day, measured against account.now like the hourly renewal.
constexpr int kHour = 60 * 60;
constexpr int kDay = 24 * kHour;

struct TradeData {
  const char* title;
  const char* item;  // That the trade asks for.
  int count;
  MsgReward reward;
};

// Builds the full list on each call, so an offer that was used up comes back with the next
// renewal.
std::vector<TradeData> Offers() {
  return {{"Silk for Gold", "SILK", 2, MakeReward("GOLD", 3000)},
          {"Tokens for Tomes", "COIN_1", 1, MakeReward("ITEM", 2, "EXP_TOME")},
          {"Stones for Runes", "EVOLVE_STONE", 5, MakeReward("RUNE", 40)},
          {"Silk for Food", "SILK", 1, MakeReward("FOOD", 2000)}};
}

MsgEquip MakeEquip(const char* name, const char* kind, const char* grade, int level, bool worn) {
  MsgEquip equip;
  equip.name = name;
  equip.type_equip = kind;
  equip.type_equip_slot = kind;
  equip.grade = grade;
  equip.level_limit = level;
  equip.pow_bonus = level;  // What a piece of its level gives.
  // Dismantle only tests whether hero_id is empty, so this text is enough to mark the piece as
  // worn and have it refused.
  if (worn) equip.hero_id = "worn";
  equip.is_set.hero_id = worn;
  return equip;
}

struct TaxData {
  const char* title;
  int production;
  int development;
};

// The order matters: TaxRates numbers the rows from TAX_1, so a row put in the middle would change
// the ids after it, and with them the meaning of a stored tax_rate.
constexpr TaxData kTaxes[] = {
    {"0%", 20, -10}, {"5%", 10, 0}, {"10%", 0, 10}, {"15%", -10, 20}, {"20%", -20, 30}};

struct TradeShop {
  explicit TradeShop(Account& account) : renews_at(account.now + kHour) {
    // The loop takes each piece by value because the elements of an initializer list are const;
    // the copy can get its id and then be moved into the vector.
    for (MsgEquip equip : {MakeEquip("Rusty Sword", "SWORD", "NORMAL", 10, false),
                           MakeEquip("Knight's Helm", "HELM", "EPIC", 30, false),
                           MakeEquip("Guard's Mail", "ARMOR", "RARE", 20, true),
                           MakeEquip("Oak Shield", "SHIELD", "RARE", 25, false)}) {
      equip.equip_id = account.NewId("equip");
      equips.push_back(std::move(equip));
    }
  }

  std::vector<TradeData> trades = Offers();
  int64_t renews_at = 0;
  std::vector<MsgEquip> equips;
  // The second row of kTaxes, 5%: production +10, development 0.
  std::string tax_rate = "TAX_2";
  // The time from which a change is allowed; 0 lets the first change through at once.
  int64_t tax_change_at = 0;
};

// Renews the offers once their hour is over, so that the countdown is never at 0.
TradeShop& Shop(Account& account) {
  TradeShop& shop = account.State<TradeShop>();
  if (shop.renews_at <= account.now) {
    shop.trades = Offers();
    // Keeps to the hourly rhythm even after several missed hours. With renews_at 1000 and now
    // 9000, 8000 % 3600 = 800 seconds of the current hour are gone, so the next renewal is at 9000
    // + 3600 - 800 = 11800, three hours after 1000.
    shop.renews_at = account.now + kHour - (account.now - shop.renews_at) % kHour;
  }
  return shop;
}

std::vector<MsgTrade> TradeList(Account& account) {
  std::vector<MsgTrade> list;
  for (int index = 0; const TradeData& data : Shop(account).trades) {
    MsgTrade& trade = list.emplace_back();
    // The id is the place in the list, counted from 1, and not a lasting name. Once TRADE_2 has
    // been used, the former TRADE_3 is listed as TRADE_2, so ids are valid only with the latest
    // list.
    trade.trade_id = fmt::format("TRADE_{}", ++index);
    trade.trade_title = data.title;
    trade.need_item.type_cost = "ITEM";
    trade.need_item.cost_id = data.item;
    trade.need_item.need_count = data.count;
    trade.need_item.have_count = account.Item(data.item).count;
    // Marked whatever the count is, so that a stock of 0 is marked as well.
    trade.need_item.is_set.have_count = true;
    trade.need_item.cost_name = account.Item(data.item).name;
    trade.reward_item = data.reward;
  }
  return list;
}

std::vector<MsgDismantle> DismantleList(Account& account) {
  std::vector<MsgDismantle> list;
  for (const MsgEquip& equip : Shop(account).equips) {
    MsgDismantle& entry = list.emplace_back();
    entry.need_item = equip;
    entry.reward_item = MakeReward("ITEM", 1, "EVOLVE_STONE");
    entry.reward_min = 1;
    // The whole-number division drops the rest: level 25 gives 1 + 2 = 3. Dismantle pays by the
    // same formula, so change both together.
    entry.reward_max = 1 + equip.level_limit / 10;
  }
  return list;
}

std::vector<MsgTaxRate> TaxRates() {
  std::vector<MsgTaxRate> rates;
  for (int index = 0; const TaxData& data : kTaxes) {
    MsgTaxRate& rate = rates.emplace_back();
    rate.id = fmt::format("TAX_{}", ++index);
    rate.title = data.title;
    rate.production_bonus = data.production;
    rate.develop_bonus = data.development;
    rate.desc =
        fmt::format("Production {:+}%, development speed {:+}%", data.production, data.development);
  }
  return rates;
}

int TradeRemainTime(Account& account) {
  // Shop has moved renews_at past now by this point, so the result lies between 1 and 3600.
  return static_cast<int>(Shop(account).renews_at - account.now);
}

int TaxCoolDown(Account& account) {
  // Held at 0 once the wait is over, where the plain difference would be negative.
  return static_cast<int>(std::max<int64_t>(Shop(account).tax_change_at - account.now, 0));
}

MsgRewardGain Gain(const MsgReward& reward, int amount) {
  MsgRewardGain gain;
  gain.type_reward = reward.type_reward;
  gain.amount = amount;
  gain.reward_id = reward.id;
  gain.reward_name = reward.name;
  return gain;
}

MsgBuildingTradeshopResponse Info(Account& account) {
  MsgBuildingTradeshopResponse reply;
  reply.trade_list = TradeList(account);
  reply.trade_remain_time = TradeRemainTime(account);
  reply.dismantle_list = DismantleList(account);
  reply.tax_rates = TaxRates();
  reply.current_tax_rate = Shop(account).tax_rate;
  reply.tax_change_available_in = TaxCoolDown(account);
  reply.is_set.tax_change_available_in = true;
  return reply;
}

MsgBuildingTradeResponse Trade(Account& account, const MsgBuildingTradeRequest& request) {
  // Shop renews the offers here if they are due. TradeList below then finds them current and
  // leaves them alone, so a position in `list` is the same position in `trades`.
  std::vector<TradeData>& trades = Shop(account).trades;
  const std::vector<MsgTrade> list = TradeList(account);
  const auto chosen = std::ranges::find(list, request.trade_id, &MsgTrade::trade_id);
  if (chosen == list.end()) throw Refusal{"That offer is gone."};
  const TradeData& data = trades[chosen - list.begin()];
  // Payment comes first: if SpendItem throws, no reward is given and the offer stays.
  account.SpendItem(data.item, data.count);
  account.Give(data.reward);

  MsgBuildingTradeResponse reply;
  // Must come before the erase, because `data` refers to the very element that is removed.
  reply.reward_gain = Gain(data.reward, data.reward.value);
  trades.erase(trades.begin() + (chosen - list.begin()));
  reply.trade_list = TradeList(account);
  reply.trade_remain_time = TradeRemainTime(account);
  return reply;
}

MsgBuildingDismantleResponse Dismantle(Account& account,
                                       const MsgBuildingDismantleRequest& request) {
  std::vector<MsgEquip>& equips = Shop(account).equips;
  // A copy, not a reference: the piece is erased from the vector below, while its id is still
  // being compared and its level is needed afterwards for the reward.
  const MsgEquip equip = Find(equips, &MsgEquip::equip_id, request.equip_id, "equipment");
  if (!equip.hero_id.empty()) throw Refusal{"Take it off its hero first."};
  std::erase_if(equips, [&](const MsgEquip& each) { return each.equip_id == equip.equip_id; });
  // The Knight's Helm of level 30 gives 1 + 30 / 10 = 4 stones, the Rusty Sword of level 10 gives
  // 2.
  MsgReward stones = MakeReward("ITEM", 1 + equip.level_limit / 10, "EVOLVE_STONE");
  account.Give(stones);

  MsgBuildingDismantleResponse reply;
  reply.reward_gain = Gain(stones, stones.value);
  reply.dismantle_list = DismantleList(account);
  return reply;
}

MsgBuildingTaxchangeResponse ChangeTax(Account& account,
                                       const MsgBuildingTaxchangeRequest& request) {
  TradeShop& shop = Shop(account);
  if (TaxCoolDown(account) > 0) throw Refusal{"The tax was changed not long ago."};
  const std::vector<MsgTaxRate> rates = TaxRates();
  // Looked up before the wait is set, so that an id for which Find throws does not use up the
  // day's change.
  shop.tax_rate = Find(rates, &MsgTaxRate::id, request.tax_rate_id, "tax rate").id;
  // The wait starts with each accepted request, even one that picks the rate already in force. The
  // reply then reports 86400 seconds.
  shop.tax_change_at = account.now + kDay;

  MsgBuildingTaxchangeResponse reply;
  reply.current_tax_rate = shop.tax_rate;
  reply.tax_change_available_in = TaxCoolDown(account);
  reply.tax_rates = rates;
  return reply;
}

const Service kTradeShop{Info, Trade, Dismantle, ChangeTax};

}  // namespace
}  // namespace standins
