/*
 * Queues the result phase on entry, then steps the report player each update and completes when
 * the player has, or at once if no combat objects exist.
 */
#include "Battle/Sequence/BattleCombatLayer.h"

#include "Battle/BattleCombatPlayer.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "Battle/Sequence/BattleResultLayer.h"

void BattleCombatLayer::Enter() { holder().Queue<BattleResultLayer>(); }

void BattleCombatLayer::Update(float dt) {
  SequenceLayerBase::Update(dt);
  if (BattleCombatCardManager::Get()->IsEmpty()) return OnComplete();
  BattleCombatPlayer& player = *BattleCombatPlayer::Get();
  player.Update(dt);
  if (player.IsComplete()) OnComplete();
}
