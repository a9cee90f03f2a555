/*
 * Shows the banner that a finished city task ends with. The constructors open the window and pick
 * its picture by task kind or persuasion outcome; the setters then add what the reply brought: a
 * text, gains or a development. A development gives the round a count that moves the gauge from
 * the old progress to the new one, and the owner polls ProcLogic until it reports that the window
 * is done.
 */
#include "City/CityResultWindow.h"

#include "City/CityFrames.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/StringFormat.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Labels.h"
#include "Fx/ShineEffects.h"
#include "animation/AniNumber.h"
#include "engine/actions/Actions.h"

namespace {

constexpr Frame kTallBanner{17, 0};
constexpr Frame kBanner{17, 1};
constexpr Frame kCompleteLettering{17, 2};
constexpr Frame kFirstUnitIcon{29, 0};
constexpr Frame kFirstBuildingIcon{1, 0};  // Of the city's language file.
// Of the common menu file.
constexpr Frame kGoldIcon{0, 7};
constexpr Frame kFoodIcon{0, 8};
constexpr Frame kPlusSign{20, 11};
constexpr NumberStyle kGainDigits{.zero = {20, 0}, .spacing = 21};

constexpr int kZ = 50;

constexpr TextStyle kMessage{.size = 27, .align = Align::Center, .box = {640, 0}};
constexpr int kMessageLine = 37;
constexpr TextStyle kText{.size = 31,
                          .align = Align::Center,
                          .valign = VAlign::Center,
                          .box = {620, 0},
                          .fit = {620, 80}};

// The banner has no frame: its places are measured from its middle, the screen's centre.
constexpr Point kBuildingIcon{-100, 0};
constexpr Point kLettering{0, -100};
constexpr Timing kLetteringPop{.delay = 0.2f, .duration = 0.2f};
// The shine starts as the lettering's pop ends: 0.2 of delay plus 0.2 of growth.
constexpr float kShineDelay = 0.4f;
constexpr int kCelebratedMessageRise = 50;
// The count of a development, its gauge at the centre.
constexpr Point kLevelAt{66, -50};
constexpr Point kPercentAt{66, 20};
constexpr Point kSummaryAt{0, 110};

// A gain drops in as a row of icon, plus sign and digits.
struct GainRow {
  int y;
  float delay;
};
constexpr GainRow kOnlyGain{50, 0.4f};
constexpr GainRow kFirstOfTwo{20, 0.4f};
// Food starts to drop at 0.6, just as the gold row lands: 0.4 plus kDropSeconds.
constexpr GainRow kSecondOfTwo{80, 0.6f};
constexpr int kGainIconX = -50;
constexpr int kPlusSignX = 20;
constexpr float kDropSeconds = 0.2f;
constexpr float kDropFromScale = 4;

Point FromCenter(Point offset) { return ScreenCenter() + offset; }

}  // namespace

// The other constructors delegate to this one, so the window is open before they add anything to
// its content.
CityResultWindow::CityResultWindow() : chrome_(Game().views.scene_layer, kZ, {.unfolds = true}) {
  WindowCensus::Count(*this);
  chrome_.Open();
  PlayEffectSound(EFFECT_SOUND_TYPE::CardLevelUp);
}

CityResultWindow::CityResultWindow(CityWindowKind kind, int icon) : CityResultWindow() {
  ViewInit(kind, icon);
}

CityResultWindow::CityResultWindow(PersuasionResult result, std::string_view detail)
    : CityResultWindow() {
  _CreateBanner(false);
  constexpr int kRise = 13;
  if (result == PersuasionResult::Success) {
    _AddMessage(XeLocalizedString("HERO_PRISON_SUCESS"), kRise);
  } else if (result == PersuasionResult::Escape) {
    _AddMessage(XeLocalizedString("HERO_PRISON_ESCAPE"), kRise);
  } else if (detail.empty()) {
    _AddMessage(XeLocalizedString("HERO_PRISON_NONE"), kRise);
  } else {
    // Two lines are placed half a line higher than one: 13 + 37 / 2 gives 31 above the centre.
    _AddMessage(StringFormat("%s\n%s", XeLocalizedString("HERO_PRISON_NONE"), detail),
                kRise + kMessageLine / 2);
  }
}

CityResultWindow::~CityResultWindow() = default;

// ---- The picture ----

void CityResultWindow::ViewInit(CityWindowKind kind, int icon) {
  const auto announce = [this](std::string_view key, bool celebrating) {
    _CreateBanner(celebrating);
    _AddMessage(XeLocalizedString(key), celebrating ? kCelebratedMessageRise : kMessageLine / 2);
  };
  switch (kind) {
    case CityWindowKind::Search: return announce("HERO_SEARCH_COMPLETE", false);
    case CityWindowKind::Train: return announce("HERO_TRAIN_COMPLETE", false);
    case CityWindowKind::Missions: return announce("HERO_MISSION_COMPLETE", true);
    case CityWindowKind::Draft: return announce("HERO_DRAFT_COMPLETE", true);
    case CityWindowKind::BattleResearch:
    // Bare, because SetText puts the research's name and level at the centre.
    case CityWindowKind::ProductionResearch: return _CreateBanner(false);
    default:
      // Developments arrive here, and icon, the offset from BuildingIcon, is used by this case
      // alone.
      _CreateBanner(true);
      LayerAddSprite(chrome_.content(), CityLanguageFile(), kFirstBuildingIcon + icon,
                     FromCenter(kBuildingIcon));
  }
}

