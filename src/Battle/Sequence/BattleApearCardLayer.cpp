/*
 * Plays the battle logo's sweep as a chain of timed actions, in which the end of one stage starts
 * the next: entry, flash and hold, then exit. The following phase is queued at the start, and
 * OnComplete ends this one and fires the wall trigger.
 */
#include "Battle/Sequence/BattleApearCardLayer.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleTutorial.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "Battle/Sequence/BattleBuildingEffectLayer.h"
#include "Common/Sound/SoundTypes.h"
#include "Fx/NodeTree.h"
#include "engine/actions/Actions.h"

namespace {

using namespace engine;

constexpr Frame kFlash{10, 0};
constexpr Frame kLogo{10, 1};
constexpr Frame kLogoBack{10, 2};

constexpr float kEntrySeconds = 0.3f;
constexpr float kHoldSeconds = 1;
constexpr float kExitSeconds = 0.3f;
constexpr float kSoundDelay = 0.5f;
constexpr float kLongestSeconds = 3;
constexpr Vec2 kDrift{20, 0};
constexpr int kBuildingLayerZ = 12;

Vec2 Center() { return GetWinSize().Center(); }
// Measured from the left edge at middle height: with a screen 640 wide, 2 gives x 1280, off to the
// right, and -2 gives -1280, off to the left.
Vec2 ScreensAcross(int count) { return {count * GetWinSize().width, Center().y}; }

}  // namespace

void BattleApearCardLayer::Enter() {
  BattleCombatCardManager::Get()->MoveIn(false);
  _CreateLogo();
  _EnterLogo();
  // The logo's own chain takes 0.3 + 1 + 0.3 = 1.6 seconds, so this timer is an upper limit on the
  // phase.
  _After(kLongestSeconds, [this] { OnComplete(); });
  holder().Queue<BattleBuildingEffectLayer>(kBuildingLayerZ);
}

void BattleApearCardLayer::_CreateLogo() {
  PlayEffectSound(EFFECT_SOUND_TYPE::BattleStart, kSoundDelay);
  backdrop_ = AddBattleDim(*this, Center(), 1);
  logo_back_ = AddBattleFrame(*this, kLogoBack, ScreensAcross(2), 1);
  logo_ = AddBattleFrame(*this, kLogo, ScreensAcross(2), 3);
  // The flash lies at 2, in front of the backdrop and the logo's back but behind the logo at 3.
  flash_ = AddBattleFrame(*this, kFlash, Center(), 2);
  flash_->SetScale(0.001f);
}

void BattleApearCardLayer::_EnterLogo() {
  logo_->Run(Sequence(EaseExponentialOut(MoveTo(kEntrySeconds, Center() + kDrift)),
                      Call([this] { _Flash(); }), MoveTo(kHoldSeconds, Center()),
                      Call([this] { _ExitLogo(); })));
  logo_back_->Run(EaseExponentialOut(MoveTo(kEntrySeconds, Center())));
  RunOnTree(*backdrop_, FadeIn(kEntrySeconds));
}

void BattleApearCardLayer::_Flash() {
  // Growing takes 0.3 + 0.7 = 1 second, as long as the logo's hold, so the last stretch and the
  // fade-out below run while the logo leaves.
  flash_->Run(Sequence(EaseExponentialOut(ScaleTo(kEntrySeconds, 1)),
                       ScaleTo(kHoldSeconds - kEntrySeconds, 1.1f),
                       EaseExponentialOut(ScaleTo(kExitSeconds, 2))));
  RunOnTree(*flash_, Sequence(Delay(kHoldSeconds), EaseExponentialOut(FadeOut(kExitSeconds))));
}

void BattleApearCardLayer::_ExitLogo() {
  const Action leave = EaseExponentialIn(MoveTo(kExitSeconds, ScreensAcross(-2)));
  logo_->Run(Sequence(leave, Call([this] { OnComplete(); })));
  logo_back_->Run(leave);
  RunOnTree(*backdrop_, FadeOut(kExitSeconds));
}

void BattleApearCardLayer::OnComplete() {
  ReserveDelete();
  RegisterBattleTrigger(TriggerOBJId::BATTLE_WALL_EFFECT);
  FireBattleTrigger(TriggerOBJId::BATTLE_WALL_EFFECT);
}
