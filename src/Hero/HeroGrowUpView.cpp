#include "Hero/HeroGrowUpView.h"

#include <algorithm>
#include <cmath>

#include "Common/Models/GameController.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/StringFormat.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/HeroCard.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Hero/HeroDetailRules.h"
#include "Hero/HeroDetailView.h"
#include "animation/AniFileResourceManager.h"
#include "animation/GameCtrl.h"
#include "animation/SZ_Math.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

namespace {

constexpr char kCommonFile[] = "Common/Grow_Common";
constexpr char kLanguageFile[] = "Common/Grow_Language";
constexpr Frame kBackground{6, 0};
constexpr Frame kTitle{2, 0};
constexpr Frame kBar{2, 1};
constexpr int kLevelUpRow = 0;
constexpr Frame kExpCaption{1, 0};
constexpr Frame kGainedCaption{1, 1};
constexpr Frame kPopupPicture{2, 0};

// The digits of the numbers that play, drawn on the card's own; the card stands below the middle.
constexpr NumberStyle kRiseDigits{
    .zero = {4, 0}, .spacing = 26, .align = NumberAlign::Center, .z = 5};
constexpr NumberStyle kGainedDigits{
    .zero = {3, 0}, .spacing = 30, .align = NumberAlign::Center, .separators = true, .z = 4};
constexpr int kCardDy = 40;
// Where the stats' digits stand on the large card, from its top-left corner: power, intelligence,
// leadership. A stat's rise begins just above its box.
constexpr Point kStatsOnCard[] = {{123, 845}, {322, 845}, {547, 845}};
constexpr int kRiseAbove = 64;
// The level-up flourish, and then what was gained, above the unit on the card.
constexpr int kGainedY = 200;
constexpr int kDigitHeight = 44;
constexpr float kCountSeconds = 0.5f;
constexpr float kFrameSeconds = 1 / 60.0f;

constexpr float kCardScale = 0.71f;
constexpr float kGrowSeconds = 0.2f;
constexpr int kPercentStep = 4;
constexpr float kBarPointsPerPercent = 4.85f;
constexpr int kStatFrames = 10;
constexpr int kStats = 3;
int MsgHero::* const kStatFields[kStats] = {&MsgHero::pow, &MsgHero::intel, &MsgHero::lds};
constexpr int kWaitFrames = 60;
constexpr TextStyle kPercent{.size = 29, .align = Align::Center};

Point Middle(int dy) { return ScreenCenter() + Point(0, dy); }

// Where a stat's rise begins on the screen.
Point RiseStart(int stat) {
  const Point from_middle =
      kStatsOnCard[stat] - Point(kHeroCardSize.width / 2, kHeroCardSize.height / 2);
  return Middle(kCardDy) + Point(static_cast<int>(from_middle.x * kCardScale),
                                 static_cast<int>(from_middle.y * kCardScale) - kRiseAbove);
}

// A bonus from the marks of power, intelligence or leadership is not a rise of the stat.
int PilBonus(const std::vector<MsgPilBonusTable>& table, std::string_view grade) {
  const auto found = std::ranges::find(table, grade, &MsgPilBonusTable::grade);
  return found == table.end() ? 0 : found->bonus;
}

}  // namespace

std::string GrowthPopupText(E_GROW_UP_STYLE style, const MsgHero& before, const MsgHero& after,
                            int gained_exp, const std::vector<MsgPilBonusTable>& pil_bonus) {
  std::string text = "EXP " + SZ_NumberChangeCommain(gained_exp) + XeLocalizedString("GET");
  if (after.levelup_event_count != before.levelup_event_count) {
    text += "\n" + XeLocalizedString("SKILL_POINT") + " " +
            std::to_string(after.levelup_event_count - before.levelup_event_count) +
            XeLocalizedString("GET");
  }
  if (style == E_GROW_UP_STYLE::Scene) {
    if (after.level == before.level) return text;
    return text + StringFormat("\nLv.%d ▶ Lv.%d\n", before.level, after.level) +
           XeLocalizedString("GROW");
  }
  if (before.level_max == 100 && after.level_max == 100) {
    text += "\n" + XeLocalizedString("NO_MORE_LEVELUP");
    const int pil = PilBonus(pil_bonus, after.grade);
    const struct {
      const char* name;
      int was, is;
      bool marked;
    } stats[] = {{"POW ", before.pow_bonus, after.pow_bonus, after.has_P},
                 {"INT ", before.intel_bonus, after.intel_bonus, after.has_I},
                 {"LEAD ", before.lds_bonus, after.lds_bonus, after.has_L}};
    for (const auto& stat : stats) {
      const int cut = stat.marked ? pil : 0;
      const int rise = (stat.is - cut) - (stat.was - cut);
      if (rise == 0) continue;
      return text + "\n" + stat.name + std::to_string(rise) + XeLocalizedString("UP");
    }
    return text;
  }
  return text + StringFormat("\nMAX Lv.%d ▶ MAX Lv.%d\n", before.level_max, after.level_max) +
         XeLocalizedString("LIMIT_UP");
}