void CityResultWindow::_CreateBanner(bool celebrating) {
  LayerAddSprite(chrome_.content(), CityFile(), celebrating ? kTallBanner : kBanner,
                 {0, ScreenHeight() / 2});
  if (!celebrating) return;
  const Point at = FromCenter(kLettering);
  SpriteSetScaleTo(LayerAddSprite(chrome_.content(), CityFile(), kCompleteLettering, at), 0, 1,
                   kLetteringPop);
  EffectShineCreate(chrome_.content(), CityFile(), kCompleteLettering, at, kShineDelay);
}

void CityResultWindow::_AddMessage(std::string_view text, int rise) {
  CreateLabelEx(chrome_.content(), text, FromCenter({0, -rise}), kMessage);
}

void CityResultWindow::SetText(std::string_view text) {
  CreateSvLabelEx(chrome_.content(), text, ScreenCenter(), kText);
}

// Each row's place depends on the other gain: gold 500 and food 0 puts gold alone at y 50, while
// gold 500 and food 200 puts gold at 20 and food at 80. A zero gain gets no row.
void CityResultWindow::SetData(int gold, int food) {
  AniFileData* menu = GetAniFile(AniFile::MenuCommon);
  const GainRow gold_row = food != 0 ? kFirstOfTwo : kOnlyGain;
  const GainRow food_row = gold != 0 ? kSecondOfTwo : kOnlyGain;
  if (gold != 0) _AddGain(menu, kGoldIcon, gold, gold_row.y, gold_row.delay);
  if (food != 0) _AddGain(menu, kFoodIcon, food, food_row.y, food_row.delay);
}

// unit_kind counts from 0, which is why the draft reply passes its kind less one.
void CityResultWindow::SetSupply(int amount, int unit_kind) {
  _AddGain(CityFile(), kFirstUnitIcon + unit_kind, amount, kOnlyGain.y, kOnlyGain.delay);
}

// file is for the icon only; the plus sign and digits come from the common menu file. Each part
// starts transparent, so that it can't be seen during the delay, then shrinks from four times its
// size while it fades in. Digits begin one spacing right of the plus sign, at x 20 + 21 = 41 plus
// their own offset.
void CityResultWindow::_AddGain(AniFileData* file, Frame icon, int amount, int y, float delay) {
  const auto drop_in = [&](AniFileData* from, Frame frame, int x) {
    engine::Sprite* part = LayerAddSprite(chrome_.content(), from, frame, FromCenter({x, y}));
    const Timing timing{.delay = delay, .duration = kDropSeconds};
    SpriteChangeAlpha(part, 0);
    SpriteChangeAlphaTo(part, 255, timing);
    SpriteSetScaleTo(part, kDropFromScale, 1, timing);
  };
  AniFileData* menu = GetAniFile(AniFile::MenuCommon);
  drop_in(file, icon, kGainIconX);
  drop_in(menu, kPlusSign, kPlusSignX);
  for (const NumberGlyph digit : LayOutNumber(amount, kGainDigits)) {
    drop_in(menu, kGainDigits.zero + digit.glyph, kPlusSignX + kGainDigits.spacing + digit.x);
  }
}

void CityResultWindow::SetBuildingData(const DevelopmentResult& result) {
  development_ = result;
  shown_ = result.before;
  count_ = std::make_unique<DevelopmentCount>(chrome_.content(),
                                              DevelopmentCount::Look{
                                                  .gauge_file = CityFile(),
                                                  .gauge = city_frames::kDevelopmentGauge,
                                                  .level = kLevelAt,
                                                  .percent = kPercentAt,
                                                  .summary = kSummaryAt,
                                              },
                                              shown_);
  // Whether a tap or the count ends it, SetEndDp sets the final state. The lambda holds this, so
  // the window must stay at its address.
  round_.CountWith([this](bool tapped) {
    const bool ended = tapped || _CountUp();
    if (ended) SetEndDp();
    return ended;
  });
}

// ---- The round ----

int CityResultWindow::ProcLogic() { return round_.Poll(); }

// A percent a frame, and past 100 on to the next level. True once the new progress is reached.
bool CityResultWindow::_CountUp() {
  // From level 3 at 98 to level 4 at 2 the calls show 99, 100, level 4 at 0, then 1; the next
  // reaches 2 and returns true without drawing, leaving that to SetEndDp. An unchanged progress
  // ends on the first call.
  ++shown_.percent;
  if (shown_.level >= development_.after.level) {
    if (shown_.percent >= development_.after.percent) return true;
  } else if (shown_.percent > 100) {
    shown_ = {.level = shown_.level + 1, .percent = 0};
  }
  count_->Show(shown_);
  return false;
}

void CityResultWindow::SetEndDp() {
  const DevelopmentResult& result = development_;
  // Sets the exact end, which a tap can reach from anywhere in the count. The summary is told
  // whether a level was gained.
  shown_ = result.after;
  count_->Show(shown_);
  count_->ShowSummary(result, result.after.level > result.before.level);
}

// Lets the controller move on to the picks without waiting for ProcLogic to report the end.
bool CityResultWindow::GoNextStep() { return round_.CloseIfWaiting(); }
