// The panel that a touch slides in from the battle's right edge:
// the turns that remain, the speed and, for a lord who may, the skip button.
#pragma once

#include <functional>

#include "Battle/BattleCombatPlayer.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"

class SvLabelTTF;

class BattleOptionButtonBox : public engine::Layer {
 public:
  static engine::RefPtr<BattleOptionButtonBox> create();

  // Off the screen, at the first speed.
  BattleOptionButtonBox();

  void MoveIn();
  void MoveOut();
  // Ignored while the box is moving.
  void MoveToggle();

  void SetRemainTurn(BattleCombatPlayer::TURN_TYPE kind, int count);
  int remaining_turns() const { return remaining_turns_; }

  void SetSkipCallback(std::function<void()> callback) { on_skip_ = std::move(callback); }

 private:
  void _CreateButtons();
  void _CreateTurnPanel();
  void _ShowSpeed();
  void _Move(engine::Vec2 to);

  void MenuCallbackSpeedBtn();
  void MenuCallbackExit();

  bool shown_ = false;
  std::size_t speed_step_ = 0;
  int remaining_turns_ = 0;
  engine::MenuItem* speed_button_ = nullptr;
  Attached<engine::Sprite> speed_icon_;
  SvLabelTTF* turn_label_ = nullptr;
  std::function<void()> on_skip_;
};
