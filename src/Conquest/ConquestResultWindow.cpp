/*
 * Plays a counting banner for a siege development: the shown value starts at the old progress, and
 * a callback moves it on until it meets the new one. The order of construction matters, since
 * sprites go on the chrome's content and the callback writes to the counter widget. A tap and the
 * last step lead to the same end, which sets the exact final value and adds the summary.
 */
#include "Conquest/ConquestResultWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/WindowCensus.h"
#include "Fx/ShineEffects.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"

namespace {

constexpr Frame kBanner{0, 0};  // Of the reward popup file, like the gauge.
constexpr GaugeFrames kSiegeGauge{.row = 3, .back = 0, .fill = 1};
constexpr Frame kFortIcon{73, 0};
constexpr Frame kCompleteLettering{73, 1};

constexpr int kZ = 50;

// Measured from the screen's centre.
constexpr Point kLettering{0, -100};
constexpr Point kFortAt{-265, -10};
constexpr Point kLevelAt{66, -60};
constexpr Point kPercentAt{66, -15};
constexpr Point kGaugeAt{0, 45};
constexpr Point kSummaryAt{0, 90};
constexpr int kBannerHalfHeight = 170;
constexpr Timing kLetteringPop{.delay = 0.2f, .duration = 0.2f};

Point FromCenter(Point offset) { return ScreenCenter() + offset; }

}  // namespace

// From level 3 at 98% to level 4 at 2%, the steps are 99, 100, then level 4 at 0, 1 and 2; the
// fifth call returns true.
bool StepSiegeCount(SiegeCount& count, DevelopmentProgress target) {
  DevelopmentProgress& shown = count.shown;
  // A target below what is shown would never be reached.
  if (shown.level > target.level) return true;
  ++shown.percent;
  // The step is taken before this test, so a target equal to the starting value ends the count one
  // percent past it. SetEndDp then puts the exact value back.
  if (shown.level == target.level) return shown.percent >= target.percent;
  if (shown.percent > 100) {
    shown = {.level = shown.level + 1, .percent = 0};
    count.passed_level = true;
  }
  return false;
}

ConquestResultWindow::ConquestResultWindow(const DevelopmentResult& development)
    : development_(development),
      count_{.shown = development.before},
      chrome_(Game().views.scene_layer, kZ, {.unfolds = true}) {
  WindowCensus::Count(*this);
  ViewInit();
  chrome_.Open();
  PlayEffectSound(EFFECT_SOUND_TYPE::BuildingFortress);
  SetBuildingData();
}

ConquestResultWindow::~ConquestResultWindow() = default;

void ConquestResultWindow::ViewInit() {
  LayerAddSprite(chrome_.content(), GetAniFile(AniFile::RewardPopup), kBanner,
                 {0, ScreenHeight() / 2 - kBannerHalfHeight});
  CreateCompleteEft();
}

void ConquestResultWindow::CreateCompleteEft() {
  AniFileData* file = GetAniFile(AniFile::WindowCommon);
  const Point at = FromCenter(kLettering);
  SpriteSetScaleTo(LayerAddSprite(chrome_.content(), file, kCompleteLettering, at), 0, 1,
                   kLetteringPop);
  // The lettering pops from 0.2 to 0.4 seconds, and the doubled delay is 0.4 as well. A new
  // duration for the pop means a new value here.
  EffectShineCreate(chrome_.content(), file, kCompleteLettering, at, kLetteringPop.delay * 2);
  LayerAddSprite(chrome_.content(), file, kFortIcon, FromCenter(kFortAt));
}

void ConquestResultWindow::SetBuildingData() {
  progress_ = std::make_unique<DevelopmentCount>(chrome_.content(),
                                                 DevelopmentCount::Look{
                                                     .gauge_file = GetAniFile(AniFile::RewardPopup),
                                                     .gauge = kSiegeGauge,
                                                     .gauge_at = kGaugeAt,
                                                     .level = kLevelAt,
                                                     .percent = kPercentAt,
                                                     .summary = kSummaryAt,
                                                 },
                                                 count_.shown);
  // The callback keeps `this` and writes to progress_, so the widget has to be built before it is
  // handed over.
  round_.CountWith([this](bool tapped) {
    const bool ended = tapped || StepSiegeCount(count_, development_.after);
    if (ended) {
      SetEndDp();
    } else {
      progress_->Show(count_.shown);
    }
    return ended;
  });
}

int ConquestResultWindow::ProcLogic() { return round_.Poll(); }

// The message tells of a new level only once the count has shown one passing.
void ConquestResultWindow::SetEndDp() {
  // After a tap the count may still be far from its goal, so it jumps there before the summary is
  // added.
  count_.shown = development_.after;
  progress_->Show(count_.shown);
  progress_->ShowSummary(development_, count_.passed_level);
}
