// Replays the turns of the report, one phase a frame: first the initial turns, then the counted.
// It hands each record to the acting object, and waits for that object's tasks to run out.
#pragma once

#include <cstddef>
#include <vector>

#include "Common/Models/BattleRecords.h"
#include "Common/Util/Singleton.h"
#include "engine/core/Ref.h"

class BattleCombatObject;

class BattleCombatPlayer : public Sv::Singleton<BattleCombatPlayer> {
 public:
  enum class TURN_TYPE { Initial = 0, Counted = 1 };

  BattleCombatPlayer();
  ~BattleCombatPlayer() override;

  // Takes the turns from the controller's battle data.
  void SetServerData();
  void Update(float dt);

  // A pause holds the player between two phases; running animations go on.
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }

  bool IsPaused() const { return paused_; }
  bool IsComplete() const { return complete_; }
  TURN_TYPE turn_type() const { return turn_type_; }
  int remaining_turns() const { return remaining_turns_; }

 private:
  enum class Phase { Begin, Ready, StatusEffects, Skills, TurnOverMessage, End };

  void _RegistTriggerOBJ();
  void _CheckTriggerEvent();

  bool _IsHeld() const;
  void _BeginTurn();
  bool _TakeNextTurn(const std::vector<BattleTrunInfo>& turns);
  void _Act(BattleCombatObject& actor);
  void _EndTurn(BattleCombatObject& actor);
  void _RunOutOfTurns();
  void _Complete();

  std::vector<BattleTrunInfo> initial_turns_;
  std::vector<BattleTrunInfo> counted_turns_;
  TURN_TYPE turn_type_ = TURN_TYPE::Initial;
  std::size_t next_turn_ = 0;
  const BattleTrunInfo* turn_ = nullptr;
  engine::WeakPtr<BattleCombatObject> actor_;
  Phase phase_ = Phase::Begin;
  int remaining_turns_ = 0;
  bool paused_ = false;
  bool complete_ = false;
};
