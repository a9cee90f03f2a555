// The shop's rules: which lists it shows, what a draw needs before it is asked for, and how sales,
// bonuses and the VIP gauge are reckoned. Plain functions of the server's records.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Records.h"

// The sale of a cash item: the sale whose `type` is the item's. Null when there is none.
const MsgCashItem* GetEvent(std::span<const MsgCashItem> sales, const MsgCashItem& item);
// The extra runes of a sale over the item's own price in runes, in percent. A pack of no runes
// has no base to compare with, and gives no bonus.
int SaleBonusPercent(const MsgCashItem& item, const MsgCashItem& sale);
// How full the VIP gauge of a grade is, 0 to 100. A grade that needs no points shows it empty.
float VipGaugePercent(int points, int need_point);

// The packages that are sold for money come first.
std::vector<MsgPackItem> CombinedPackages(const std::vector<MsgPackItem>& cash_packages,
                                          const std::vector<MsgPackItem>& event_packages);
// The chaos articles of the whole server come first.
std::vector<MsgShopItem> ChaosList(const std::vector<MsgShopItem>& global,
                                   const std::vector<MsgShopItem>& personal);
// Whether the lord's level is outside a package's limits.
bool IsOutsideLevelLimits(const MsgPackItem& package, int lord_level);

// The same kind of draw among the sales. Null when there is none.
const MsgPick* FindEventPick(std::span<const MsgPick> event_picks, std::string_view type);
bool IsEquipmentDraw(std::string_view type_pick);
bool IsMileageFull(const MsgPick& pick);

// What stands in the way of a draw, in the order the shop looks.
enum class DrawRefusal { None, NoRunes, NoFood, HeroSlots, Bag, PalaceLevel };

struct DrawerState {
  int runes = 0;
  int food = 0;
  int heroes = 0;
  int heroes_max = 0;
  int equips = 0;
  int equips_max = 0;
  int palace_level = 0;
};

DrawRefusal CheckHeroDraw(const MsgPick& pick, const DrawerState& drawer);
DrawRefusal CheckEquipDraw(const MsgPick& pick, const DrawerState& drawer);

// What a delivery paid out in runes.
int SumRunes(std::span<const int> amounts);

// The rows of the VIP grades: grade i is the one whose id is "i", for i up to the last but one
// of the list, and at most `max_rows`. A grade that is missing leaves a gap in the numbers.
struct VipRow {
  int number = 0;  // From 0.
  const MsgVip* grade = nullptr;
};
std::vector<VipRow> VipInfoRows(std::span<const MsgVip> grades, int max_rows);
