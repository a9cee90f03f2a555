/*
 * Shows a resource pot in one of three layouts, chosen in the constructor by its taker: nobody,
 * the player or another lord. The layout also settles which buttons exist, and ProcLogic then
 * polls those buttons or, while it is open, the camp window reached from the player's own pot.
 * Choices are kept as attack_chosen_ and escape_chosen_, set just before the window closes, so the
 * owner reads them after ProcLogic has returned non-zero. The amounts come from the copied pot_
 * and are drawn once.
 */
#include "NewWorld/MapResInfoWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "NewWorld/MapObjectPicture.h"
#include "NewWorld/NewWorldCampWindow.h"
#include "NewWorld/SvTileMap.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "messages/Constants.h"

namespace {

constexpr Frame kWindow{110, 0};
// Of the common window file.
constexpr Frame kLevelPlate{111, 6};
constexpr Frame kNamePlate{111, 3};
constexpr ButtonFrames kAttackButton = window_frames::kRetreatButton;
// Of the map's button art.
constexpr ButtonFrames kOkButton{1, 16, 17};
constexpr ButtonFrames kCampButton{1, 0, 1};
// Of the city's file.
constexpr Frame kAmountBox{11, 0};
// Of the battlefield art.
constexpr int kHeldRow = 6;

namespace layout {
// From the frame's top; the two sides' x on the screen.
constexpr int kPictureY = 230;
constexpr int kSidesY = 200;
constexpr int kLeftX = 200;
constexpr int kRightX = 500;
constexpr int kTitleY = 390;
constexpr int kHeldTextY = 410;
constexpr int kRemainY = 478;
constexpr int kBoxBelow = 56;
constexpr int kSpeedX = 200;
constexpr int kMinedX = 430;
constexpr int kTotalX = 590;
constexpr int kMinedCaptionX = 510;
constexpr int kTextMargin = 100;
constexpr int kCarryBelow = 150;  // From the pot's picture.
constexpr int kAttackX = kScreenCenterX;
constexpr int kOkX = 520;
constexpr int kCampX = 200;
}  // namespace layout

constexpr TextStyle kText{.size = 31,
                          .color = palette::kOrange,
                          .align = Align::Center,
                          .valign = VAlign::Center,
                          .fit = {600, 80}};
constexpr TextStyle kCaption{.size = 21, .color = palette::kAmber, .align = Align::Center};
constexpr TextStyle kAmount{
    .size = 31, .align = Align::Center, .valign = VAlign::Center, .fit = {140, 44}, .z = 12};
constexpr TextStyle kCarry{.size = 21,
                           .color = palette::kOrange,
                           .align = Align::Center,
                           .valign = VAlign::Center,
                           .fit = {200, 80}};
constexpr CaptionStyle kButtonCaption{.size = 32};

// Whatever is not food is captioned as gold by the callers, so a third kind of pot would need its
// own word there.
bool IsFood(const MsgWorldMapObject& pot) {
  return pot.type_object == g_api_constants.MAP_OBJECT_RES_FOOD;
}

// Either sign is enough: a taker marked as set, or a taker with an id.
bool IsTaken(const MsgWorldMapResourcePotInfo& pot) {
  return pot.is_set.taker || !pot.taker.id.empty();
}

}  // namespace

