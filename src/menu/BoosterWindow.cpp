/*
 * Builds a list of running boosters or fevers from the client's state, each row a plate with a
 * countdown. The constructor does all of this and opens the window at once, with no request to
 * wait for. As a row is made, its time bar is handed to countdowns_ under the row's index.
 * ProcLogic advances the bars and uses the index that comes back to put a notice on a row whose
 * time has run out.
 */
#include "menu/BoosterWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Widgets/RowTimeBar.h"

namespace {

constexpr Frame kWindowWithoutRows{13, 6};  // The next four hold one row more each.
constexpr int kMostRowsShown = 4;
constexpr Frame kRowPlate{55, 0};
constexpr int kRowHeight = 170;
constexpr Point kPlateAt{12, 10};
constexpr Point kCountdownAt{510, 50};
constexpr Point kTimeTextShift{-130, -4};  // From the bar's point: the text's is x 380.

constexpr TextStyle kName{.color = palette::kOrange, .fit = {260, 40}};
constexpr TextStyle kDescription{.size = 21, .color = palette::kBody, .fit = {500, 75}};
constexpr TextStyle kExpired{.color = palette::kRed, .align = Align::Center};

}  // namespace

BoosterWindow::BoosterWindow(engine::Node* parent, TYPE kind, int z) {
  const LordModel& lord = Game().lord();
  const bool boosters = kind == TYPE::Boosters;
  const int count = static_cast<int>(boosters ? lord.boosters.size() : lord.alert.fevers.size());
  const int shown = std::min(count, kMostRowsShown);

  // The frame is picked by the number of entries: three take the third after the empty one, and
  // six still take the fourth, the tallest.
  Init(parent, kWindowWithoutRows + shown, z);
  list_ = std::make_unique<ScrollList>(content(), ListArea(110, 148), kRowHeight);
  boosters ? CreateBooster(shown) : CreateFever(count);
  ok_ = MakeOkButton(content(), ButtonSpot());
  OpenWindow();
}

// Both lists are copied: the lord's own lose an entry as it runs out.

void BoosterWindow::CreateBooster(int count) {
  CreateTitle(XeLocalizedString("USING_BOOSTER"));
  list_->SetRows(count, [this, boosters = Game().lord().boosters](const ScrollList::Row& row) {
    CreateData(boosters[row.index], row);
  });
}

void BoosterWindow::CreateFever(int count) {
  CreateTitle(XeLocalizedString("FEVER"));
  list_->SetRows(count, [this, fevers = Game().lord().alert.fevers](const ScrollList::Row& row) {
    CreateData(fevers[row.index], row);
  });
}

void BoosterWindow::CreateData(const MsgBooster& booster, const ScrollList::Row& row) {
  engine::Sprite* plate = row.AddFrame(window_file(), kRowPlate, kPlateAt);
  SpriteAddSprite(plate, CreateItemIcon(booster.item_id), {70, 64});
  SpriteAddSvLabeTTF(plate, booster.name, {132, 22}, kName);
  SpriteAddSvLabeTTF(plate, booster.desc, {132, 82}, kDescription);
  // Time gone plus time left gives the whole length, which the bar needs as its scale: 600 seconds
  // ago with 3000 to go makes 3600.
  _AddCountdown(row, booster.item_id, booster.started_ago + booster.expires_in);
}

void BoosterWindow::CreateData(const MsgFever& fever, const ScrollList::Row& row) {
  engine::Sprite* plate = row.AddFrame(window_file(), kRowPlate, kPlateAt);
  const std::string banner = "Fever/" + fever.banner_img;
  // The banner takes the place of both texts. A fever whose banner is unnamed, or whose file is
  // not there, falls back to its name and description.
  if (!fever.banner_img.empty() && SvPathGetter::Get()->IsFile(banner)) {
    SpriteAddSprite(plate, CreatePicture(banner), GetFrameRect(window_file(), kRowPlate).center());
  } else {
    SpriteAddSvLabeTTF(plate, fever.name, {62, 22}, kName);
    SpriteAddSvLabeTTF(plate, fever.desc, {132, 82}, kDescription);
  }
  _AddCountdown(row, fever.type_fever, fever.started_ago + fever.expires_in);
}

void BoosterWindow::_AddCountdown(const ScrollList::Row& row, std::string_view task_type,
                                  int total) {
  auto bar = MakeRowTimeBar(row, kCountdownAt);
  // The time left is asked of the game rather than taken from the message. With a total of 3600
  // and 2900 left, the bar stands at 700 seconds gone.
  const TimeLeft time{total, Game().GetTaskRemainTime(task_type, std::nullopt)};
  bar->SetTimePos(StandardTimeDigits(), time, kTimeTextShift);
  // Comes last, since it gives the bar away; `bar` is empty afterwards.
  countdowns_.AddTimeBar(std::move(bar), row.index);
}

void BoosterWindow::_MarkExpired(int row) {
  // The bar goes first, so that it is not reported again and the notice is added just once.
  countdowns_.DelTimer(row);
  SpriteAddText(list_->RowSprite(row), XeLocalizedString("LIMIT_END"), kPlateAt + Point(500, 24),
                kExpired);
}

int BoosterWindow::ProcLogic() {
  // Runs ahead of the transition check, so the times go on while the window opens or closes. One
  // row is handled per call; if two run out together, the second waits for the next.
  if (const int row = countdowns_.ProcTimer(); row != TimeBarArr::kNone) _MarkExpired(row);
  if (ProcTransition()) return IsClosed();
  // A touch on the exit is dealt with first, and the button is then not asked in the same call.
  if (!TouchExit() && ok_->Clicked()) CloseWindow();
  return 0;
}
