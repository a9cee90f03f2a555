#include "Conquest/ConquestResultWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/Labels.h"
#include "Fx/ShineEffects.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "animation/SpriteFunctions.h"

namespace {

constexpr Frame kBanner{0, 0};  // Of the reward popup file, like the gauge.
constexpr GaugeFrames kSiegeGauge{.row = 3, .back = 0, .fill = 1};
constexpr Frame kFortIcon{73, 0};
constexpr Frame kCompleteLettering{73, 1};

constexpr int kZ = 50;
constexpr int kFramesShown = 200;
constexpr float kCountedDimSeconds = 0.3f;

// Measured from the screen's centre.
constexpr Point kLettering{0, -100};
constexpr Point kFortAt{-265, -10};
constexpr Point kLevelAt{66, -60};
constexpr Point kPercentAt{66, -15};
constexpr Point kGaugeAt{0, 45};
constexpr Point kSummaryAt{0, 90};
constexpr int kBannerHalfHeight = 170;
constexpr Timing kLetteringPop{.delay = 0.2f, .duration = 0.2f};
constexpr Timing kSummaryFade{.duration = 0.1f};

constexpr TextStyle kLevel{.size = 40, .align = Align::Center};
constexpr TextStyle kPercent{.size = 31, .color = {180, 42, 200}, .align = Align::Center};
constexpr TextStyle kSummary{
    .size = 27, .color = palette::kTan, .align = Align::Center, .box = {640, 0}, .fit = {640, 82}};

Point FromCenter(Point offset) { return ScreenCenter() + offset; }

}  // namespace

bool StepSiegeCount(SiegeCount& count, SiegeProgress target) {
  SiegeProgress& shown = count.shown;
  // A target below what is shown would never be reached.
  if (shown.level > target.level) return true;
  ++shown.percent;
  if (shown.level == target.level) return shown.percent >= target.percent;
  if (shown.percent > 100) {
    shown = {.level = shown.level + 1, .percent = 0};
    count.passed_level = true;
  }
  return false;
}

ConquestResultWindow::ConquestResultWindow(const SiegeDevelopment& development)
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
  EffectShineCreate(chrome_.content(), file, kCompleteLettering, at, kLetteringPop.delay * 2);
  LayerAddSprite(chrome_.content(), file, kFortIcon, FromCenter(kFortAt));
}

void ConquestResultWindow::SetBuildingData() {
  level_label_ = CreateSvLabelEx(chrome_.content(), "", FromCenter(kLevelAt), kLevel);
  percent_label_ = CreateSvLabelEx(chrome_.content(), "", FromCenter(kPercentAt), kPercent);
  gauge_ = std::make_unique<PercentBar>(chrome_.content(), GetAniFile(AniFile::RewardPopup),
                                        kSiegeGauge, FromCenter(kGaugeAt));
  _ShowProgress();
}

void ConquestResultWindow::_ShowProgress() {
  level_label_->SetText(LevelText(count_.shown.level));
  percent_label_->SetText(StringFormat("%d%%", count_.shown.percent));
  gauge_->SetData(count_.shown.percent);
}

int ConquestResultWindow::ProcLogic() {
  ++frames_;
  const bool tapped = PolledTouch().TouchPress();
  if (tapped && step_ != Step::Opening && step_ != Step::Closing) SwallowTouch();
  switch (step_) {
    case Step::Opening:
      if (!chrome_.IsOpen()) break;
      frames_ = 0;
      step_ = Step::Counting;
      break;
    case Step::Counting:
      if (tapped || StepSiegeCount(count_, development_.after)) {
        SetEndDp();
      } else {
        _ShowProgress();
      }
      break;
    case Step::Counted:
      if (!tapped && frames_ <= kFramesShown) break;
      chrome_.Close(Timing{.duration = kCountedDimSeconds});
      step_ = Step::Closing;
      break;
    case Step::Closing: return chrome_.IsClosed();
  }
  return 0;
}

// The message tells of a new level only once the count has shown one passing.
void ConquestResultWindow::SetEndDp() {
  const SiegeDevelopment& result = development_;
  const bool passed = count_.passed_level;
  count_.shown = result.after;
  _ShowProgress();
  step_ = Step::Counted;
  frames_ = 0;
  const std::string summary = StringFormat(
      XeLocalizedString(passed ? "DEVELOP_RESULT_1" : "DEVELOP_RESULT_2"),
      passed ? result.after.level : result.dp_added, result.siege_dp, result.need_siege_dp);
  SvLabelTTF* label = CreateSvLabelEx(chrome_.content(), summary, FromCenter(kSummaryAt), kSummary);
  label->SetOpacity(0);
  LabelChangeAlphaTo(label, 255, kSummaryFade);
}
