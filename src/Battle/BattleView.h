// A battle from beginning to end: the two lords face each other, the report is replayed, the result
// is shown, and whatever the battle has earned follows. The battle scene polls it.
#pragma once

#include <memory>
#include <string>

#include "Common/Navigation/SceneData.h"
#include "animation/AniCtrl.h"
#include "animation/AniSprite.h"
#include "engine/scene/Layer.h"

class BattleCombatMainLayer;
class BattleResultView;

class BattleView {
 public:
  // The kind matters only to the result window.
  BattleView(E_BATTLE_VIEW kind, engine::Node* scene_layer, std::string viewer_id);
  ~BattleView();

  int ProcLogic(float dt);

 private:
  enum class State {
    Still = 0,  // A moment before the cards come in.
    CardsEntering = 1,
    Versus = 2,
    Fighting = 3,
    Fought = 4,
    Result = 6,
    LevelUp = 7,
    Leaving = 8,
    Event = 9,
  };

  engine::Sprite* _CreateEntry(bool defending);
  void InCard();
  void EndCard();
  void OutCard();
  void _ShowEntries(bool shown);

  void _StartFight();
  void _ProcFight(float dt);
  void _ProcResult();
  bool _Leave();
  bool _ProcEvent();

  E_BATTLE_VIEW kind_;
  std::string viewer_id_;
  State state_ = State::Still;
  int frame_count_ = 0;

  engine::Node* scene_layer_;
  engine::RefPtr<AniFileData> file_;
  Attached<engine::Layer> layer_;
  std::unique_ptr<AniSprite> backdrop_;
  engine::Sprite* attacker_entry_ = nullptr;
  engine::Sprite* defender_entry_ = nullptr;
  std::unique_ptr<AniCtrl> versus_;
  Attached<BattleCombatMainLayer> main_layer_;
  std::unique_ptr<BattleResultView> result_;
};
