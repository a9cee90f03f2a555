/*
 * Shows one march under way: its two ends, what it is doing, the time left and the buttons its
 * kind allows. LookOf settles title, text, animation row and buttons from the march's action and
 * home, and the constructor builds the window from that. ProcLogic then runs the time bar and
 * serves the open question, the arrival or the buttons, in that order. Speeding up and calling
 * back both go through question_, with asked_ telling which was put, and a confirmed answer sets
 * quicken_chosen_ or recall_chosen_ before closing.
 */
#include "NewWorld/MoveDetailWindow.h"

#include <cmath>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/SelectWindow.h"
#include "NewWorld/MapObjectPicture.h"
#include "NewWorld/SvTileMap.h"
#include "NewWorld/WorkWaitingBar.h"
#include "animation/CommonAniFiles.h"
#include "messages/Constants.h"
#include "messages/WorldmapMessages.h"

namespace {

constexpr Frame kWindow{110, 0};
// Of the common window file.
constexpr Frame kLevelPlate{111, 6};
constexpr Frame kNamePlate{111, 3};
constexpr ButtonFrames kBackHomeButton{97, 0, 1};
constexpr ButtonFrames kSpeedUpButton{97, 2, 3};
// Of the city's file.
constexpr GaugeFrames kTimeGauge{.row = 22, .back = 0, .fill = 1};
constexpr Frame kRuneSign{1, 3};
// The battlefield art's rows, by what the march does.
constexpr int kAttackRow = 4;
constexpr int kDefenceRow = 5;
constexpr int kMarchRow = 6;

// A march with no more than this left cannot be hurried.
constexpr int kLeastSpeedUpSeconds = 5;

namespace layout {
// From the frame's top; the pictures' x on the screen.
constexpr int kPicturesY = 200;
constexpr int kLeftX = 200;
constexpr int kRightX = 500;
constexpr int kTextY = 452;
constexpr int kTimeBarY = 588;
constexpr int kTextMargin = 100;
constexpr int kLoneButtonX = kScreenCenterX;
constexpr int kBackHomeX = 200;
constexpr int kSpeedUpX = 520;
// From the time bar's position.
constexpr Point kTimeCaption{120, -66};
constexpr Point kTimeDigits{0, -16};
// On the question's OK button: the rune sign and the price before the word, each from its
// top-left corner, and the word's middle.
constexpr Point kRuneSignAt{-108, -14};
constexpr Point kRuneCountAt{-74, -24};
constexpr Point kSpeedUpCaption{38, 0};
}  // namespace layout

constexpr float kRuneSignScale = 0.7f;
constexpr TextStyle kText{.size = 31,
                          .color = palette::kOrange,
                          .align = Align::Center,
                          .valign = VAlign::Center,
                          .fit = {600, 80}};
constexpr TextStyle kTimeCaption{.size = 21, .color = palette::kAmber, .align = Align::Center};
constexpr TextStyle kRuneCount{.size = 36, .fit = {56, 48}};
constexpr CaptionStyle kButtonCaption{.size = 32};

bool IsPot(std::string_view kind) {
  return kind == g_api_constants.MAP_OBJECT_RES_GOLD || kind == g_api_constants.MAP_OBJECT_RES_FOOD;
}

// What a window calls an object: its name, or for a pot (and for what has none) its kind's.
std::string ObjectName(const MsgWorldMapObject& object) {
  // A pot goes by its kind even when it carries a name.
  if (IsPot(object.type_object) || object.name.empty()) {
    return XeLocalizedString(object.type_object);
  }
  return object.name;
}

std::string NameAndPlace(const std::string& name, const MsgWorldMapObject& object) {
  return StringFormat("%s(%d, %d)", name, object.x, object.y);
}

// The kind counts along with the tile, while name and level are left out, so a renamed or upgraded
// home still matches.
bool IsSamePlace(const MsgWorldMapObject& a, const MsgWorldMapObject& b) {
  return a.x == b.x && a.y == b.y && a.type_object == b.type_object;
}

// `title` is a string key still to be looked up, while `text` is already localized and filled in.
// The two flags tell which buttons _CreateContents makes.
struct MarchLook {
  const char* title;
  std::string text;
  int row;
  bool back_home;
  bool speed_up;
};

// The order of the tests matters: going home and gathering are known by their action, and must be
// ruled out before the homes are compared. What remains is an attack if it set out from the
// player's `home`, or else a march against which the player defends. That last kind can be neither
// recalled nor hurried, and a march already going home can only be hurried.
MarchLook LookOf(const MsgWorldMapActor& march, const MsgWorldMapObject& home) {
  if (march.action_id == g_api_constants.ACTION_HOME) {
    return {"MOV_ING", XeLocalizedString("TARGET_MOVE"), kMarchRow, false, true};
  }
  if (march.action_id == g_api_constants.ACTION_CHECK_RES) {
    const std::string kind = XeLocalizedString(march.dest.type_object);
    return {"TAKE_RES_ING",
            StringFormat(XeLocalizedString("TAKE_RES_ING_DESC"), NameAndPlace(kind, march.dest)),
            kMarchRow, true, true};
  }
  if (IsSamePlace(march.home, home)) {
    return {"ATK_ING",
            StringFormat(XeLocalizedString("TARGET_ATK"),
                         NameAndPlace(ObjectName(march.dest), march.dest)),
            kAttackRow, true, true};
  }
  return {"DEF_ING",
          StringFormat(XeLocalizedString("TARGET_DEF"),
                       NameAndPlace(ObjectName(march.home), march.home)),
          kDefenceRow, false, false};
}

}  // namespace

