/*
 * Shows the lord's new level as one to three large digits that fly in over a panel of gains while
 * a light is drawn behind. The constructor does all the setup: it reads the level, builds panel
 * and digits, reports the level and plays the first sound. Each digit then runs its own timed
 * sequence, and the last one to land sets entry_ended_. ProcLogic has to be called regularly, as
 * it draws the light and, once that flag is set, turns a touch into the signal to leave.
 */
#include "menu/LevelUpView.h"

#include <span>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "animation/AniCtrl.h"
#include "animation/GameCtrl.h"
#include "engine/actions/Actions.h"
#include "platform-bridge/AdTracker.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr std::string_view kPanelFile = "Common/lord_levelup";
constexpr std::string_view kLightFile = "Common/win_level_light";
constexpr Frame kPanel{0, 0};
constexpr Frame kZero{1, 0};
constexpr int kLightRow = 0;
constexpr float kLightScale = 1.6f;
constexpr int kPanelRise = 200;  // Of its origin, above the middle of the screen.

constexpr TextStyle kHeading{.size = 27, .align = Align::Center, .fit = {400, 40}};
constexpr TextStyle kGain = kHeading.Sized(23).Colored(palette::kGold).Fitted({300, 30});

// How one digit flies in.
struct Flight {
  // A position on the screen, while dx is the distance travelled from it. The first of two digits
  // goes from -100 to 320, the second from kScreenWidth + 100 to kScreenWidth - 320.
  int start_x;
  float delay;
  int dx;
};
constexpr Flight kOneDigit[] = {{360, 0.4f, 0}};
static_assert(std::size(kOneDigit) == 1);
constexpr Flight kTwoDigits[] = {{-100, 0.4f, 420}, {kScreenWidth + 100, 0.55f, -420}};
static_assert(std::size(kTwoDigits) == 2);
constexpr Flight kThreeDigits[] = {
    {-100, 0.4f, 370}, {360, 0.55f, 0}, {kScreenWidth + 100, 0.75f, -370}};
static_assert(std::size(kThreeDigits) == 3);
// Indexed by the number of digits less one. kHighestLevel keeps that number at three or below; a
// higher limit would need another row here.
constexpr std::span<const Flight> kFlights[] = {kOneDigit, kTwoDigits, kThreeDigits};
constexpr int kHighestLevel = 999;
constexpr int kStartY = -20;
constexpr float kStartScale = 3;
constexpr float kFlightSeconds = 0.1f;

Point PanelOrigin() { return ScreenCenter() - Point(0, kPanelRise); }

// The setting counts in thousandths per level, so dividing by 10 gives a percentage. Level 7 at 5
// permil gives 35 / 10.0 = 3.5; the floating divisor keeps the half.
std::string BonusText(std::string_view format, std::string_view key, int level, int permil) {
  return StringFormat(format, XeLocalizedString(key), level * permil / 10.0,
                      XeLocalizedString("LORD_LVUP_07"));
}

}  // namespace

LevelUpView::LevelUpView()
    : panel_file_(AniFileData::AniLoad(kPanelFile)),
      light_(std::make_unique<AniCtrl>(AniFileData::AniLoad(kLightFile).get())) {
  // The lord must already hold the new level when the view is made, since it is read only here.
  const int level = Game().lord().level;
  light_->AniNoInit(this, kLightRow, PanelOrigin());
  _CreatePanel(level);
  _CreateDigits(level);
  // Both reports go out on construction, so each view that is made counts as one level gained.
  AnalysisLevelUp(level);
  AdXLevelUpEvent(level);
  PlayEffectSound(EFFECT_SOUND_TYPE::LordLevelUp);
}

LevelUpView::~LevelUpView() = default;

void LevelUpView::_CreatePanel(int level) {
  const MsgSetting& setting = Game().setting();
  const struct {
    std::string text;
    int y;
    TextStyle style;
  } lines[] = {
      {XeLocalizedString("LORD_LVUP_01"), 210, kHeading},
      {XeLocalizedString("LORD_LVUP_02"), 270, kHeading},
      {XeLocalizedString("LORD_LVUP_03"), 305, kGain},
      {XeLocalizedString("LORD_LVUP_04"), 335, kGain},
      {XeLocalizedString("LORD_LVUP_05"), 385, kHeading},
      {BonusText("%s %0.1f%%%s", "LORD_LVUP_06", level, setting.lord_production_bonus_permil), 420,
       kGain.Fitted({460, 30})},
      {BonusText("%s% 0.1f%%%s", "LORD_LVUP_08", level, setting.lord_hero_bonus_permil), 450,
       kGain.Fitted({350, 60})},
  };
  engine::Sprite* panel = LayerAddSprite(this, panel_file_, kPanel, PanelOrigin(), {.z = 1});
  for (const auto& [text, y, style] : lines) SpriteAddSvLabeTTF(panel, text, {0, y}, style);
}

void LevelUpView::_CreateDigits(int level) {
  using namespace engine;
  // A level of 1200 shows as 999 and a negative one as 0, which also keeps a minus sign from being
  // taken for a digit below.
  const std::string digits = std::to_string(std::clamp(level, 0, kHighestLevel));
  for (size_t i = 0; i < digits.size(); ++i) {
    const Flight& flight = kFlights[digits.size() - 1][i];
    // The rightmost digit also has the longest delay, so its landing ends the entry: with three
    // digits, after 0.75 + 0.1 seconds.
    const bool last = i + 1 == digits.size();
    Sprite* digit = LayerAddSprite(this, panel_file_, kZero + (digits[i] - '0'),
                                   {flight.start_x, kStartY}, {.z = 2});
    if (!digit) {
      entry_ended_ = true;  // Without its art the view can still be left.
      continue;
    }
    digit->SetScale(kStartScale);
    digit->SetVisible(false);  // Waiting at the screen's edge, it is large enough to show.
    // Each digit waits, appears, then shrinks from three times its size to normal as it moves.
    // Only the last one calls EntryEnd; the others just play the landing sound.
    digit->Run(Sequence(Delay(flight.delay), Show(),
                        Together(ScaleTo(kFlightSeconds, 1),
                                 MoveBy(kFlightSeconds, Vec2(flight.dx, -PanelOrigin().y))),
                        Call([this, last] { last ? EntryEnd() : EntryEndSe(); })));
  }
}

void LevelUpView::EntryEnd() {
  entry_ended_ = true;
  EntryEndSe();
}

void LevelUpView::EntryEndSe() { PlayEffectSound(EFFECT_SOUND_TYPE::CardGetImmediate); }

int LevelUpView::ProcLogic() {
  light_->AniDraw(kLightScale);
  // Touches made before the number has landed are neither acted on nor swallowed here.
  if (!entry_ended_ ||
      !PolledTouch().TouchHit({0, 0, kScreenWidth, ScreenHeight()}, TOUCH_TYPE::Pressed)) {
    return 0;
  }
  SwallowTouch();
  return 1;
}
