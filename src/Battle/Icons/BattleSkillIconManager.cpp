/*
 * Keeps one icon for as long as the same trait is reported and changes only its count; a different
 * trait discards it and builds another.
 */
#include "Battle/Icons/BattleSkillIconManager.h"

#include "Battle/Icons/IconLayout.h"
#include "Common/Models/BattleRecords.h"
#include "Common/Settings/SvPathGetter.h"

void BattleSkillIconManager::ChangeIcon(const BattleTraitInfo& trait) {
  // Drops the icon of any other trait, so an icon that is still there below belongs to this one.
  Clear(trait.id);
  if (!icon_) {
    trait_id_ = trait.id;
    icon_ =
        AddChild(engine::MakeRef<BattleSkillIcon>(SvPathGetter::Get()->GetSkillFileName(trait.id)));
    icon_->SetScale(kBattleIconScale);
  }
  icon_->SetTurnCount(trait.turn);
  Fit();
}

void BattleSkillIconManager::ChangeIcons(const std::vector<BattleTraitInfo>& traits) {
  if (traits.empty()) return ClearIcons();
  ChangeIcon(traits.back());
}

void BattleSkillIconManager::ChangeTurnOfFirstIcon(int turns) {
  if (icon_) icon_->SetTurnCount(turns);
}

void BattleSkillIconManager::EraseIcon(std::string_view trait_id) {
  if (trait_id == trait_id_) ClearIcons();
}

void BattleSkillIconManager::Clear(std::string_view kept_trait_id) {
  if (kept_trait_id != trait_id_) ClearIcons();
}

void BattleSkillIconManager::Fit() {
  // Worked out on each report, as the area follows the parent. An area of 200 by 300 gives (120,
  // 54).
  const auto [width, height] = GetIconArea(*this);
  icon_->SetPosition(0.9f * width - 60, 0.18f * height);
}
