// The production tab: the stores, the next income turn, and where gold and food come from.
#include <span>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Timer.h"
#include "animation/SZ_Math.h"
#include "menu/ProductPage.h"
#include "messages/Constants.h"

namespace {

constexpr Frame kBackground{11, 12};
constexpr int kHeadsY = 208;
constexpr int kNowY = 258;
constexpr int kCapacityY = 304;
constexpr Point kNextTurnAt{500, 372};
constexpr int kSourceStep = 34;

constexpr TextStyle kLabel{.color = palette::kBody, .valign = VAlign::Center};
constexpr TextStyle kColumn = kLabel.Sized(27).Aligned(Align::Center);
constexpr TextStyle kBlockTitle = kLabel.Colored(palette::kOrange);
constexpr TextStyle kTotal = kBlockTitle.Sized(27).Aligned(Align::Right);
constexpr TextStyle kSource = kLabel.Sized(21);

// One row of a breakdown: a text key and the MsgCity field to read. The pointer to member lets the
// tables be constexpr, while the amount is read from the current city when the row is made.
struct Source {
  std::string_view key;
  int MsgCity::* amount;
};

constexpr Source kGoldSources[] = {{"PRO_INFO_GOLD_1", &MsgCity::base_goldmine},
                                   {"PRO_INFO_GOLD_2", &MsgCity::base_market},
                                   {"PRO_INFO_LORD_LV", &MsgCity::gold_level_bonus},
                                   {"PRO_INFO_GOLD_4", &MsgCity::hero_gold}};
// Gold's four rows and the optional legion row end at y 626, above the food block at 690; a longer
// table would need that start checked.
static_assert(std::size(kGoldSources) == 4);
constexpr Source kFoodSources[] = {{"PRO_INFO_FOOD_1", &MsgCity::base_farm},
                                   {"PRO_INFO_FOOD_2", &MsgCity::base_ranch},
                                   {"PRO_INFO_FOOD_3", &MsgCity::base_fishing},
                                   {"PRO_INFO_LORD_LV", &MsgCity::food_level_bonus},
                                   {"PRO_INFO_FOOD_4", &MsgCity::hero_food}};
static_assert(std::size(kFoodSources) == 5);

struct Income {
  std::string_view title_key;
  int total;
  std::string_view booster_kind;
  std::span<const Source> sources;
  int legion_skill;
};

class ProductionPage : public ProductPage {
 public:
  ProductionPage(engine::Node* parent, int top);

  void Update() override {
    // When Proc returns true the timer gets a fresh GetNextTurnTime, so the countdown carries on
    // if the tab stays open over a turn.
    if (next_turn_.Proc()) next_turn_.SetTime(Game().GetNextTurnTime());
  }

 private:
  void _AddStore(std::string_view key, int x, int amount, int capacity);
  void _AddIncome(const Income& income, int y);
  void _AddTotal(const Income& income, int y);
  void _CreateBoosterValue(int total, const MsgBooster& booster, int y);