// Prices the time left by a straight line between table rows, which must be sorted by rising time.
// With rows (60 s, 1 rune) and (600 s, 10 runes), 300 s lies 240 s past the first row at 540 / 9 =
// 60 s a rune, so it costs 1 + 4 = 5. Past the last row its own rate goes on: 900 s gives 10 + 300
// / 60 = 15.
int GetFastTime(const std::vector<MsgTimeRuneTable>& table, int seconds) {
  if (seconds <= 0) return 0;
  const auto count = static_cast<int>(table.size());
  int above = 0;
  while (above < count && table[above].time <= seconds) ++above;
  // Covers an empty table as well as a time shorter than the first row's; both cost 0.
  if (above == 0) return 0;
  const MsgTimeRuneTable& low = table[above - 1];
  // Past the last row, the line goes on through nothing.
  const float span = above < count ? static_cast<float>(table[above].time - low.time)
                                   : static_cast<float>(-low.time);
  const float runes = above < count ? static_cast<float>(table[above].need_rune - low.need_rune)
                                    : static_cast<float>(-low.need_rune);
  // A flat or a vertical step of the table adds nothing, rather than dividing by nothing.
  if (runes == 0) return low.need_rune;
  const float seconds_per_rune = span / runes;
  // Between two rows the span is above zero, since low.time <= seconds < table[above].time. It can
  // be 0 when the last row's time is 0, and the division below would then fail.
  if (seconds_per_rune == 0) return low.need_rune;
  // A part of a rune is dropped: in the example above, 359 s still costs 5 and 360 s costs 6.
  return low.need_rune +
         static_cast<int>(std::trunc(static_cast<float>(seconds - low.time) / seconds_per_rune));
}

// The bar is read here and not kept; task_id_ is what still ties the window to its march.
MoveDetailWindow::MoveDetailWindow(engine::Node* parent, AniFileData* battlefield_art,
                                   const WorkWaitingBar& bar, const MsgWorldMapObject& home,
                                   const SvTileMap& map, int z)
    : map_(map), animation_(battlefield_art), task_id_(bar.task_id()) {
  Init(parent, kWindow, z);
  const MsgWorldMapActor& march = bar.march();
  const bool homeward = march.action_id == g_api_constants.ACTION_HOME;
  const int pictures_y = frame_top() + layout::kPicturesY;
  // Left is where the march comes from and right is where it is heading, so the two ends change
  // places on the way home.
  _CreateMapObj(homeward ? march.dest : march.home, {layout::kLeftX, pictures_y});
  _CreateMapObj(homeward ? march.home : march.dest, {layout::kRightX, pictures_y});
  _CreateContents(march, home);
  _CreateTimeBar(march, bar.GetTime());
  OpenWindow();
}