// The player's own pot gets ok_ and camp_, any other pot gets attack_; the buttons not made stay
// null. Content is built before OpenWindow.
MapResInfoWindow::MapResInfoWindow(engine::Node* parent, AniFileData* battlefield_art,
                                   AniFileData* button_art, const MsgWorldMapObject& target,
                                   const MsgWorldMapResourcePotInfo& pot, const SvTileMap& map,
                                   int z)
    : map_(map), target_(target), pot_(pot) {
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("RES_MAP"));
  const std::string title =
      StringFormat("%s(%d,%d)", XeLocalizedString(target_.type_object), target_.x, target_.y);
  if (!IsTaken(pot_)) {
    _CreateFreePot(title);
  } else {
    animation_ = std::make_unique<AniCtrl>(battlefield_art);
    animation_->AniNoInit(content(), kHeldRow, BelowFrameTop({kScreenCenterX, layout::kSidesY}), 2);
    // Ids are compared, not names, to tell the player's own pot from another lord's.
    if (pot_.taker.id == Game().lord().id) {
      _CreateOwnPot(title);
      ok_ = std::make_unique<CommonBtnText>(content(), button_art, kOkButton,
                                            ButtonSpot(layout::kOkX));
      ok_->SetText(XeLocalizedString("OK"), kButtonCaption);
      camp_ = std::make_unique<CommonBtnText>(content(), button_art, kCampButton,
                                              ButtonSpot(layout::kCampX));
    } else {
      _CreateForeignPot(title);
    }
  }
  // Here camp_ stands for "the pot is mine": a free pot can be attacked just as a foreign one can,
  // but not one's own.
  if (!camp_) {
    attack_ = MakeButton(content(), ButtonSpot(layout::kAttackX), XeLocalizedString("ATTACK"),
                         kAttackButton, kButtonCaption);
  }
  OpenWindow();
}

// Defined here and not in the header, because unique_ptr needs the whole NewWorldCampWindow type
// to delete it and the header merely declares that class.
MapResInfoWindow::~MapResInfoWindow() = default;

// ---- Building ----

void MapResInfoWindow::_CreatePot(Point at) {
  // The level serves twice, to choose the picture and as the caption. The level plate is small,
  // hence a width of 60 in place of the default 190.
  AddMapObjectPicture(content(), map_,
                      {.kind = target_.type_object,
                       .level = target_.building_level,
                       .caption = StringFormat("%d", target_.building_level),
                       .plate = kLevelPlate,
                       .caption_width = 60},
                      at);
}

void MapResInfoWindow::_CreateLord(const std::string& name) {
  AddMapObjectPicture(
      content(), map_,
      {.kind = g_api_constants.MAP_OBJECT_LORD, .caption = name, .plate = kNamePlate},
      BelowFrameTop({layout::kLeftX, layout::kSidesY}));
}

// With no lord to show beside it, the pot takes the middle of the screen, and its title stands
// below it as plain text.
void MapResInfoWindow::_CreateFreePot(const std::string& title) {
  _CreatePot(BelowFrameTop({kScreenCenterX, layout::kPictureY}));
  _CreateText(title, {frame().width / 2, layout::kTitleY}, kText);
  _CreateRemain();
}

// The holder stands on the left and the pot on the right; the sentence is filled with the holder's
// name first and the pot's title second.
void MapResInfoWindow::_CreateForeignPot(const std::string& title) {
  _CreateLord(pot_.taker.name);
  _CreatePot(BelowFrameTop({layout::kRightX, layout::kSidesY}));
  _CreateText(StringFormat(XeLocalizedString("ENEMY_TAKE_MAP_RES"), pot_.taker.name, title),
              {frame().width / 2, layout::kHeldTextY},
              kText.Fitted({frame().width - layout::kTextMargin, kText.fit.height}));
  _CreateRemain();
}

void MapResInfoWindow::_CreateOwnPot(const std::string& title) {
  _CreateLord(Game().lord().name);
  _CreatePot(BelowFrameTop({layout::kRightX, layout::kSidesY}));
  // kRightX is measured on the screen while _CreateText counts from the frame's left edge, so
  // frame_left() is taken off to bring the text under the pot. Its y is 200 + 150 = 350 from the
  // frame's top.
  _CreateText(StringFormat("%s:%d", XeLocalizedString("TEKE_RES_MAX"), pot_.max_carry_amount),
              {layout::kRightX - frame_left(), layout::kSidesY + layout::kCarryBelow}, kCarry);
  _CreateText(StringFormat(XeLocalizedString("TAKE_MAP_RES"), title),
              {frame().width / 2, layout::kHeldTextY},
              kText.Fitted({frame().width - layout::kTextMargin, kText.fit.height}));
  _CreateRemainMyPort();
}

