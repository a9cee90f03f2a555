// The trait that a combat object is charging, in its lower right corner.
// It shows one at a time: a new trait replaces the last.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Battle/Icons/BattleSkillIcon.h"

struct BattleTraitInfo;

class BattleSkillIconManager : public engine::Node {
 public:
  void ChangeIcon(const BattleTraitInfo& trait);
  // Each replaces the one before it, so the last remains; an empty list leaves none.
  void ChangeIcons(const std::vector<BattleTraitInfo>& traits);
  // Does nothing while no trait is shown.
  void ChangeTurnOfFirstIcon(int turns);

  void EraseIcon(std::string_view trait_id);
  // Removes the icon unless it is that of `kept_trait_id`.
  void Clear(std::string_view kept_trait_id);
  void ClearIcons() { icon_.reset(); }

 private:
  void Fit();

  std::string trait_id_;
  Attached<BattleSkillIcon> icon_;
};
