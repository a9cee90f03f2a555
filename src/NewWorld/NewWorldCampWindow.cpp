/*
 * Builds the window in its constructor: frame and title first, then the carry limit and a row for
 * each hero shown, then the two buttons, and last the opening. From then on the owner calls
 * ProcLogic until it returns non-zero. Choosing to leave passes through a question held in
 * confirmation_; a yes sets escape_chosen_ and closes the window, while closing by the exit or the
 * keep button leaves the flag false.
 */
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
constexpr ButtonFrames kEscapeButton = window_frames::kRetreatButton;
constexpr ButtonFrames kKeepButton = window_frames::kRewardButton;

namespace layout {
// From the frame's top; the rows' x on the screen.
constexpr int kCarryY = 121;
constexpr int kRowsTop = 166;
constexpr int kRowX = 40;
// Five rows start at 166, 290, 414, 538 and 662 below the frame's top.
constexpr int kRowStep = 124;
constexpr int kEscapeX = 200;
constexpr int kKeepX = 520;
// In a row, as the field's camp lays out the same rows.
using camp_row::kFace;
using camp_row::kLevel;
using camp_row::kName;
using camp_row::kStatus;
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

// Defined here, where SelectWindow is a complete type: the header only declares it, and a
// unique_ptr cannot destroy an incomplete type.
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
  // The model is a local, so nothing built for the row may keep the pointer handed to the card
  // face.
  const HeroModel hero(record);
  engine::Sprite* row =
      SpriteAddSprite(content(), window_file(), kRowFrame,
                      BelowFrameTop({layout::kRowX, layout::kRowsTop + index * layout::kRowStep}));
  CreateHeroCard_face(row, &hero, layout::kFace, {.scale = kFaceScale});
  // A hero with neither of these two states gets no status text.
  if (hero.status_hero == g_api_constants.HERO_STATUS_INJURY) {
    SpriteAddText(row, XeLocalizedString("HERO_INJURY"), layout::kStatus,
                  kText.Colored(palette::kRed));
  } else if (hero.status_hero == g_api_constants.HERO_STATUS_AGONY) {
    SpriteAddText(row, XeLocalizedString("HERO_AGONY"), layout::kStatus,
                  kText.Colored(palette::kMagenta));
  }
  SpriteAddSvLabeTTF(row, hero.name, layout::kName, kName);
  SpriteAddText(row, StringFormat("Lv.%d /%d", hero.level, hero.level_max), layout::kLevel, kText);
  AddCampRowTroops(row, window_file(), hero);
}

// ---- Input ----

int NewWorldCampWindow::ProcLogic() {
  // During a transition neither the question nor the buttons are polled; IsClosed() then gives the
  // result the owner waits for.
  if (ProcTransition()) return IsClosed();
  if (const auto answer = PollDialog(confirmation_)) {
    // A refusal leaves the window open, and the buttons are polled again from the next call.
    if (!answer->confirmed()) return 0;
    escape_chosen_ = true;
    CloseWindow();
  } else if (!confirmation_) {
    // The buttons are read only while no question stands, so a second question cannot replace the
    // first.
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