HeroGrowUpView::HeroGrowUpView(E_GROW_UP_STYLE style, engine::Node* parent, const HeroModel& hero,
                               int z)
    : style_(style),
      z_(z),
      after_(hero),
      common_(AniFileResourceManager::Get()->GetAnifileData(kCommonFile)),
      language_(AniFileResourceManager::Get()->GetAnifileData(kLanguageFile)),
      layer_(parent->AddChild(engine::MakeRef<engine::Layer>(), z)) {
  WindowCensus::Count(*this);
  // Only a hero of the player's can grow: there is nothing to show of another.
  const HeroModel* held = Game().GetHero(hero.id);
  if (!held) {
    engine::Log::Warning("HeroGrowUpView: no hero %s", hero.id);
    state_ = State::Finished;
    return;
  }
  before_ = *held;
  shown_ = after_;
  shown_.level = before_.level;
  shown_.pow = before_.pow;
  shown_.intel = before_.intel;
  shown_.lds = before_.lds;
  gained_exp_ = std::exchange(Game().handover.gained_exp, 0);
  // A bar fills to its end at most: more experience than that, at the same level, stops there
  // rather than counting levels the hero did not reach.
  target_percent_ = std::min(100, ExpPercent(after_.exp, after_.exp_max));
  percent_ = ExpPercent(before_.exp, before_.exp_max);
  if (style_ == E_GROW_UP_STYLE::Scene) {
    LayerAddSprite(layer_.get(), common_.get(), kBackground, ScreenCenter());
  }
  _ShowCard();
  card_->SetScale(0.01f);
  card_->Run(engine::ScaleTo(kGrowSeconds, kCardScale));
  engine::Sprite* title =
      LayerAddSprite(layer_.get(), common_.get(), kTitle, Middle(-440), {.z = 3});
  if (title) {
    const engine::Vec2 place = title->GetPosition();
    title->SetPosition(ToEngine(Middle(620)));
    title->Run(engine::MoveTo(kGrowSeconds, place));
  }
  layer_->Run(
      engine::Sequence(engine::Delay(kGrowSeconds), engine::Call([this] { _StartFilling(); })));
}

HeroGrowUpView::~HeroGrowUpView() = default;

void HeroGrowUpView::_ShowCard() {
  const float scale = card_ ? card_->GetScale() : kCardScale;
  auto card = CreateHeroCard(shown_);
  card->SetPosition(ToEngine(Middle(kCardDy)));  // Clear of the bar below, with this card art.
  card->SetScale(scale);
  layer_->AddChild(card, 2);
  card_ = card;
}

void HeroGrowUpView::_StartFilling() {
  _ShowBar();
  PlayEffectSound(EFFECT_SOUND_TYPE::CardExp);
  state_ = State::Filling;
}

void HeroGrowUpView::_ShowBar() {
  if (!bar_) bar_ = LayerAddSprite(layer_.get(), common_.get(), kBar, Middle(420), {.z = 3});
  if (bar_) bar_->SetScaleX(std::min(100, percent_) * kBarPointsPerPercent / 485.0f);
  if (!percent_label_) {
    percent_label_ = CreateSvLabelEx(layer_.get(), {}, Middle(404), kPercent);
  }
  percent_label_->SetText(StringFormat("%d%%", percent_));
}

// ---- Polling ----

int HeroGrowUpView::ProcLogic() {
  if (_TakeBackKey()) return 0;
  const bool tapped = PolledTouch().TouchPress();
  switch (state_) {
    case State::Building: break;
    case State::Filling: _PollFilling(tapped); break;
    case State::LevelUp:
      if (tapped) return _SkipToEnd(), 0;
      level_up_->AniDraw();
      if (level_up_->IsAniPlay()) break;
      level_up_.reset();
      percent_ = 0;
      ++shown_.level;
      _ShowCard();
      PlayEffectSound(EFFECT_SOUND_TYPE::CardExp);
      state_ = State::Filling;
      break;
    case State::Stats: _PollStats(); break;
    case State::Gained: _PollGained(tapped); break;
    case State::Lingering:
      if (tapped || ++frames_ > kWaitFrames) _OpenPopup();
      break;
    case State::Popup:
      if (PollDialog(popup_)) _Finish();
      break;
    case State::Page: page_->ProcLogic(); break;
    case State::Finished: return 1;
  }
  return 0;
}

