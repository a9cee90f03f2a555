// The phase of the commanders' duel: a challenge, an answer, an exchange of blows, and the winner's
// reward. It ends at once when the report has no duel.
#pragma once

#include <string>

#include "Battle/Duel/MantToManScenarioBattleManager.h"
#include "Battle/Sequence/SequenceLayerBase.h"
#include "engine/scene/Sprite.h"

class ManToManHpBarNew;

class BattleManToManLayer : public SequenceLayerBase {
 public:
  explicit BattleManToManLayer(SequenceLayerHolder* holder);

  void Enter() override;
  void Update(float dt) override;

  void ShowHpBar(bool shown);

 private:
  // Each state is a step that runs once, and leaves the layer waiting for what it has started.
  enum class State {
    Waiting,
    Challenge,
    Answer,
    ShowBars,
    Fight,
    Verdict,
    Capture,
    Withdraw,
    Agony,
    Rally,
    Refused,
  };

  BattleBossCard* _CreateCommander(const std::string& hero_id, int power);
  void _PlanBlows();
  Step _GoTo(State state);

  void _RunStep(State state);
  void _Challenge();
  void _Answer();
  void _ShowVerdict();
  void _Capture();
  void _Withdraw();
  void _ShowAgony();
  void _Rally();
  void _RewardWinner();

  State state_ = State::Waiting;
  bool fighting_ = false;
  bool friendly_won_ = false;
  std::string winner_id_;
  std::string captive_id_;  // The loser, when left in agony.

  BattleBossCard* provoker_ = nullptr;  // Each is null for a hero without a card.
  BattleBossCard* provokee_ = nullptr;
  ManToManHpBarNew* bars_ = nullptr;
  engine::Sprite* dim_ = nullptr;
  MantToManScenarioBattleManager scenario_;
};
