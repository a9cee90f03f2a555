// The shop: its lists, draws, packages, the chaos shop, and the delivery of what was paid for in
// the store.

#include "standins/server/services/Shop.h"

#include <algorithm>
#include <utility>

#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"
#include "standins/server/services/Mail.h"

namespace standins {
namespace {

// Sells draws, packages and chaos articles for the account's own currencies, and hands over what
// was bought with money. The Shop state holds the offers with their counters; handlers change them
// in place and then copy them into the reply, so replies are filled last. Draws and purchases
// check room or stock first, then pay, then give. Money purchases take another path: CheckPurchase
// notes the article, BookPayment queues a product id, and Delivery empties that queue. Package
// contents go to the gift box on either path.
constexpr const char* kMarkets[] = {"product_id_google_kr", "product_id_apple_kr",
                                    "product_id_naver_kr", "product_id_tstore_kr"};
// Used by ordinary hero draws in rotation and by the platinum draw as its three candidates. Select
// accepts just these ids, so Draw and Select must keep sharing the table.
constexpr const char* kDrawnCards[] = {"BRENNA", "CORVIN", "ALDRIC"};
constexpr int kGiftKeptFor = 7 * 24 * 60 * 60;

MsgPick MakePick(std::string type, std::string cost, int price) {
  MsgPick pick;
  pick.type_pick = std::move(type);
  pick.type_cost = std::move(cost);
  pick.need_cost = price;
  pick.type_grade_min = "NORMAL";
  pick.type_grade_max = "EPIC";
  return pick;
}

// The order matters: the Shop constructor takes the second entry, PREMIUM, as the base of its
// sale.
std::vector<MsgPick> DemoPicks() {
  MsgPick normal = MakePick("NORMAL", "FOOD", 5000);
  normal.desc_title = "Tavern Recruits";
  normal.desc_body = "Heroes of every grade up to epic.";
  MsgPick premium = MakePick("PREMIUM", "RUNE", 300);
  premium.type_grade_min = "RARE";
  // A need_mileage above 0 is what makes PayForDraw count this draw's mileage.
  premium.need_mileage = 10;
  premium.pick_mileage = 4;
  premium.desc_title = "Noble Summons";
  premium.desc_body = "Rare heroes or better.";
  premium.desc_hero = "Featured: Corvin";
  MsgPick platinum = MakePick("PREMIUM_PLATINUM", "RUNE", 1000);
  platinum.need_palace_lv = 30;
  platinum.desc_title = "Royal Summons";
  platinum.desc_body = "Choose one hero of three.";
  MsgPick equip = MakePick("EQUIP", "RUNE", 200);
  equip.need_mileage = 10;
  equip.pick_mileage = 3;
  return {normal, premium, platinum, MakePick("EQUIP_GOLD", "FOOD", 20000), equip};
}

MsgPackItem MakePackage(std::string type, std::string name, int price,
                        std::vector<MsgReward> items) {
  // The type fills two fields: it is copied into the first and then moved into icon_id, so those
  // two assignments cannot change places. The price is in runes unless the caller changes
  // price_type, as the constructor does for the cash package.
  MsgPackItem package;
  package.type = type;
  package.icon_id = std::move(type);
  package.name = std::move(name);
  package.desc = "A bundle for the road ahead.";
  package.desc_schedule = "On sale all week";
  package.price = price;
  package.price_type = "RUNE";
  package.items = std::move(items);
  return package;
}

MsgShopItem MakeChaosItem(std::string id, std::string_view cost, int price, MsgReward reward,
                          int limit) {
  MsgShopItem item;
  item.id = std::move(id);
  item.cost.type_cost = cost;
  item.cost.need_count = price;
  item.reward = std::move(reward);
  // For a chaos article this is the number still to be had: BuyChaos counts it down and refuses at
  // 0. A package's buy_limit is different, being a fixed ceiling where 0 means no limit.
  item.buy_limit = limit;
  item.is_set.buy_limit = true;
  return item;
}

MsgReward ChaosEquipment() {
  MsgReward reward;
  reward.id = "SWORD_EPI";
  // This type makes BuyChaos raise the bag's count instead of calling Give.
  reward.type_reward = "EQUIP";
  reward.name = "Chaos Blade";
  reward.desc = "A blade that drinks the light.";
  reward.grade = "EPIC";
  reward.level = 30;
  reward.is_chaos = true;
  reward.value = 1;
  return reward;
}

MsgEquip DrawnEquipment(Account& account) {
  MsgEquip equip;
  // Every drawn piece is the same sword; the fresh id is what tells two of them apart.
  equip.equip_id = account.NewId("equip");
  equip.name = "Knight's Longsword";
  equip.type_equip_slot = "WEAPON";
  equip.type_equip = "SWORD_RAR";
  equip.grade = "RARE";
  equip.pow_bonus = 12;
  equip.level_limit = 10;
  equip.sell_price = 800;
  return equip;
}

MsgPick& FindPick(std::vector<MsgPick>& picks, std::string_view type) {
  return Find(picks, &MsgPick::type_pick, type, "draw");
}

// Takes the price in the currency named. A kind other than FOOD, GOLD or RUNE is taken from the
// chaos crystals, so a new currency needs its own line above that fallback.
void Pay(Account& account, std::string_view kind, int price) {
  if (kind == "FOOD") return account.Spend({.food = price});
  if (kind == "GOLD") return account.Spend({.gold = price});
  if (kind == "RUNE") return account.Spend({.runes = price});
  Shop& shop = account.State<Shop>();
  // The balance may be used up exactly. From 150 crystals a price of 120 leaves 30, and a second
  // such purchase is refused.
  if (shop.chaos_crystals < price) throw Refusal{"Not enough chaos crystals."};
  shop.chaos_crystals -= price;
}

// The sales still running, with the seconds that are left of each.
std::vector<MsgCashItem> RunningSales(Account& account) {
  Shop& shop = account.State<Shop>();
  // The sales' clock starts at the first call, from List or Delivery, so that call sees the full
  // time of each sale.
  const int64_t since = account.now - shop.sales_listed_at.value_or(account.now);
  if (!shop.sales_listed_at) shop.sales_listed_at = account.now;
  std::vector<MsgCashItem> sales;
  // Works on a copy: the stored event_expires_in stays the time given at the first listing, and
  // since is taken off anew on each call. Counting the stored value down as well would subtract
  // the same seconds twice.
  for (MsgCashItem sale : shop.event_cash_items) {
    // A sale of 7,200 seconds shows 2,200 after 5,000 and drops out at 7,200. Clamping to 0 before
    // the cast keeps a long absence from leaving the range of int.
    sale.event_expires_in = static_cast<int>(std::max<int64_t>(sale.event_expires_in - since, 0));
    if (sale.event_expires_in > 0) sales.push_back(std::move(sale));
  }
  return sales;
}

MsgItemShopResponse List(Account& account) {
  const Shop& shop = account.State<Shop>();
  MsgItemShopResponse reply;
  reply.picks = shop.picks;
  reply.event_picks = shop.event_picks;
  reply.items = account.items;
  reply.package_items = shop.package_items;
  reply.event_package_items = shop.event_package_items;
  reply.cash_package_items = shop.cash_package_items;
  reply.cash_items = shop.cash_items;
  reply.event_cash_items = RunningSales(account);
  reply.daily_cash_items = shop.daily_cash_items;
  reply.banners = shop.banners;
  reply.chaos_shop_items = shop.chaos_shop_items;
  reply.chaos_shop_global_items = shop.chaos_shop_global_items;
  reply.chaos_shop_expires_in = shop.chaos_shop_expires_in;
  reply.chaos_crystal_amount = shop.chaos_crystals;
  reply.is_set.chaos_crystal_amount = true;
  return reply;
}

// The sale of a draw is taken first, and its count of sales goes down.
const MsgPick& PayForDraw(Account& account, std::string_view type) {
  Shop& shop = account.State<Shop>();
  MsgPick& pick = FindPick(shop.picks, type);
  const auto sale = std::ranges::find(shop.event_picks, type, &MsgPick::type_pick);
  // A ticket goes before the sale as well as the normal price, so a draw by ticket leaves the
  // sale's count alone.
  if (pick.ticket_count > 0) {
    --pick.ticket_count;
  } else if (sale != shop.event_picks.end()) {
    // Paid before the count goes down, because the erase on the next line ends the sale's entry.
    // With a count of 3, three draws cost 240 and the fourth costs 300 again.
    Pay(account, sale->type_cost, sale->need_cost);
    if (--sale->remain_event_count <= 0) shop.event_picks.erase(sale);
  } else {
    Pay(account, pick.type_cost, pick.need_cost);
  }
  if (pick.need_mileage > 0) {
    // Counted on the regular draw, however it was paid for. From 4 of 10, six draws fill the
    // mileage to 10, and the seventh sets it back to 0.
    pick.pick_mileage = pick.pick_mileage >= pick.need_mileage ? 0 : pick.pick_mileage + 1;
  }
  return pick;
}

MsgHeroPickResponse Draw(Account& account, const MsgHeroPickRequest& request) {
  // These two kinds need room in the bag and the others need room for a hero. Both checks stand
  // before PayForDraw, so a full account is refused without losing a ticket or its currency.
  const bool equipment = request.type_pick == "EQUIP" || request.type_pick == "EQUIP_GOLD";
  if (equipment && account.lord.equip_count >= account.lord.equip_count_max) {
    throw Refusal{"The bag is full."};
  }
  if (!equipment && std::ssize(account.heroes) >= account.lord.heroes_count_max) {
    throw Refusal{"There is no room for another hero."};
  }
  // A copy of the draw as it stands after payment, with the new ticket count and mileage.
  const MsgPick pick = PayForDraw(account, request.type_pick);

  MsgHeroPickResponse reply;
  if (equipment) {
    reply.equips = {DrawnEquipment(account)};
    ++account.lord.equip_count;
    reply.mileage = pick.pick_mileage;
    reply.is_set.mileage = true;
  } else if (request.type_pick == "PREMIUM_PLATINUM") {
    // One of three is chosen afterwards; none is the lord's yet.
    for (const char* card : kDrawnCards) {
      // MakeHero builds a candidate for the reply without adding it to the account; Select does
      // the adding.
      MsgHero& candidate = reply.pick_results.emplace_back().picked_hero;
      candidate = MakeHero(card, 1);
      candidate.id = card;  // What the choice names.
    }
  } else {
    // The rotation follows the number of heroes held before this one joins: with 32 heroes, 32 % 3
    // is 2 and ALDRIC comes. The same number of heroes gives the same card again.
    const auto card = kDrawnCards[account.heroes.size() % std::size(kDrawnCards)];
    reply.pick_results.emplace_back().picked_hero = account.AddHero(card);
  }
  const Shop& shop = account.State<Shop>();
  reply.pick = pick;
  reply.picks = shop.picks;
  reply.event_picks = shop.event_picks;
  reply.lord_simple = account.lord;
  return reply;
}

// The chosen one of a choice of three joins; the others are gone.
MsgHeroSelectResponse Select(Account& account, const MsgHeroSelectRequest& request) {
  if (request.type_pick != "PREMIUM_PLATINUM") throw Refusal{"There is nothing to choose."};
  // Draw gave each candidate its card name as id, so the request can be checked against the table
  // itself.
  if (std::ranges::find(kDrawnCards, request.hero_id) == std::end(kDrawnCards)) {
    throw Refusal{"That hero was not offered."};
  }
  MsgHeroSelectResponse reply;
  // The hero is made anew from the card name; the candidates that Draw showed were never stored.
  reply.pick_results.emplace_back().picked_hero = account.AddHero(request.hero_id);
  const Shop& shop = account.State<Shop>();
  reply.picks = shop.picks;
  reply.event_picks = shop.event_picks;
  reply.lord_simple = account.lord;
  return reply;
}

// What a sale or the whole server offers is looked for first.
template <class Record>
Record& FindInEither(std::vector<Record>& first, std::vector<Record>& second,
                     std::string Record::* key, const std::string& value, std::string_view what) {
  // The first list wins when both hold the key, so callers pass the offer that should take
  // precedence first. The result refers to the shop's own record, and the callers change its
  // counters through it.
  const auto found = std::ranges::find(first, value, key);
  return found != first.end() ? *found : Find(second, key, value, what);
}

// As the game tells the buyer: a package's contents wait in the gift box until received there.
void SendToGiftBox(Account& account, const MsgPackItem& package) {
  // Each reward becomes a gift of its own: PACK_WAR arrives as three, each under the package's
  // name and kept for seven days.
  for (const MsgReward& reward : package.items) {
    account.State<Mailbox>().AddGift(account, reward, package.name, package.desc, kGiftKeptFor);
  }
}

MsgItemBuypackResponse BuyPackage(Account& account, const MsgItemBuypackRequest& request) {
  Shop& shop = account.State<Shop>();
  MsgPackItem& package = FindInEither(shop.event_package_items, shop.package_items,
                                      &MsgPackItem::type, request.type, "package");
  // A buy_limit of 0 means no limit. With PACK_WAR's limit of 3, the fourth purchase is refused
  // before anything is paid.
  if (package.buy_limit > 0 && package.buy_count >= package.buy_limit) {
    throw Refusal{"That package is sold out."};
  }
  Pay(account, package.price_type, package.price);
  SendToGiftBox(account, package);
  // Counted before the reply copies the lists, so the buyer sees the new count.
  ++package.buy_count;

  MsgItemBuypackResponse reply;
  reply.lord_simple = account.lord;
  reply.items = account.items;
  reply.event_package_items = shop.event_package_items;
  return reply;
}

MsgItemBuychaosResponse BuyChaos(Account& account, const MsgItemBuychaosRequest& request) {
  Shop& shop = account.State<Shop>();
  MsgShopItem& item = FindInEither(shop.chaos_shop_global_items, shop.chaos_shop_items,
                                   &MsgShopItem::id, request.item_id, "chaos shop article");
  // Checked before Pay, so a sold-out article costs nothing. CHAOS_STONE starts at 0 and is
  // refused from the beginning.
  if (item.buy_limit <= 0) throw Refusal{"That article is sold out."};
  Pay(account, item.cost.type_cost, item.cost.need_count);
  if (item.reward.type_reward != "EQUIP") account.Give(item.reward);
  // Equipment takes a place in the bag, while every other reward goes through Give above.
  if (item.reward.type_reward == "EQUIP") ++account.lord.equip_count;
  // Lowered before the lists are copied: after the first CHAOS_BLADE the reply shows 4 left of 5.
  --item.buy_limit;

  MsgItemBuychaosResponse reply;
  reply.lord = account.lord;
  reply.reward_gain.type_reward = item.reward.type_reward;
  reply.reward_gain.reward_id = item.reward.id;
  reply.reward_gain.amount = item.reward.value;
  reply.reward_gain.reward_name = item.reward.name;
  reply.chaos_shop_items = shop.chaos_shop_items;
  reply.chaos_shop_global_items = shop.chaos_shop_global_items;
  reply.chaos_shop_expires_in = shop.chaos_shop_expires_in;
  reply.chaos_crystal_amount = shop.chaos_crystals;
  reply.is_set.chaos_crystal_amount = true;
  return reply;
}

// --- Money: the purchase check, and the delivery of what the payment platform credited ---

bool SoldAs(const MsgCashItem& item, std::string_view product_id) {
  // One match among the article's markets is enough.
  return std::ranges::any_of(item.market_infos, [&](const MsgMarketInfo& market) {
    return market.product_id == product_id;
  });
}

// Moves no money and no goods: it refuses an id that is not on offer and otherwise remembers it in
// checked_cash_item.
void CheckPurchase(Account& account, const MsgItemCheckbuyRequest& request) {
  Shop& shop = account.State<Shop>();
  const auto known = [&](const std::vector<MsgCashItem>& items) {
    return std::ranges::find(items, request.cash_item_id, &MsgCashItem::type) != items.end();
  };
  const bool package = std::ranges::any_of(shop.cash_package_items, [&](const MsgPackItem& pack) {
    // A package is known here by the type of its cash item, CASH_FOUNDER, and not by its own type,
    // PACK_FOUNDER.
    return pack.cash_item.type == request.cash_item_id;
  });
  // The sales need no search of their own: a sale shares its type with a regular cash item, as
  // RUNE_1100 does.
  if (!known(shop.cash_items) && !known(shop.daily_cash_items) && !package) {
    throw Refusal{"That is not for sale."};
  }
  shop.checked_cash_item = request.cash_item_id;
}

// The VIP grade is the first whose threshold the points have not reached.
void RaiseVipGrade(MsgLord& lord, int points) {
  lord.vip_point += points;
  // The search needs the grades in ascending order of need_point. If two thresholds were 100 and
  // 500, a lord with exactly 100 points would get the grade of 500. Past the last threshold vip_id
  // stays as it is.
  for (const MsgVip& grade : VipGrades()) {
    if (lord.vip_point < grade.need_point) {
      lord.vip_id = grade.id;
      return;
    }
  }
}

// A rune pack's count holds its bonus; the two are paid out as two amounts.
void DeliverRunes(Account& account, const MsgCashItem& item, MsgItemDeliveryResponse& reply) {
  // Takes the bonus back out of the total: 1,100 runes at 10% split into 1,000 and 100, and 3,450
  // at 15% into 3,000 and 450. Without a bonus the base is the whole count and a single amount is
  // listed. The lord's runes rise by the full count either way.
  const int base = item.rune_count * 100 / (100 + std::max(item.bonus_pct, 0));
  reply.rune_amounts.push_back(base);
  if (item.rune_count > base) reply.rune_amounts.push_back(item.rune_count - base);
  account.lord.rune += item.rune_count;
  RaiseVipGrade(account.lord, item.vip_point);
}

// Looks for the product among the daily packs, then the cash packages, then the regular cash
// items, and stops at the first match. What it hands over is added to the reply, which gathers the
// rune amounts of all payments in one delivery.
void Deliver(Account& account, const std::string& product_id, MsgItemDeliveryResponse& reply) {
  Shop& shop = account.State<Shop>();
  for (MsgCashItem& daily : shop.daily_cash_items) {
    if (!SoldAs(daily, product_id)) continue;
    // Set back to the full period, not added to: buying again with 10 days left gives 30, not 40.
    daily.daily_expires_left = daily.daily_period;
    return DeliverRunes(account, daily, reply);
  }
  for (MsgPackItem& package : shop.cash_package_items) {
    if (!SoldAs(package.cash_item, product_id)) continue;
    SendToGiftBox(account, package);
    ++package.buy_count;
    RaiseVipGrade(account.lord, package.cash_item.vip_point);
    return;
  }
  for (const MsgCashItem& item : shop.cash_items) {
    if (!SoldAs(item, product_id)) continue;
    // A sale carries the same product ids as its regular item, so the payment is matched to the
    // regular one first and the sale is then found by type. While the sale is in the list, its
    // rune count is the one delivered.
    const auto sale = std::ranges::find(shop.event_cash_items, item.type, &MsgCashItem::type);
    if (sale == shop.event_cash_items.end()) return DeliverRunes(account, item, reply);
    DeliverRunes(account, *sale, reply);
    // A limit_count of 0 means the sale is not counted. With a limit of 2, the second delivery
    // removes the sale, and a third payment brings the regular 1,100 runes. The erase must follow
    // DeliverRunes, which still reads the entry.
    if (sale->limit_count > 0 && ++sale->buy_count >= sale->limit_count) {
      shop.event_cash_items.erase(sale);
    }
    return;
  }
}

MsgItemDeliveryResponse Delivery(Account& account) {
  Shop& shop = account.State<Shop>();
  MsgItemDeliveryResponse reply;
  // The queue is emptied before the first payment is handed over, so a later call cannot deliver
  // the same payments again.
  for (const std::string& product_id : std::exchange(shop.undelivered_products, {})) {
    Deliver(account, product_id, reply);
    ++shop.delivered_payments;
  }
  // Filled after all deliveries, so that the runes, VIP grade, counters and ended sales are up to
  // date.
  reply.lord_simple = account.lord;
  reply.cash_items = shop.cash_items;
  reply.event_cash_items = RunningSales(account);
  reply.daily_cash_items = shop.daily_cash_items;
  reply.cash_package_items = shop.cash_package_items;
  reply.banners = shop.banners;
  return reply;
}

const Service kShop{List, Draw, Select, BuyPackage, BuyChaos, CheckPurchase, Delivery};

}  // namespace

Shop::Shop() : picks(DemoPicks()) {
  // Copying the regular draw keeps its type, by which PayForDraw finds the sale. The sale lowers
  // the price from 300 to 240 for three draws.
  MsgPick sale = picks[1];
  sale.need_cost = 240;
  sale.remain_event_count = 3;
  sale.is_set.remain_event_count = true;
  event_picks = {sale};

  package_items = {MakePackage("PACK_TRAVEL", "Traveller's Pack", 300,
                               {MakeReward("ITEM", 5, "AP_POTION"), MakeReward("GOLD", 20000)})};
  MsgPackItem limited =
      MakePackage("PACK_WAR", "War Chest", 500,
                  {MakeReward("ITEM", 3, "MORALE_HORN"), MakeReward("ITEM", 2, "PEACE_SHIELD"),
                   MakeReward("FOOD", 30000)});
  limited.buy_limit = 3;
  event_package_items = {limited};
  // The price of 0 is not what it costs: the money price stands in cash_item, whose product ids
  // also let Deliver recognise the payment.
  MsgPackItem cash = MakePackage("PACK_FOUNDER", "Founder's Chest", 0,
                                 {MakeReward("ITEM", 10, "EXP_TOME"), MakeReward("GOLD", 100000)});
  cash.price_type = "CASH";
  cash.lv_min = 10;
  cash.is_set.lv_min = true;
  cash.buy_limit = 1;
  cash.cash_item = MakeCashItem("CASH_FOUNDER", 0, 0, "₩11,000", "$9.99");
  cash_package_items = {cash};

  // The smallest pack sets the rate (100 runes for ₩1,100); a bigger one's bonus is what it holds
  // over that rate, and a sale's is figured from the same base.
  cash_items = {MakeCashItem("RUNE_500", 500, 0, "₩5,500", "$4.99"),
                MakeCashItem("RUNE_1100", 1100, 10, "₩11,000", "$9.99"),
                MakeCashItem("RUNE_3450", 3450, 15, "₩33,000", "$29.99")};
  // The copy keeps the type, product ids and price of RUNE_1100, which tie the sale to the regular
  // pack. The buyer pays the same and gets 1,320 runes instead of 1,100.
  MsgCashItem sale_runes = cash_items[1];
  sale_runes.rune_count = 1320;
  sale_runes.desc = "Winter sale";
  // Two hours, counted by RunningSales from the first listing and not from here.
  sale_runes.event_expires_in = 7200;
  sale_runes.limit_count = 2;
  event_cash_items = {sale_runes};
  MsgCashItem daily = MakeCashItem("RUNE_DAILY", 100, 0, "₩3,300", "$2.99");
  daily.daily_period = 30;
  daily_cash_items = {daily};
  banners.emplace_back().banner_img = "VIP_BANNER";

  chaos_shop_global_items = {MakeChaosItem("CHAOS_BLADE", "CHAOS", 120, ChaosEquipment(), 5)};
  chaos_shop_items = {
      MakeChaosItem("CHAOS_TOMES", "CHAOS", 20, MakeReward("ITEM", 3, "EXP_TOME"), 2),
      MakeChaosItem("CHAOS_STONE", "RUNE", 150, MakeReward("ITEM", 1, "EVOLVE_STONE"), 0)};
  chaos_shop_expires_in = 20'000;
  chaos_crystals = 150;
}

// Only queues the product; runes, gifts and VIP points come with the next Delivery. An id booked
// twice is delivered twice.
void BookPayment(Account& account, const std::string& product_id) {
  account.State<Shop>().undelivered_products.push_back(product_id);
}

MsgCashItem MakeCashItem(std::string type, int runes, int bonus_pct, std::string price_krw,
                         std::string price_usd) {
  MsgCashItem item;
  for (const char* market : kMarkets) {
    MsgMarketInfo& info = item.market_infos.emplace_back();
    info.market_id = market;
    // Reads type, so the loop has to run before type is moved into the item below. The id is the
    // same in every market.
    info.product_id = "sarvoth." + type;
  }
  item.type = std::move(type);
  item.rune_count = runes;
  item.bonus_pct = bonus_pct;
  item.price_krw = std::move(price_krw);
  item.price_usd = std::move(price_usd);
  item.price_krw_value = 5500 * std::max(runes, 550) / 550;
  // At least 1,100 points, however small the pack: CASH_FOUNDER holds no runes and still earns
  // 1,100, while RUNE_3450 earns 3,450.
  item.vip_point = std::max(runes, 1100);
  return item;
}

}  // namespace standins
