#include "World/RaidWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "legion/BattleFieldView.h"

namespace {

// Of the common window file.
constexpr Frame kWindow{20, 4};
constexpr Frame kHeroStage{20, 3};
// Of the menu file.
constexpr Frame kMedal{24, 0};

constexpr int kRaidMode = 1;
constexpr int kRaidButtonEntry = 5;  // Of the lord's buttons: whether the raid is still locked.

namespace layout {
// From the frame's top-left corner.
constexpr Point kStage{20, 100};
// The heroes stand as on the raid's own page, which is the screen's width, drawn smaller so that
// the tallest card stays on the stage.
constexpr float kHeroScale = 0.78f;
constexpr int kHeroGround = 470;  // Of the unscaled strip, from its top.
constexpr int kStripNudge = 24;
constexpr int kEntryTextY = 490;
constexpr int kMessageY = 570;
constexpr Point kMedalText{300, 745};
constexpr Point kMedal{342, 740};
constexpr Point kMedalAmount{420, 722};  // Its top, level with the medal.
constexpr int kLegionGoX = 200;
constexpr int kContinueX = 520;
// In the warning, from its frame's top.
constexpr Point kWarningText{68, 180};
}  // namespace layout

constexpr CaptionStyle kCaption{.size = 25};
constexpr TextStyle kEntryText{
    .size = 31, .color = palette::kRed, .align = Align::Center, .fit = {600, 40}};
constexpr TextStyle kMessage{
    .size = 21, .color = palette::kTan, .align = Align::Center, .fit = {550, 300}};
constexpr TextStyle kMedalText{.size = 31,
                               .color = {255, 198, 0},
                               .align = Align::Right,
                               .valign = VAlign::Center,
                               .fit = {220, 50}};
constexpr TextStyle kMedalAmount{.size = 31};
constexpr TextStyle kWarning{.size = 32, .color = palette::kBody, .fit = {520, 250}};

// Of an elite invader at full strength only its coming is told; one already hurt is told apart.
bool IsUnhurt(const MsgDevan& devan) { return devan.hp == devan.hp_max; }

}  // namespace

RaidWindow::RaidWindow(engine::Node* parent, const MsgDevan& devan, const MsgPioneerGain* gain,
                       int z) {
  Init(parent, kWindow, z, {.outside_taps = false});
  CreateTitle(XeLocalizedString("RAID_ENTRY"));
  legion_go_ = MakeButton(content(), ButtonSpot(layout::kLegionGoX), XeLocalizedString("LEGION_GO"),
                          window_frames::kRetreatButton, kCaption);
  continue_ = MakeButton(content(), ButtonSpot(layout::kContinueX),
                         XeLocalizedString("CONTINUE_EXP"), window_frames::kRewardButton, kCaption);
  if (!devan.heroes.empty()) CreateRaidInfo(devan);
  if (gain) CreateGainInfo(*gain);
  OpenWindow();
}

RaidWindow::~RaidWindow() = default;

void RaidWindow::CreateRaidInfo(const MsgDevan& devan) {
  std::vector<MsgHero> heroes = devan.heroes;
  std::ranges::sort(heroes, hero_taget_sort_grade);  // Equal grades in no fixed order.
  LayerAddSprite(content(), window_file(), kHeroStage, InFrame(layout::kStage), {.z = 1});
  const auto strip = engine::MakeRef<engine::Sprite>();
  strip->SetScale(layout::kHeroScale);
  // The page's strip stands its cards a little left of their places.
  const int strip_left =
      kScreenCenterX - static_cast<int>(kScreenCenterX * layout::kHeroScale) + layout::kStripNudge;
  LayerAddSprite(content(), strip, {strip_left, InFrame(layout::kStage).y}, 2);
  CreateDevanHeroes(strip.get(), heroes, layout::kHeroGround);
  const bool unhurt = IsUnhurt(devan);
  CreateSvLabelEx(content(), XeLocalizedString(unhurt ? "ENTRY_DEVAN_ELITE" : "ENTRY_DEVAN_ELITE2"),
                  BelowFrameTop({kScreenCenterX, layout::kEntryTextY}),
                  unhurt ? kEntryText : kEntryText.Sized(25));
}

void RaidWindow::CreateGainInfo(const MsgPioneerGain& gain) {
  CreateSvLabelEx(content(), gain.message, BelowFrameTop({kScreenCenterX, layout::kMessageY}),
                  kMessage);
  CreateSvLabelEx(content(), XeLocalizedString("GET_MEDAL"), InFrame(layout::kMedalText),
                  kMedalText);
  LayerAddSprite(content(), menu_file(), kMedal, InFrame(layout::kMedal), {.z = 2});
  CreateSvLabelEx(content(), StringFormat("+%d", gain.gain_amount), InFrame(layout::kMedalAmount),
                  kMedalAmount);
}

int RaidWindow::ProcLogic() {
  if (state_ == State::Raid) {
    ProcTransition();
    return PollDialog(raid_) ? 1 : 0;
  }
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Warning:
      if (PollDialog(warning_)) state_ = State::Idle;
      break;
    case State::Raid: break;
  }
  return 0;
}

void RaidWindow::_PollIdle() {
  if (TouchExit()) return;
  if (continue_->Clicked()) {
    CloseWindow();
  } else if (legion_go_->Clicked()) {
    _GoToRaid();
  }
}

// A lord without the raid's entry among the buttons is let through: the raid's own window asks
// the server, which has the last word.
void RaidWindow::_GoToRaid() {
  const std::vector<MsgButton>& buttons = Game().lord().buttons;
  if (std::ssize(buttons) > kRaidButtonEntry && buttons[kRaidButtonEntry].is_locked) {
    warning_ = CreateSysytemWindow(XeLocalizedString("WARNING"), {});
    warning_->AddLabel2(XeLocalizedString("RAID_LEVEL_TEXT"), layout::kWarningText, kWarning);
    state_ = State::Warning;
    return;
  }
  raid_ = std::make_unique<BattleFieldView>(parent(), kRaidMode, z_order() + 1);
  CloseWindow();
  state_ = State::Raid;
}
