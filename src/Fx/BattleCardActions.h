// The steps that battle cards play through an SvActionManager, and the little that they need to
// know of their targets: the battle's nodes implement BattleCardActor or AnimatedActor.
#pragma once

#include <string_view>

#include "Fx/TimedActions.h"

struct CardPose {
  engine::Vec2 position;
  float scale = 1;
  engine::Vec3 camera_eye{0, 0, 1};
  float vertex_z = 0;
};

// A hero's card.
class BattleCardActor {
 public:
  virtual ~BattleCardActor() = default;
  virtual bool IsFriendly() const = 0;
  virtual CardPose GetHomePose() const = 0;
};

// A combatant with animations of its own: the world boss, and no other.
class AnimatedActor {
 public:
  virtual ~AnimatedActor() = default;
  virtual void SetAnimation(std::string_view name, float mix_seconds, bool loop) = 0;
};

// A number that flies up from a card, and fades.
class Action_ShowUp_BattleCard_HpText : public ScriptedAction {
 public:
  explicit Action_ShowUp_BattleCard_HpText(engine::Node* text);

 private:
  void OnUpdate(engine::Node& target, float dt) override;

  float elapsed_ = 0;
};

// A card steps out to act, or back to its home. Any other target just finishes.
class Action_BattleCard_ReadyToAction : public TargetAction {
 public:
  Action_BattleCard_ReadyToAction(engine::Node* target, bool forward)
      : TargetAction(target), forward_(forward) {}

 private:
  void OnEnter(engine::Node& target) override;
  void OnUpdate(engine::Node& target, float dt) override;

  bool forward_;
  CardPose from_;
  CardPose to_;
  float elapsed_ = 0;
};

// A card hops while a ghost of it swells and fades. An AnimatedActor plays "attack" instead.
class Action_BattleCard_DefaultAttack : public TargetAction {
 public:
  explicit Action_BattleCard_DefaultAttack(engine::Node* target) : TargetAction(target) {}

 private:
  void OnEnter(engine::Node& target) override;
};
