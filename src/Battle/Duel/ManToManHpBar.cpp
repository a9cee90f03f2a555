/*
 * Draws the two shares beside the strip and rebuilds them from the bar's current value, at once on
 * creation and after a short delay on a change.
 */
#include "Battle/Duel/ManToManHpBar.h"

#include "Battle/Bars/BattleCombatTextNumber.h"
#include "Battle/BattleArt.h"
#include "engine/actions/Actions.h"

namespace {

constexpr NumberStyle kDigits{.zero = {13, 0}, .spacing = 18};
constexpr Frame kMark{13, 10};
constexpr int kRefreshAction = 1;
constexpr float kRefreshDelay = 0.4f;

void AddShare(engine::Node& parent, int share, float x) {
  auto* number = parent.AddChild(
      engine::MakeRef<BattleCombatTextNumber>(GetBattleAniFile(), share, Point{}, kDigits));
  number->AddMarkBack(GetBattleAniFile(), kMark);
  number->SetPositionX(x);
}

}  // namespace

void ManToManHpBar::CreateHpBar() {
  SingleHpBar::CreateHpBar();
  SetHp(now_, true);
  _RebuildNumbers();
}

void ManToManHpBar::SetHpPos(float value, bool immediate) {
  SetHp(value, immediate);
  // Each new value cancels the pending rebuild and starts the wait again: values set at 0 and 0.3
  // seconds give one rebuild, at 0.7.
  StopAction(kRefreshAction);
  Run(engine::Sequence(engine::Delay(kRefreshDelay), engine::Call([this] { _RebuildNumbers(); })),
      kRefreshAction);
}

void ManToManHpBar::_RebuildNumbers() {
  if (!bar_) return;
  // The second share is taken from the truncated first, so the two add up to the maximum: 62.7
  // shows as 62 and 38.
  const int share = static_cast<int>(now_);
  numbers_ = AddChild(engine::MakeRef<engine::Node>());
  AddShare(*numbers_, share, -80);
  AddShare(*numbers_, static_cast<int>(maximum_) - share, bar_->GetContentSize().width + 50);
}