  Timer next_turn_;
};

// The base must be built before the timer, which is placed on layer(), and that exists only once
// ProductPage is constructed.
ProductionPage::ProductionPage(engine::Node* parent, int top)
    : ProductPage(parent, top),
      next_turn_(layer(), StandardTimeDigits(), Game().GetNextTurnTime(), kNextTurnAt) {
  const LordModel& lord = Game().lord();
  const MsgCity& city = Game().production();
  AddBackground(kBackground);
  AddText(XeLocalizedString("PRO_INFO_NOW"), {70, kNowY}, kLabel);
  AddText(XeLocalizedString("PRO_INFO_MAX"), {70, kCapacityY}, kLabel);
  _AddStore("GOLD", 330, lord.gold, lord.gold_max);
  _AddStore("FOOD", 550, lord.food, lord.food_max);
  AddText(XeLocalizedString("PRO_NEXT_INFO"), {70, kNextTurnAt.y + 12}, kLabel);

  _AddIncome({.title_key = "PRO_INFO_GOLD_ALL",
              .total = city.total_gold,
              .booster_kind = g_api_constants.BOOSTER_GOLD_BOOST,
              .sources = kGoldSources,
              .legion_skill = city.legion_skill_gold},
             450);
  _AddIncome({.title_key = "PRO_INFO_FOOD_ALL",
              .total = city.total_food,
              .booster_kind = g_api_constants.BOOSTER_FOOD_BOOST,
              .sources = kFoodSources,
              .legion_skill = city.legion_skill_food},
             690);
}

void ProductionPage::_AddStore(std::string_view key, int x, int amount, int capacity) {
  AddText(XeLocalizedString(key), {x, kHeadsY}, kColumn);
  AddText(SZ_NumberChangeCommain(amount), {x, kNowY}, kColumn.Colored(palette::kWhite));
  // The capacity turns orange when the store is above it: 5,001 of 5,000 does, while exactly 5,000
  // keeps the body colour.
  AddText(SZ_NumberChangeCommain(capacity), {x, kCapacityY},
          kColumn.Colored(capacity < amount ? palette::kOrange : palette::kBody));
}

void ProductionPage::_AddIncome(const Income& income, int y) {
  AddText(XeLocalizedString(income.title_key) + " " + XeLocalizedString("TIME"), {70, y},
          kBlockTitle);
  _AddTotal(income, y);

  // The first row lands at y + 6 + 34 and later ones 34 apart, so a block at 450 has rows at 490,
  // 524, 558 and 592. add_row moves y by reference, so its calls must be made in display order.
  y += 6;
  const auto add_row = [&](std::string_view name, int amount) {
    y += kSourceStep;
    AddText(name, {110, y}, kSource);
    AddText(SZ_NumberChangeCommain(amount), {620, y}, kSource.Aligned(Align::Right));
  };
  for (const auto& [key, amount] : income.sources)
    add_row(XeLocalizedString(key), Game().production().*amount);
  // The legion's row appears only while the world boss switch is on. It is added apart from the
  // sources because its name comes from another text table.
  if (Game().setting().event_switch.enable_world_boss)
    add_row(XeLocalizedString("LEGIONSKILL_BUFF", text_table::kWorldBoss), income.legion_skill);
}

// Boosters do not add up: the resource's own one is preferred to the one for both.
void ProductionPage::_AddTotal(const Income& income, int y) {
  // A null leads to the shared kind being tried; if that gives null too, the plain total is shown
  // at x 640.
  const MsgBooster* booster = Game().GetNowBooster(income.booster_kind);
  if (!booster) booster = Game().GetNowBooster(g_api_constants.BOOSTER_PRODUCT_BOOST);
  if (booster) return _CreateBoosterValue(income.total, *booster, y);
  AddText(SZ_NumberChangeCommain(income.total), {640, y}, kTotal);
}

void ProductionPage::_CreateBoosterValue(int total, const MsgBooster& booster, int y) {
  // Widened before the multiplication, since total times rate can exceed an int. The division
  // drops the fraction: 1,250 at a rate of 25 gives 312, shown as (312) beside 1,562.
  const int64_t bonus = int64_t{total} * booster.boost_rate / 100;
  const int width = AddText(StringFormat("(%s)", SZ_NumberChangeCommain64(bonus)), {660, y},
                            kTotal.Colored(palette::kWhite));
  // Placed after the bonus because its right edge depends on the width of the bonus text: a width
  // of 80 puts it at 570, 10 short of the brackets.
  AddText(SZ_NumberChangeCommain64(total + bonus), {660 - width - 10, y},
          kTotal.Colored(palette::kGreen));
}

}  // namespace

std::unique_ptr<ProductPage> CreateInfoText(engine::Node* parent, int top) {
  return std::make_unique<ProductionPage>(parent, top);
}
