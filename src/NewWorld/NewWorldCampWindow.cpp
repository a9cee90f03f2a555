#include "NewWorld/NewWorldCampWindow.h"

#include <algorithm>

#include "Common/Models/HeroModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "World/CampWindow.h"
#include "animation/SpriteFunctions.h"
#include "messages/Constants.h"

namespace {

// Of the common window file.
constexpr Frame kRowFrame{11, 2};
constexpr Frame kTroopSign{33, 3};
constexpr ButtonFrames kEscapeButton = window_frames::kRetreatButton;
constexpr ButtonFrames kKeepButton = window_frames::kRewardButton;

namespace layout {
// From the frame's top; the rows' x on the screen.
constexpr int kCarryY = 121;
constexpr int kRowsTop = 166;
constexpr int kRowX = 40;
constexpr int kRowStep = 124;
constexpr int kEscapeX = 200;
constexpr int kKeepX = 520;
// In a row, from its top-left corner: as the field's camp lays out the same rows.
constexpr Point kFace{10, 13};
constexpr Point kName{120, 20};
constexpr Point kLevel{120, 47};
constexpr Point kStatus{120, 74};
constexpr Point kTroopSign{408, 94};
constexpr Point kTroopMax{600, 76};
constexpr Point kTroopCount{590, 71};
}  // namespace layout

constexpr float kFaceScale = 0.65f;
constexpr CaptionStyle kButtonCaption{.size = 32};
constexpr TextStyle kCarry{.size = 25,
                           .color = palette::kBody,
                           .align = Align::Center,
                           .valign = VAlign::Center,
                           .fit = {600, 40}};
constexpr TextStyle kText{.size = 23, .color = palette::kOrange};
constexpr TextStyle kName = kText.Fitted(kCampNameLine);
constexpr TextStyle kTroops{.size = 23, .color = palette::kBody, .align = Align::Right};
constexpr TextStyle kTroopCount = kTroops.Sized(31);

}  // namespace

NewWorldCampWindow::NewWorldCampWindow(engine::Node* parent, const MsgWorldMapResourcePotInfo& pot,
                                       int z) {
  Init(parent, window_frames::kTallDialog, z);
  CreateTitle(XeLocalizedString("CAMP"));
  CreateInfoParty(pot);
  escape_ = MakeButton(content(), ButtonSpot(layout::kEscapeX), XeLocalizedString("CAMP_ESCAPE"),
                       kEscapeButton, kButtonCaption);
  keep_ = MakeButton(content(), ButtonSpot(layout::kKeepX), XeLocalizedString("PLAY"), kKeepButton,
                     kButtonCaption);
  OpenWindow();
}

NewWorldCampWindow::~NewWorldCampWindow() = default;

// ---- The party ----

void NewWorldCampWindow::CreateInfoParty(const MsgWorldMapResourcePotInfo& pot) {
  _CreateText(StringFormat("%s:%d", XeLocalizedString("TEKE_RES_MAX"), pot.max_carry_amount),
              {frame().width / 2, layout::kCarryY}, kCarry);
  // The window has room for a full party; a longer list from the server shows its first five.
  const int rows = std::min<int>(std::ssize(pot.heroes), kRows);
  for (int index = 0; index < rows; ++index) _CreateRow(pot.heroes[index], index);
}

void NewWorldCampWindow::_CreateRow(const MsgHero& record, int index) {
  const HeroModel hero(record);
  engine::Sprite* row =
      SpriteAddSprite(content(), window_file(), kRowFrame,
                      {layout::kRowX, frame_top() + layout::kRowsTop + index * layout::kRowStep});
  CreateHeroCard_face(row, &hero, layout::kFace, {.scale = kFaceScale});
  if (hero.status_hero == g_api_constants.HERO_STATUS_INJURY) {
    SpriteAddText(row, XeLocalizedString("HERO_INJURY"), layout::kStatus,
                  kText.Colored(palette::kRed));
  } else if (hero.status_hero == g_api_constants.HERO_STATUS_AGONY) {
    SpriteAddText(row, XeLocalizedString("HERO_AGONY"), layout::kStatus,
                  kText.Colored(palette::kMagenta));
  }
  SpriteAddSvLabeTTF(row, hero.name, layout::kName, kName);
  SpriteAddText(row, StringFormat("Lv.%d /%d", hero.level, hero.level_max), layout::kLevel, kText);
  SpriteAddSprite(row, window_file(), kTroopSign, layout::kTroopSign);
  const int max_width =
      SpriteAddText(row, StringFormat("/ %d", hero.unit_max), layout::kTroopMax, kTroops);
  const bool short_of_troops = hero.unit_count < hero.unit_max;
  SpriteAddText(row, StringFormat("%d", hero.unit_count), layout::kTroopCount - Point(max_width, 0),
                kTroopCount.Colored(short_of_troops ? palette::kRed : palette::kBody));
}

// ---- Input ----

int NewWorldCampWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (const auto answer = PollDialog(confirmation_)) {
    if (!answer->confirmed()) return 0;
    escape_chosen_ = true;
    CloseWindow();
  } else if (!confirmation_) {
    _PollButtons();
  }
  return 0;
}

void NewWorldCampWindow::_PollButtons() {
  if (TouchExit()) return;
  if (Clicked(keep_)) return CloseWindow();
  if (!Clicked(escape_)) return;
  confirmation_ = CreateSelectWindow(XeLocalizedString("CAMP_ESCAPE"),
                                     XeLocalizedString("WORLD_CAMP_ESCAPE_MSG"),
                                     {.origin = E_SELECTVIEW_WHERE::Retreat});
}
