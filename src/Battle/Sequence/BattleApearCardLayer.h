// The phase in which the parties take their places
// while the battle's logo sweeps across the screen.
#pragma once

#include "Battle/Sequence/SequenceLayerBase.h"
#include "engine/scene/Sprite.h"

class BattleApearCardLayer : public SequenceLayerBase {
 public:
  explicit BattleApearCardLayer(SequenceLayerHolder* holder) : SequenceLayerBase(holder) {}

  void Enter() override;

 private:
  void OnComplete() override;

  void _CreateLogo();
  void _EnterLogo();
  void _Flash();
  void _ExitLogo();

  engine::Sprite* backdrop_ = nullptr;
  engine::Sprite* logo_ = nullptr;
  engine::Sprite* logo_back_ = nullptr;
  engine::Sprite* flash_ = nullptr;
};
