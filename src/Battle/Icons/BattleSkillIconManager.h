// The trait that a combat object is charging, in its lower right corner.
// It shows one at a time: a new trait replaces the last.
#pragma once

#include <string>

#include "Battle/Icons/BattleSkillIcon.h"

struct BattleTraitInfo;

class BattleSkillIconManager : public engine::Node {
 public:
  void ChangeIcon(const BattleTraitInfo& trait);
  // Does nothing while no trait is shown.
  void ChangeTurnOfFirstIcon(int turns);
  void ClearIcons() { icon_.reset(); }

 private:
  void Fit();

  std::string trait_id_;
  Attached<BattleSkillIcon> icon_;
};
