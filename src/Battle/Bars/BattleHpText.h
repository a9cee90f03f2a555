// The red or green number that flies up from whoever is hit or healed.
// It removes itself once it has faded.
#pragma once

#include <cstdint>

#include "Fx/SvActionManager.h"
#include "engine/scene/Node.h"

struct BattleSkillEffectInfo;

namespace HP_TEXT_TYPE {
enum Enum { Heal = 0, Damage = 1 };
}

// The hit points that an effect takes: negative for a heal, 0 for one that is about something else.
std::int64_t GetHpLoss(const BattleSkillEffectInfo& effect);

class BattleHpText : public engine::Node {
 public:
  // Null for an effect that is not about hit points.
  static engine::RefPtr<BattleHpText> Create(const BattleSkillEffectInfo& effect);

  BattleHpText(HP_TEXT_TYPE::Enum type, std::int64_t value);

  // Places the text over a sibling.
  void Fit(const engine::Node& node);

 private:
  void OnUpdate(float dt) override;

  SvActionManager actions_;
};