MoveDetailWindow::~MoveDetailWindow() = default;

// Needed before the player asks to speed up: with an empty rune_table_ the question would show a
// price of 0.
void MoveDetailWindow::SetRuneTbl(const std::vector<MsgTimeRuneTable>& table) {
  rune_table_ = table;
}

// ---- Building ----

void MoveDetailWindow::_CreateMapObj(const MsgWorldMapObject& object, Point at) {
  const std::string_view kind = object.type_object;
  // A kind without levels passes 0 as its level. A pot shows its level as caption, on the narrow
  // plate, and other objects show their name.
  const bool levelled = IsLevelledKind(kind);
  const bool pot = IsPot(kind);
  const std::string caption = pot ? StringFormat("%d", object.building_level) : ObjectName(object);
  AddMapObjectPicture(content(), map_,
                      {.kind = kind,
                       .level = levelled ? object.building_level : 0,
                       .caption = caption,
                       .plate = pot ? kLevelPlate : kNamePlate,
                       .caption_width = pot ? 60 : 190},
                      at);
}

void MoveDetailWindow::_CreateContents(const MsgWorldMapActor& march,
                                       const MsgWorldMapObject& home) {
  const MarchLook look = LookOf(march, home);
  CreateTitle(XeLocalizedString(look.title));
  labels().AddSvLabelTTF(look.text, BelowFrameTop({kScreenCenterX, layout::kTextY}),
                         kText.Fitted({frame().width - layout::kTextMargin, kText.fit.height}));
  animation_.AniNoInit(content(), look.row, {kScreenCenterX, (frame_top() + frame_bottom()) / 2},
                       2);
  // Two buttons stand at 200 and 520; a single one goes to the middle.
  const bool both = look.back_home && look.speed_up;
  if (look.back_home) {
    back_home_ = MakeButton(content(), ButtonSpot(layout::kBackHomeX),
                            XeLocalizedString("BACK_HOME"), kBackHomeButton, kButtonCaption);
  }
  if (look.speed_up) {
    speed_up_ = MakeButton(content(), ButtonSpot(both ? layout::kSpeedUpX : layout::kLoneButtonX),
                           XeLocalizedString("SPEED_UP"), kSpeedUpButton, kButtonCaption);
  }
  // An incoming march offers nothing to do, so it gets a plain OK in place of the two buttons.
  if (!look.back_home && !look.speed_up) {
    ok_ = MakeButton(content(), ButtonSpot(layout::kLoneButtonX), XeLocalizedString("OK"),
                     kSpeedUpButton, kButtonCaption);
  }
}

void MoveDetailWindow::_CreateTimeBar(const MsgWorldMapActor& march, int remaining) {
  // The bar starts 120 left of the screen's middle and its caption is 120 right of the bar's
  // position, which centres the caption on the screen, at 588 - 66 = 522 from the frame's top.
  const Point at = BelowFrameTop({kScreenCenterX - 120, layout::kTimeBarY});
  time_bar_ = std::make_unique<TimeBar>(content(), GetAniFile(AniFile::CityCommon), kTimeGauge, at);
  // The digits stand wholly above the bar, under its caption.
  time_bar_->SetTimePos(StandardTimeDigits(), {.total = march.time_total, .remaining = remaining},
                        layout::kTimeDigits);
  const bool gathering = march.action_id == g_api_constants.ACTION_CHECK_RES;
  time_bar_->SetText(XeLocalizedString(gathering ? "TAKE_RES_REMAIN_TIME" : "MOVE_TIME"),
                     layout::kTimeCaption, kTimeCaption);
}

// ---- Input ----

