/*
 * Makes the three wide bars, slides them on and off the screen, and copies the card manager's
 * totals into them on every Update. CreateBattleHpBar has to come before In or Out, as _Slide
 * asserts that both side bars exist. The wall's bar is optional and fades separately:
 * FadeInWallHpBar only records the direction, and Update does the fading.
 */
#include "Battle/Bars/BattleHpBarManager.h"

#include <algorithm>

#include "Battle/BattleArt.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

using engine::MakeRef;

namespace {

// The wall's bar takes the same place as the enemy's. It waits behind the side bars at 8 and
// covers the enemy's at 10.
constexpr int kHiddenWallBarZ = 8;
constexpr int kSideBarZ = 9;
constexpr int kShownWallBarZ = 10;
constexpr float kSlideSeconds = 1;
constexpr float kFadeSeconds = 1;

void Follow(BattleTeamHpBar* bar, CARD_TEAM::Enum team) {
  const auto* cards = BattleCombatCardManager::Get();
  if (bar && cards) bar->SetHp(cards->GetTotalNowHp(team), cards->GetTotalShield(team));
}

engine::RefPtr<BattleTeamHpBar> CreateSideBar(CARD_TEAM::Enum team) {
  // The manager is dereferenced unchecked, so the caller must have made sure that it exists.
  const auto& cards = *BattleCombatCardManager::Get();
  const bool friendly = team == CARD_TEAM::Friendly;
  auto bar =
      MakeRef<BattleTeamHpBar>(cards.GetTotalMaxHp(team), cards.GetTotalNowHp(team),
                               friendly ? TEAM_HP_BAR_POSITION::Bottom : TEAM_HP_BAR_POSITION::Top,
                               friendly ? HP_BAR_TYPE::Friendly : HP_BAR_TYPE::Enemy);
  bar->SetShield(cards.GetTotalShield(team));
  return bar;
}

void Raise(engine::Node& bar, float screens) {
  bar.SetPositionY(bar.GetPosition().y + screens * GetWinSize().height);
}

void SlideUp(engine::Node* bar, float screens) {
  const engine::Vec2 offset(0, screens * GetWinSize().height);
  if (bar) bar->Run(EaseExponentialOut(engine::MoveBy(kSlideSeconds, offset)));
}

}  // namespace

// A bar that already exists is kept, so a second call adds only what was not made before, such as
// the bar of a wall that has appeared since.
void BattleHpBarManager::CreateBattleHpBar(engine::Node* host) {
  const auto* cards = BattleCombatCardManager::Get();
  if (!host || !cards) return;
  if (!friendly_bar_) {
    friendly_bar_ = host->AddChild(CreateSideBar(CARD_TEAM::Friendly), kSideBarZ);
    // The bar's constructor has put it at its final place. Moving it one screen height down here
    // is what In later undoes.
    Raise(*friendly_bar_, -1);
  }
  if (!enemy_bar_) {
    enemy_bar_ = host->AddChild(CreateSideBar(CARD_TEAM::Enemy), kSideBarZ);
    Raise(*enemy_bar_, 1);
  }
  if (!wall_bar_ && cards->GetWall()) {
    wall_bar_ = MakeRef<BattleTeamHpBar>(cards->GetWallMaxHp(), cards->GetWallNowHp(),
                                         TEAM_HP_BAR_POSITION::Top, HP_BAR_TYPE::Wall);
    host->AddChild(wall_bar_.get(), kHiddenWallBarZ);
    Raise(*wall_bar_, 1);
    // Matches the fade time, which starts at 0, so that a fade in begins without a jump.
    SetOpacityRecursive(wall_bar_.get(), 0);
  }
}

void BattleHpBarManager::In() { _Slide(1); }

void BattleHpBarManager::Out() { _Slide(-1); }

// With 1 the friendly bar rises from below while the other two come down from above; with -1 each
// goes back the way it came.
void BattleHpBarManager::_Slide(float inwards) {
  ENGINE_ASSERT(friendly_bar_ && enemy_bar_, " CreateBattleHpBar호출 필요");
  SlideUp(friendly_bar_.get(), inwards);
  SlideUp(enemy_bar_.get(), -inwards);
  SlideUp(wall_bar_.get(), -inwards);
}

void BattleHpBarManager::FadeInWallHpBar(bool in) {
  wall_fade_ = in ? Fade::In : Fade::Out;
  if (in && wall_bar_) wall_bar_->SetZOrder(kShownWallBarZ);
}

void BattleHpBarManager::Update(float dt) {
  Follow(friendly_bar_.get(), CARD_TEAM::Friendly);
  Follow(enemy_bar_.get(), CARD_TEAM::Enemy);
  if (!wall_bar_) return;
  _FadeWallBar(dt);
  if (const auto* cards = BattleCombatCardManager::Get())
    wall_bar_->SetNowHP(cards->GetWallNowHp());
}

void BattleHpBarManager::_FadeWallBar(float dt) {
  if (wall_fade_ == Fade::Still) return;
  const float unbounded = wall_faded_in_ + (wall_fade_ == Fade::In ? dt : -dt);
  wall_faded_in_ = std::clamp(unbounded, 0.0f, kFadeSeconds);
  // The clamp changes the value only when the fade has run past its end. From 0.98, a step of 0.05
  // gives 1.03, which is cut to 1 and stops the fade.
  if (wall_faded_in_ != unbounded) wall_fade_ = Fade::Still;
  SetOpacityRecursive(wall_bar_.get(), wall_faded_in_ / kFadeSeconds * 255);
}
