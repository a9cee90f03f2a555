#include "Battle/Icons/BattleSkillIconManager.h"

#include "Battle/Icons/IconLayout.h"
#include "Common/Models/BattleRecords.h"
#include "Common/Settings/SvPathGetter.h"

void BattleSkillIconManager::ChangeIcon(const BattleTraitInfo& trait) {
  if (!icon_ || trait.id != trait_id_) {
    trait_id_ = trait.id;
    icon_ =
        AddChild(engine::MakeRef<BattleSkillIcon>(SvPathGetter::Get()->GetSkillFileName(trait.id)));
    icon_->SetScale(kBattleIconScale);
  }
  icon_->SetTurnCount(trait.turn);
  Fit();
}

void BattleSkillIconManager::ChangeTurnOfFirstIcon(int turns) {
  if (icon_) icon_->SetTurnCount(turns);
}

void BattleSkillIconManager::Fit() {
  const auto [width, height] = GetIconArea(*this);
  icon_->SetPosition(0.9f * width - 60, 0.18f * height);
}
