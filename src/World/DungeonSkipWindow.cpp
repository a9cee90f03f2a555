/*
 * Asks whether to skip ahead in a dungeon and shows the price in troops and food. The constructor
 * works out both costs and whether either is lacking, once, and draws everything from that;
 * ProcLogic then only reads the buttons. OK closes the window with confirmed_ set if both costs
 * can be paid, while Cancel closes it with confirmed_ still false.
 */
#include "World/DungeonSkipWindow.h"

#include <cmath>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"

namespace {

// Of the window file and the menu file.
constexpr Frame kWindowFrame{13, 12};
constexpr Frame kUnitIcon{33, 4};
constexpr Frame kFoodIcon{0, 3};

// Measured from the frame's top, across the screen.
constexpr Point kDestination{360, 200};
constexpr Point kShare{360, 280};
constexpr Point kUnitIconAt{140, 440};
constexpr Point kUnitsAt{200, 430};
constexpr Point kFoodIconAt{440, 420};
constexpr Point kFoodAt{500, 430};
constexpr int kOkX = 520;
constexpr int kCancelX = 200;

constexpr TextStyle kDestinationStyle{
    .size = 31, .color = palette::kOrange, .align = Align::Center, .fit = {580, 80}};
constexpr TextStyle kShareStyle{
    .size = 25, .color = palette::kBody, .align = Align::Center, .fit = {560, 80}};
constexpr TextStyle kCost{.size = 25};

Color CostColor(bool lacking) { return lacking ? palette::kRed : palette::kWhite; }

}  // namespace

// The factor is a percentage: 15 of 1234 is 185.1, which makes 186 troops, while 15 of 1000 is
// exactly 150 and stays so. The product is taken in double, so a large party cannot overflow an
// int.
int SkipUnitsNeeded(int original_maximum, int unit_factor) {
  return static_cast<int>(std::ceil(static_cast<double>(original_maximum) * unit_factor / 100.0));
}

DungeonSkipWindow::DungeonSkipWindow(engine::Node* parent, const MsgDungeon& dungeon, int z) {
  Init(parent, kWindowFrame, z, {.outside_taps = false});
  CreateTitle(XeLocalizedString("SKIP"));
  const int top = frame_top();
  labels().AddSvLabelTTF(
      StringFormat(XeLocalizedString("DUNGEON_SKIP_TEXT"), dungeon.skip_dest_floor),
      {kDestination.x, top + kDestination.y}, kDestinationStyle);
  labels().AddSvLabelTTF(
      StringFormat(XeLocalizedString("DUNGEON_SKIP_TEXT2"), dungeon.skip_unit_factor),
      {kShare.x, top + kShare.y}, kShareStyle);

  const UnitNumber party = GetPartyOriginalUnitNumber(dungeon.dungeon_id);
  // The share is of the original maximum, yet it is compared with the troops at hand. With a
  // maximum of 1000, a factor of 15 and 140 troops left, 150 are needed and the party lacks them.
  const int units = SkipUnitsNeeded(party.maximum, dungeon.skip_unit_factor);
  unit_lack_ = units > party.count;
  // Having exactly the amount is enough, for the food as for the troops.
  food_lack_ = Game().lord().food < dungeon.skip_food_amount;
  sprites().AddSprite(content(), menu_file(), kUnitIcon, {kUnitIconAt.x, top + kUnitIconAt.y});
  labels().AddLabel(SZ_NumberChangeCommain(units), {kUnitsAt.x, top + kUnitsAt.y},
                    kCost.Colored(CostColor(unit_lack_)));
  sprites().AddSprite(content(), menu_file(), kFoodIcon, {kFoodIconAt.x, top + kFoodIconAt.y});
  labels().AddLabel(SZ_NumberChangeCommain(dungeon.skip_food_amount), {kFoodAt.x, top + kFoodAt.y},
                    kCost.Colored(CostColor(food_lack_)));
  CreateBtn();
  OpenWindow();
}

DungeonSkipWindow::~DungeonSkipWindow() = default;

void DungeonSkipWindow::CreateBtn() {
  ok_ = MakeButton(content(), ButtonSpot(kOkX), XeLocalizedString("OK"));
  cancel_ = MakeButton(content(), ButtonSpot(kCancelX), XeLocalizedString("CANCEL"));
}

int DungeonSkipWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (TouchExit()) return 0;
  // Both buttons are made in the constructor and stay for the window's life, so they are used
  // without a null test.
  if (cancel_->Clicked()) {
    CloseWindow();
  } else if (ok_->Clicked()) {
    _OnOk();
  }
  return 0;
}

// A cost that cannot be paid is told, the troops first, and the question stays.
void DungeonSkipWindow::_OnOk() {
  if (unit_lack_) return CreateWarningWindow(XeLocalizedString("UNIT_LACK_WARNING"));
  if (food_lack_) return CreateWarningWindow(XeLocalizedString("FOOD_LACK_WARNING"));
  // Set before the closing starts, so the owner finds it in place when ProcLogic reports the
  // window closed.
  confirmed_ = true;
  CloseWindow();
}
