/*
 * Shows a status picture at the common icon scale, and can let it drop into place.
 */
#include "Battle/Icons/BattleStatusEffectIcon.h"

#include "Battle/BattleArt.h"
#include "Battle/Icons/IconLayout.h"
#include "Fx/NodeTree.h"
#include "Fx/SvFileCreator.h"
#include "engine/actions/Actions.h"

BattleStatusEffectIcon::BattleStatusEffectIcon(std::string_view picture) {
  AddChild(SvFileCreator::CreateFx(picture));
  SetScale(kBattleIconScale);
}

void BattleStatusEffectIcon::SetTurnCount(int turns) {
  number_ = turns > 0 ? AddTurnCount(*this, turns) : nullptr;
}

void BattleStatusEffectIcon::Appear() {
  // Both actions start from here: a second of bouncing from 10 down to 0.7, with the fade done by
  // half time.
  SetOpacityRecursive(this, 0);
  SetScale(10);
  Run(EaseBounceOut(engine::ScaleTo(1, kBattleIconScale)));
  RunOnTree(*this, engine::FadeIn(0.5f));
}
