// The phase in which the buildings have their say: the catapults of both sides
// or else, in a battle without any, the defender's wall and trap.
#pragma once

#include "Battle/Sequence/SequenceLayerBase.h"
#include "Common/Models/BattleRecords.h"

class BattleSkillManager;

class BattleBuildingEffectLayer : public SequenceLayerBase {
 public:
  explicit BattleBuildingEffectLayer(SequenceLayerHolder* holder);

  void Enter() override;

 private:
  enum class Side { Attacker, Defender };

  void _StartBuildings();
  void _FireCatapult(Side side, Step next);
  void _ShowCatapult(Side side, int level);
  void _RaiseWall();
  void _SpringTrap();
  // Has the skill manager play something, and gives that its time.
  void _Strike(const std::function<void(BattleSkillManager&)>& strike, Step next);

  BattleTrapInfo trap_;
  BattleWallInfo wall_;
  BattleCatapultInfo attacker_catapult_;
  BattleCatapultInfo defender_catapult_;
};
