// The replay itself: the battlefield, the combat objects, the chain of phases and the option box.
// The battle's singletons live exactly as long as it does.
#pragma once

#include <memory>

#include "animation/Attached.h"
#include "engine/scene/Layer.h"

class BattleOptionButtonBox;
class SequenceLayerHolder;

class BattleCombatMainLayer : public engine::Layer {
 public:
  static engine::RefPtr<BattleCombatMainLayer> create();

  BattleCombatMainLayer();
  ~BattleCombatMainLayer() override;

  // Called by the battle view, not by the engine.
  void Update(float dt);
  bool IsComplete() const;

  // These stop and restart the whole engine.
  static void Pause();
  static void Resume();
  // The remaining turns are never played.
  void Skip();
  // Asks whether to.
  void Callback_SkipWin();

 private:
  struct Managers;

  void _Init();
  void _Release();
  void _ShowRemainingTurns();
  bool OnTouchBegan(const engine::Touch& touch) override;

  std::unique_ptr<Managers> managers_;
  Attached<SequenceLayerHolder> sequence_;
  BattleOptionButtonBox* option_box_ = nullptr;
  bool skipped_ = false;
};
