/*
 * Runs a battle replay from setup to completion and owns the managers it needs. Construction
 * resets the global time scale and turns chat polling off, then _Init builds the background, the
 * cards, the phase chain and the option box. Update advances the combat objects before the phase
 * chain, then copies the player's turn count to the box. The replay is complete when the chain
 * ends or Skip raises its flag; destruction releases the managers and turns chat polling on again.
 */
#include "Battle/BattleCombatMainLayer.h"

#include "Battle/Bars/BattleHpBarManager.h"
#include "Battle/BattleArt.h"
#include "Battle/BattleBackgroundManager.h"
#include "Battle/BattleCombatPlayer.h"
#include "Battle/BattleOptionButtonBox.h"
#include "Battle/BattleRandom.h"
#include "Battle/Effects/BattleEffectCameraManager.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "Battle/Result/BattleReportQueries.h"
#include "Battle/Sequence/BattleAppearLayer.h"
#include "Battle/Sequence/BattleCardLayer.h"
#include "Battle/Skills/BattleSkillManager.h"
#include "Common/Models/GameUpdater.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Util/WeakCall.h"
#include "Common/Windows/SvInfoWinYESNO.h"
#include "Fx/NodeTree.h"
#include "Table/CommonTextTable.h"
#include "animation/AniFileResourceManager.h"
#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Director;
using TURN_TYPE = BattleCombatPlayer::TURN_TYPE;

constexpr int kTouchPriority = -205;
constexpr int kBackgroundZ = 0;
constexpr int kSequenceZ = 7;
constexpr int kOptionBoxZ = 10;
constexpr int kSkipQuestionSize = 40;

void SetChatPolling(bool enabled) {
  if (auto* updater = GameUpdater::Get()) updater->SetChatPolling(enabled);
}

}  // namespace

// They go in the opposite order, so that those who use the cards go before the cards.
struct BattleCombatMainLayer::Managers {
  BattleEffectCameraManager cameras;
  BattleBackgroundManager backgrounds;
  BattleHpBarManager bars;
  BattleCombatCardManager cards;
  BattleSkillManager skills;
  BattleCombatPlayer player;
};

engine::RefPtr<BattleCombatMainLayer> BattleCombatMainLayer::create() {
  return engine::MakeRef<BattleCombatMainLayer>();
}

// The managers are created in the initializer list because _Init, called at the end of the body,
// already uses them.
BattleCombatMainLayer::BattleCombatMainLayer() : managers_(std::make_unique<Managers>()) {
  Director::Get().SetTimeScale(1);
  SetChatPolling(false);
  PlayMusic(BGM_TYPE::Battle);
  EnableTouch({.priority = kTouchPriority});
  _Init();
}

BattleCombatMainLayer::~BattleCombatMainLayer() {
  _Release();
  if (auto* sound = SvSoundManager::Get()) sound->StopAll();
  SetChatPolling(true);
}

void BattleCombatMainLayer::_Init() {
  const BattleData& battle = CurrentBattle();
  // The clock gives the seed, so two replays of the same report can look different.
  SeedBattleRandom(engine::Clock::NowSeconds());
  managers_->cameras.camera().SetBattleMainLayer(this);
  managers_->skills.SetMainLayer(this);
  managers_->player.SetServerData();

  // Set before the background is created, since its image is derived from these two values.
  managers_->backgrounds.SetBattlefield(battle.battle_type, battle.area);
  AddChild(managers_->backgrounds.CreateBackgound(), kBackgroundZ);
  BattleCardLayer::createNAddChild(this);

  sequence_ = AddChild(engine::MakeRef<SequenceLayerHolder>(), kSequenceZ);
  sequence_->Queue<BattleAppearLayer>();

  option_box_ = AddChild(BattleOptionButtonBox::create(), kOptionBoxZ);
  option_box_->SetSkipCallback([this] { Callback_SkipWin(); });
  // Shows the full count from the start; later changes come through _ShowRemainingTurns.
  option_box_->SetRemainTurn(TURN_TYPE::Counted, battle.turn_max);
}

void BattleCombatMainLayer::_Release() {
  // The option box may have left the whole engine at a speed of up to 18.
  Director::Get().SetTimeScale(1);
  // The phase chain goes while the managers still exist. The cards and skills are then cleared
  // before managers_ is reset, because after that there is nothing left to call Clear on.
  sequence_.reset();
  managers_->cards.Clear();
  managers_->skills.Clear();
  managers_.reset();
  if (auto* files = AniFileResourceManager::Get()) files->RemoveAniFileData(kBattleAniFile);
}

void BattleCombatMainLayer::Update(float dt) {
  managers_->cards.Update(dt);
  managers_->skills.Update(dt);
  managers_->bars.Update(dt);
  managers_->cameras.camera().Update(dt);
  sequence_->Update(dt);
  _ShowRemainingTurns();
}

void BattleCombatMainLayer::_ShowRemainingTurns() {
  const int remaining = managers_->player.remaining_turns();
  // The label is rewritten when the number changes, not at each frame.
  if (remaining != option_box_->remaining_turns()) {
    option_box_->SetRemainTurn(TURN_TYPE::Counted, remaining);
  }
}

bool BattleCombatMainLayer::IsComplete() const { return skipped_ || sequence_->IsComplete(); }

bool BattleCombatMainLayer::OnTouchBegan(const engine::Touch&) {
  option_box_->MoveToggle();
  return false;
}

void BattleCombatMainLayer::Pause() { Director::Get().Pause(); }

void BattleCombatMainLayer::Resume() { Director::Get().Resume(); }

void BattleCombatMainLayer::Skip() {
  // Undoes the pause that the question window set on entering. Skip then just raises the flag; the
  // layer stays until the battle view sees IsComplete and drops it.
  Resume();
  skipped_ = true;
}

void BattleCombatMainLayer::Callback_SkipWin() {
  // A question already open in the running scene is left alone, so repeated presses do not stack
  // windows.
  if (FindNodeByTag(Director::Get().GetRunningScene(), SvInfoWinYESNO::kTag)) return;
  const char* text = CommonTextTable::Get()->GetDesc("Battle_Skip");
  ENGINE_ASSERT(text, "pInfo is NULL!");
  if (!text) return;

  SvInfoWinYESNO* question = SvInfoWinYESNO::Create(text, kSkipQuestionSize, this);
  question->SetEnterFunction(Pause);
  question->SetOkFunction(WeakCall(this, &BattleCombatMainLayer::Skip));
  // Cancel and exit both resume, so the engine does not stay stopped when the window closes
  // without a yes.
  question->SetCancelFunction(Resume);
  question->SetExitFunction(Resume);
}