// The back key leaves the animations at once; the hero is still stored as grown.
bool HeroGrowUpView::_TakeBackKey() {
  const bool animating = state_ != State::Building && state_ != State::Popup &&
                         state_ != State::Page && state_ != State::Finished;
  if (!animating || !IsBackKeyPressed()) return false;
  BackBtnManager::Get()->ResetBtnState();
  level_up_.reset();
  rises_.clear();
  _Finish();
  return true;
}

void HeroGrowUpView::_PollFilling(bool tapped) {
  if (tapped) return _SkipToEnd();
  const bool last_level = shown_.level >= after_.level;
  percent_ = std::min(100, percent_ + kPercentStep);
  if (last_level && percent_ >= target_percent_) {
    percent_ = target_percent_;
    _ShowBar();
    frames_ = 0;
    state_ = State::Stats;
    return;
  }
  _ShowBar();
  if (percent_ < 100) return;
  level_up_ = std::make_unique<AniCtrl>(language_.get());
  level_up_->AniNoInit(layer_.get(), kLevelUpRow, Middle(kGainedY), 4);  // Clear of the stats.
  state_ = State::LevelUp;
}

// The bar, the level and all three stats at once.
void HeroGrowUpView::_SkipToEnd() {
  level_up_.reset();
  percent_ = target_percent_;
  _ShowBar();
  if (before_.level < after_.level) {
    while (stat_ < kStats) _RaiseStat(false);
  }
  shown_ = after_;
  _ShowCard();
  state_ = State::Stats;  // What was gained follows once the rises have ended.
}

// One stat a step: power, intelligence, leadership. A hero who stayed at its level gains none.
// The rising digits end before what was gained is shown.
void HeroGrowUpView::_PollStats() {
  if (before_.level < after_.level && stat_ < kStats) {
    if (++frames_ < kStatFrames) return;
    frames_ = 0;
    return _RaiseStat(true);
  }
  if (!_RisesPlaying()) _ShowGained();
}

// The stat's digits on the card take the new value, which rises beside them.
void HeroGrowUpView::_RaiseStat(bool redraw) {
  int MsgHero::* const stat = kStatFields[stat_];
  shown_.*stat = after_.*stat;
  rises_.push_back(std::make_unique<RisingNumber>(layer_.get(), common_.get(), after_.*stat,
                                                  RiseStart(stat_), kRiseDigits));
  ++stat_;
  if (redraw) _ShowCard();
  PlayEffectSound(EFFECT_SOUND_TYPE::CardStatUp);
}

bool HeroGrowUpView::_RisesPlaying() const {
  return std::ranges::any_of(rises_, [](const auto& rise) { return !rise->IsOver(); });
}

// The experience gained counts up between its two captions.
void HeroGrowUpView::_ShowGained() {
  state_ = State::Gained;
  frames_ = 0;
  if (gained_exp_ == 0) return;
  LayerAddSprite(layer_.get(), language_.get(), kExpCaption, Middle(kGainedY) - Point(180, 0),
                 {.z = 4});
  LayerAddSprite(layer_.get(), language_.get(), kGainedCaption, Middle(kGainedY) + Point(180, 0),
                 {.z = 4});
  gained_count_.emplace(0.0f, static_cast<float>(gained_exp_), kCountSeconds);
  gained_digits_.emplace(layer_.get(), common_.get(), 0,
                         Middle(kGainedY) - Point(0, kDigitHeight / 2), kGainedDigits);
}

// A tap ends the count at once; the stats' rises end by themselves.
void HeroGrowUpView::_PollGained(bool tapped) {
  if (gained_count_) {
    gained_count_->Update(tapped ? gained_count_->duration() : kFrameSeconds);
    gained_digits_->SetNumber(std::lround(gained_count_->GetNum()));
  }
  if ((gained_count_ && !gained_count_->IsArrival()) || _RisesPlaying()) return;
  frames_ = 0;
  state_ = State::Lingering;
}

void HeroGrowUpView::_OpenPopup() {
  const std::string text =
      GrowthPopupText(style_, before_, after_, gained_exp_, Game().setting().pil_bonus);
  popup_ = std::make_unique<BonusWindow>(
      BonusPicture{.file = language_.get(), .frame = kPopupPicture}, text);
  const bool silent = style_ == E_GROW_UP_STYLE::Scene && before_.level == after_.level;
  if (!silent) PlayEffectSound(EFFECT_SOUND_TYPE::CardLevelUp);
  state_ = State::Popup;
}

void HeroGrowUpView::_Finish() {
  Game().ChangeHeroModel(after_);
  if (style_ == E_GROW_UP_STYLE::Overlay) {
    state_ = State::Finished;
    return;
  }
  HeroModel* own = Game().GetHero(after_.id);
  if (!own) return void(state_ = State::Finished);
  page_ = std::make_unique<HeroDetailView>(layer_->GetParent(), *own, z_ + 1,
                                           HeroDetailOptions{.exit = HeroDetailExit::SceneBack});
  state_ = State::Page;
}
