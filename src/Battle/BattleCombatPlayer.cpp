/*
 * Steps through the recorded turns as a state machine and has the acting object carry them out.
 * Unless held, Update lets the actor perform the current phase and then moves on, so tasks the
 * actor has just queued delay the following phase. A turn passes through Begin, Ready,
 * StatusEffects, Skills and End. When both lists are used up, _RunOutOfTurns completes the replay,
 * at once or after a message.
 */
#include "Battle/BattleCombatPlayer.h"

#include "Battle/BattleTutorial.h"
#include "Battle/Icons/BattleSkillIconManager.h"
#include "Battle/Icons/BattleStatusEffectIconManager.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "Common/Models/BattleData.h"
#include "Common/Models/GameController.h"
#include "Common/Windows/SvInfoWinText.h"
#include "Network/SvPacketAdapter.h"
#include "Table/CommonTextTable.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

namespace {
constexpr int kTurnOverFontSize = 31;
}

BattleCombatPlayer::BattleCombatPlayer() { _RegistTriggerOBJ(); }

BattleCombatPlayer::~BattleCombatPlayer() = default;

void BattleCombatPlayer::_RegistTriggerOBJ() { RegisterBattleTrigger(TriggerOBJId::BATTLE_TURN); }

void BattleCombatPlayer::_CheckTriggerEvent() { FireBattleTrigger(TriggerOBJId::BATTLE_TURN); }

void BattleCombatPlayer::SetServerData() {
  const BattleData* battle = Game().battle_data();
  if (!battle) return;
  remaining_turns_ = battle->turn_max;
  initial_turns_.clear();
  counted_turns_.clear();
  next_turn_ = 0;
  // Both lists then stay empty, and the first Update that is not held goes straight to
  // _RunOutOfTurns.
  if (battle->turns.empty()) return;
  SvPacketAdapter::ConvertPacket(battle->initial_turns, initial_turns_);
  SvPacketAdapter::ConvertPacket(*battle, counted_turns_);
}

// An actor that has been destroyed no longer holds the player, whatever tasks it had.
bool BattleCombatPlayer::_IsHeld() const {
  return paused_ || Game().handover.battle_stopped || (actor_ && !actor_->tasks().IsEmpty());
}

void BattleCombatPlayer::Update(float) {
  if (complete_ || _IsHeld()) return;
  // Without an actor the phases still advance, so the turn passes with nothing done.
  if (actor_) _Act(*actor_.get());

  switch (phase_) {
    case Phase::Begin: _BeginTurn(); break;
    case Phase::Ready: phase_ = Phase::StatusEffects; break;
    case Phase::StatusEffects: phase_ = Phase::Skills; break;
    case Phase::Skills: phase_ = Phase::End; break;
    case Phase::End:
      // Initial turns do not count down. With a turn_max of 20, three counted turns leave 17.
      if (turn_type_ == TURN_TYPE::Counted) --remaining_turns_;
      phase_ = Phase::Begin;
      break;
    case Phase::TurnOverMessage: break;
  }
}

void BattleCombatPlayer::_Act(BattleCombatObject& actor) {
  switch (phase_) {
    case Phase::Ready: actor.BeginAttack(); break;
    case Phase::StatusEffects:
      for (const auto& tick : turn_->effects) actor.ProcessStatusEffect(tick);
      break;
    case Phase::Skills:
      for (const auto& skill : turn_->skills) actor.Attack(skill);
      break;
    case Phase::End: _EndTurn(actor); break;
    case Phase::Begin:
    case Phase::TurnOverMessage: break;
  }
}

void BattleCombatPlayer::_BeginTurn() {
  if (turn_type_ == TURN_TYPE::Initial) {
    // Fires at each attempt to begin an initial turn, including the one that finds the list used
    // up: two initial turns fire it three times.
    _CheckTriggerEvent();
    if (_TakeNextTurn(initial_turns_)) return;
    turn_type_ = TURN_TYPE::Counted;
    // Both lists share this index, so it starts again at 0.
    next_turn_ = 0;
  }
  if (!_TakeNextTurn(counted_turns_)) _RunOutOfTurns();
}

bool BattleCombatPlayer::_TakeNextTurn(const std::vector<BattleTrunInfo>& turns) {
  if (next_turn_ >= turns.size()) return false;
  // Points into the vector, which must not change while the turn is played.
  turn_ = &turns[next_turn_++];
  actor_ = FindCombatObject(turn_->actor.hero_id);
  ENGINE_ASSERT(actor_, "Actor is NULL");
  phase_ = Phase::Ready;
  return true;
}

void BattleCombatPlayer::_EndTurn(BattleCombatObject& actor) {
  const BattleEffectActorInfo& after = turn_->actor;
  actor.status_icons().ReCreateStatusEffect(after.statuses);
  // An object may have no skill icons at all; one that has them loses them when the record's trait
  // id is empty.
  if (BattleSkillIconManager* icons = actor.skill_icons()) {
    if (after.trait.id.empty()) {
      icons->ClearIcons();
    } else {
      icons->ChangeIcon(after.trait);
    }
  }
  actor.EndAttack();
}

void BattleCombatPlayer::_RunOutOfTurns() {
  const BattleData* battle = Game().battle_data();
  if (!battle || battle->battle_result != g_api_constants.TURN_END_TURN_OVER) return _Complete();

  // Update does nothing in this phase; closing the message is what completes the replay.
  phase_ = Phase::TurnOverMessage;
  SvInfoWinText::Create(CommonText("Battle_TurnOver"), kTurnOverFontSize)->SetExitFunction([] {
    // The message belongs to the scene, and outlives a battle that is skipped meanwhile.
    if (BattleCombatPlayer* player = Get()) player->_Complete();
  });
}

void BattleCombatPlayer::_Complete() {
  // The count drops to 0 even if the report ended before turn_max.
  remaining_turns_ = 0;
  complete_ = true;
}
