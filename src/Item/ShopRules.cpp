/*
 * Answers the shop's questions from the records handed in, without changing them or keeping any
 * state. Lookups return pointers into the caller's list, so their results last only as long as
 * that list, while the merged lists are copies that keep duplicates.
 */
#include "Item/ShopRules.h"

#include <algorithm>
#include <numeric>

#include "Common/Models/FindBy.h"
#include "animation/SZ_Math.h"
#include "messages/Constants.h"

const MsgCashItem* GetEvent(std::span<const MsgCashItem> sales, const MsgCashItem& item) {
  return FindBy(sales, &MsgCashItem::type, item.type);
}

int SaleBonusPercent(const MsgCashItem& item, const MsgCashItem& sale) {
  // Takes the regular bonus out of the pack first: 1200 runes with a bonus of 20 have a base of
  // 1000, so a sale of 1500 gives 50.
  const double base =
      static_cast<double>(item.rune_count) * 100 / (static_cast<double>(item.bonus_pct) + 100);
  // A bonus of -100 divides by zero, which makes a double infinite, and the test of the base alone
  // would let that through.
  if (base <= 0 || item.bonus_pct <= -100) return 0;
  return static_cast<int>(static_cast<double>(sale.rune_count) * 100 / base - 100);
}

float VipGaugePercent(int points, int need_point) {
  if (need_point <= 0) return 0;
  return std::clamp(static_cast<float>(points) * 100 / static_cast<float>(need_point), 0.f, 100.f);
}

std::vector<MsgPackItem> CombinedPackages(const std::vector<MsgPackItem>& cash_packages,
                                          const std::vector<MsgPackItem>& event_packages) {
  std::vector<MsgPackItem> combined = cash_packages;
  combined.insert(combined.end(), event_packages.begin(), event_packages.end());
  return combined;
}

std::vector<MsgShopItem> ChaosList(const std::vector<MsgShopItem>& global,
                                   const std::vector<MsgShopItem>& personal) {
  std::vector<MsgShopItem> list = global;
  list.insert(list.end(), personal.begin(), personal.end());
  return list;
}

bool IsOutsideLevelLimits(const MsgPackItem& package, int lord_level) {
  // Both limits are inclusive and an unset one does not bind: limits of 10 and 20 shut out 9 and
  // 21, but neither 10 nor 20.
  return (package.is_set.lv_min && lord_level < package.lv_min) ||
         (package.is_set.lv_max && lord_level > package.lv_max);
}

const MsgPick* FindEventPick(std::span<const MsgPick> event_picks, std::string_view type) {
  return FindBy(event_picks, &MsgPick::type_pick, type);
}

bool IsEquipmentDraw(std::string_view type_pick) {
  return type_pick == "EQUIP" || type_pick == "EQUIP_GOLD";
}

bool IsMileageFull(const MsgPick& pick) {
  return pick.need_mileage != 0 && pick.pick_mileage == pick.need_mileage;
}

DrawRefusal CheckHeroDraw(const MsgPick& pick, const DrawerState& drawer) {
  // A ticket lifts the rune check from PREMIUM only. PREMIUM_PLATINUM needs the runes regardless,
  // and other kinds are not checked for runes here.
  const bool premium = pick.type_pick == "PREMIUM" && pick.ticket_count <= 0;
  const bool platinum = pick.type_pick == "PREMIUM_PLATINUM";
  if ((premium || platinum) && drawer.runes < pick.need_cost) return DrawRefusal::NoRunes;
  if (drawer.heroes >= drawer.heroes_max) return DrawRefusal::HeroSlots;
  if (drawer.palace_level < pick.need_palace_lv) return DrawRefusal::PalaceLevel;
  return DrawRefusal::None;
}

DrawRefusal CheckEquipDraw(const MsgPick& pick, const DrawerState& drawer) {
  if (drawer.equips == drawer.equips_max) return DrawRefusal::Bag;
  if (pick.type_cost == g_api_constants.COST_FOOD) {
    return drawer.food < pick.need_cost ? DrawRefusal::NoFood : DrawRefusal::None;
  }
  return drawer.runes < pick.need_cost ? DrawRefusal::NoRunes : DrawRefusal::None;
}

int SumRunes(std::span<const int> amounts) {
  // The 64-bit start value sets the type of the sum; two amounts of 2000000000 would already
  // overflow an int.
  return SaturatedInt(std::accumulate(amounts.begin(), amounts.end(), int64_t{0}));
}

std::vector<VipRow> VipInfoRows(std::span<const MsgVip> grades, int max_rows) {
  std::vector<VipRow> rows;
  // The signed size turns an empty list into -1 and so into no rows. Five grades and a large
  // enough max_rows look up the ids "0" to "3".
  const int count = std::min<int>(std::ssize(grades) - 1, max_rows);
  for (int number = 0; number < count; ++number) {
    if (const MsgVip* grade = FindBy(grades, &MsgVip::id, std::to_string(number))) {
      rows.push_back({number, grade});
    }
  }
  return rows;
}