int MoveDetailWindow::ProcLogic() {
  // Runs before the early return, so the time goes on counting during transitions and while a
  // question is open.
  const bool arrived = time_bar_->Proc();
  animation_.AniDraw();
  if (ProcTransition()) return IsClosed();
  // An open question goes before the arrival: the window does not close under it.
  if (question_) {
    _PollQuestion();
  } else if (arrived) {
    // The march is over: there is nothing left to show, to hurry or to call back, and the map
    // takes in the arrival once the window has gone.
    CloseWindow();
  } else {
    _PollButtons();
  }
  return 0;
}

void MoveDetailWindow::_PollButtons() {
  if (TouchExit()) return;
  if (Clicked(ok_)) return CloseWindow();
  if (Clicked(speed_up_)) return _AskSpeedUp();
  if (Clicked(back_home_)) _AskBackHome();
}

// Has a side effect: when it returns true it has already put up the warning, so the caller just
// stops. 5 s left is too late, 6 s is not.
bool MoveDetailWindow::_TooLateToSpeedUp() {
  if (time_bar_->GetTime() > kLeastSpeedUpSeconds) return false;
  CreateWarningWindow(XeLocalizedString("SPEED_UP_WARNING"));
  return true;
}

void MoveDetailWindow::_AskSpeedUp() {
  if (_TooLateToSpeedUp()) return;
  // Worked out once, as the question opens; the price shown does not fall while the question
  // stands.
  const int runes = GetFastTime(rune_table_, time_bar_->GetTime());
  question_ = std::make_unique<SelectWindow>(SelectOptions{.title = XeLocalizedString("SYSTEM"),
                                                           .left = XeLocalizedString("CANCEL"),
                                                           .right = XeLocalizedString("SPEED_UP")});
  question_->SetContents(StringFormat(XeLocalizedString("MAP_QUICK_SPEED"), runes), {},
                         Align::Center, {560, 200});
  engine::RefPtr<engine::Sprite> rune = GetAniFile(AniFile::CityCommon)->CreateSprite(kRuneSign);
  // Without its sprite the sign is left out, and the price and the word still appear.
  if (rune) {
    rune->SetScale(kRuneSignScale);
    question_->SetBtnSprite(rune, SelectResult::Right, layout::kRuneSignAt);
  }
  question_->SetBtnSprite(_CreateSvLabelEx(StringFormat("%d", runes), kRuneCount),
                          SelectResult::Right, layout::kRuneCountAt);
  // Sets the button's word again, moved 38 to the right to leave room for the sign and the price
  // on its left.
  question_->SetBtnText(XeLocalizedString("SPEED_UP"), SelectResult::Right,
                        layout::kSpeedUpCaption);
  asked_ = Question::SpeedUp;
}

// Calling back has no price and no time limit, so unlike _AskSpeedUp it checks nothing first.
void MoveDetailWindow::_AskBackHome() {
  question_ =
      std::make_unique<SelectWindow>(SelectOptions{.title = XeLocalizedString("SYSTEM"),
                                                   .left = XeLocalizedString("CANCEL"),
                                                   .right = XeLocalizedString("BACK_HOME")});
  question_->SetContents(XeLocalizedString("BACK_HOME_TEXT"), {}, Align::Center, {560, 200});
  asked_ = Question::BackHome;
}

void MoveDetailWindow::_PollQuestion() {
  const auto answer = PollDialog(question_);
  if (!answer) return;
  // Taken and reset in one step, so that no old question is left in asked_ once its answer has
  // been dealt with.
  const Question asked = std::exchange(asked_, Question::None);
  if (asked == Question::SpeedUp) {
    // The march may have come too near its end while the question stood.
    if (_TooLateToSpeedUp() || !answer->confirmed()) return;
    quicken_chosen_ = true;
    return CloseWindow();
  }
  // A refusal leaves the window open with no choice set, and the buttons are served again.
  if (!answer->confirmed()) return;
  recall_chosen_ = true;
  CloseWindow();
}