// Shows what is left to mine: a total of 1000 with 300 mined gives 700. The box's middle is 478 +
// 56 = 534 below the frame's top.
void MapResInfoWindow::_CreateRemain() {
  const std::string word = XeLocalizedString(IsFood(target_) ? "FOOD" : "GOLD");
  _CreateText(StringFormat("%s(%s)", XeLocalizedString("REMAIN_RES"), word),
              {frame().width / 2, layout::kRemainY}, kCaption);
  const Point box = InFrame({frame().width / 2, layout::kRemainY + layout::kBoxBelow});
  LayerAddSprite(content(), GetAniFile(AniFile::CityCommon), kAmountBox, box, {.z = 2});
  CreateSvLabelEx(content(), StringFormat("%d", pot_.total_amount - pot_.mined_amount), box,
                  kAmount);
}

// Three boxes: the speed alone, then mined and total, which read together as "300/" and "1000".
// Their shared caption is at 510, midway between 430 and 590.
void MapResInfoWindow::_CreateRemainMyPort() {
  const std::string word = XeLocalizedString(IsFood(target_) ? "FOOD" : "GOLD");
  _CreateText(XeLocalizedString("RES_TAKE_SPEED"), {layout::kSpeedX, layout::kRemainY}, kCaption);
  _CreateText(StringFormat("%s(%s)", XeLocalizedString("TEKE_RES"), word),
              {layout::kMinedCaptionX, layout::kRemainY}, kCaption);
  const struct {
    int x;
    std::string text;
  } boxes[] = {
      {layout::kSpeedX, StringFormat("%d/m", pot_.mine_speed)},
      {layout::kMinedX, StringFormat("%d/", pot_.mined_amount)},
      {layout::kTotalX, StringFormat("%d", pot_.total_amount)},
  };
  for (const auto& [x, text] : boxes) {
    const Point box = InFrame({x, layout::kRemainY + layout::kBoxBelow});
    LayerAddSprite(content(), GetAniFile(AniFile::CityCommon), kAmountBox, box, {.z = 2});
    CreateSvLabelEx(content(), text, box, kAmount);
  }
}

// ---- Input ----

int MapResInfoWindow::ProcLogic() {
  // Drawn on each call, also under the camp window and during transitions; a free pot has no
  // animation.
  if (animation_) animation_->AniDraw();
  // While the camp window exists, it alone takes input: this window's transitions and buttons
  // wait. A close asked for by _PollCamp is therefore reported by a later call.
  if (camp_window_) {
    _PollCamp();
    return 0;
  }
  if (ProcTransition()) return IsClosed();
  _PollButtons();
  return 0;
}

void MapResInfoWindow::_PollButtons() {
  // Leaving by touch comes first and sets neither choice, which the owner can read as "nothing
  // chosen".
  if (TouchExit()) return;
  if (Clicked(ok_)) return CloseWindow();
  if (Clicked(attack_)) {
    attack_chosen_ = true;
    return CloseWindow();
  }
  if (!Clicked(camp_)) return;
  // Hidden, not closed, so that _PollCamp can bring it back. The camp window is a child of
  // parent(), beside this window and not within it, and one step higher in z.
  HideWindow();
  camp_window_ = std::make_unique<NewWorldCampWindow>(parent(), pot_, z_order() + 1);
}

void MapResInfoWindow::_PollCamp() {
  const auto camp = PollDialog(camp_window_);
  if (!camp) return;
  // An escape ends both windows, so this one closes without being shown again; any other way out
  // of the camp returns here.
  if (camp->escape_chosen()) {
    escape_chosen_ = true;
    return CloseWindow();
  }
  ShowWindow();
}
