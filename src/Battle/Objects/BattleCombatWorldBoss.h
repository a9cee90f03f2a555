// A defending hero that is an animated effect instead of a card. It acts and is hit where it
// stands, and carries its pivot, icons and hit points on the effect's nodes "1", "2" and "3".
#pragma once

#include "Battle/Objects/BattleCombatCard.h"

class SvFxAnimationBase;

class BattleCombatWorldBoss : public BattleCombatCard, public AnimatedActor {
 public:
  // Built and idle, not yet attached.
  static engine::RefPtr<BattleCombatWorldBoss> Create(BattleCombatCardData data);

  explicit BattleCombatWorldBoss(BattleCombatCardData data);

  // "idle", "attack", "damage" or "die". A skeleton returns to "idle" from all but the last.
  void SetAnimation(std::string_view name, float mix_seconds, bool flag) override;
  void update(float dt) override;
  CombatObjectType GetType() const override { return CombatObjectType::WorldBoss; }

 private:
  void _ShowHpText(BattleHpText& text) override;
  void _Flinch() override {}

  void _Build();
  engine::Node* _FindAnchor(std::string_view name) const;
  void _HangIcons();
  void _HangHpBar();

  SvFxAnimationBase* effect_ = nullptr;  // Null when the boss's file is a mere picture.
};
