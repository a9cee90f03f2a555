/*
 * Turns the current battle report into combat objects and registers each with the card manager
 * under the id that later lookups use. The constructor does all the work: it makes itself the
 * manager's card layer, adds the attacking heroes as friends and the defending ones as enemies,
 * then the wall if the report has one. ArrangeCard_Out comes last, when the whole cast is
 * registered.
 */
#include "Battle/Sequence/BattleCardLayer.h"

#include <algorithm>

#include "Battle/Bars/BattleHpBarManager.h"
#include "Battle/Icons/BattleSkillIconManager.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "Battle/Objects/BattleCombatWall.h"
#include "Battle/Objects/BattleCombatWorldBoss.h"
#include "Battle/Result/BattleReportQueries.h"
#include "Common/Models/BattleRecords.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/SvPathGetter.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr int kLayerZ = 4;
constexpr int kObjectZ = 1;

BattleCombatCardData CardDataOf(const MsgBattleHeroInfo& info, CARD_TEAM::Enum team) {
  const MsgHero& hero = info.hero_before;
  // Only an enemy can be a world boss; the same card id on the friendly side gives an ordinary
  // card. The maximum is raised to the current hit points when these are higher: 1200 of 1000
  // becomes 1200 of 1200, so the ratio never passes one.
  return {.is_world_boss = team == CARD_TEAM::Enemy &&
                           SvPathGetter::Get()->IsCardFileName_Battle_WorldBoss(hero.card_id),
          .is_boss = true,
          .team = team,
          .slot = info.slot_id,
          .name = hero.name,
          .nick = hero.nick,
          .card_id = hero.card_id,
          .hero_id = hero.id,
          .hp = hero.hp_64,
          .hp_max = std::max(hero.hp_64, hero.hp_max_64),
          .unit_id = hero.unit_id,
          .level = hero.level,
          .level_max = hero.level_max,
          .stars = GetHeroGradeNo(hero.grade) + 1,
          .power = hero.pow,
          .mark_p = hero.has_P,
          .mark_i = hero.has_I,
          .mark_l = hero.has_L,
          .grade = hero.grade};
}

engine::RefPtr<BattleCombatCard> CreateCard(BattleCombatCardData data) {
  if (data.is_world_boss) return BattleCombatWorldBoss::Create(std::move(data));
  return BattleCombatCard::Create(std::move(data));
}

// A skill or a duel shows it in the middle of the fight, where decoding it would cost a frame.
void PreloadPortrait(std::string_view card_id) {
  const SvPathGetter& paths = *SvPathGetter::Get();
  const std::string path = paths.GetFullPath(paths.GetCardFileName_Mid(card_id));
  if (!path.empty()) engine::Director::Get().GetTextureCache().LoadInBackground(path);
}

}  // namespace

BattleCardLayer* BattleCardLayer::createNAddChild(engine::Node* main_layer) {
  // MakeRef runs the constructor, so the cards are already registered when the hit point bars are
  // made.
  BattleCardLayer* layer = main_layer->AddChild(engine::MakeRef<BattleCardLayer>(), kLayerZ);
  BattleHpBarManager::Get()->CreateBattleHpBar(main_layer);
  return layer;
}

BattleCardLayer::BattleCardLayer() {
  BattleCombatCardManager& cards = *BattleCombatCardManager::Get();
  cards.SetCardLayer(this);
  const BattleData& battle = CurrentBattle();
  for (const auto& info : battle.attack.hero_infos) _AddHero(info, CARD_TEAM::Friendly);
  for (const auto& info : battle.defense.hero_infos) _AddHero(info, CARD_TEAM::Enemy);
  if (!battle.wall.id.empty()) _AddWall(battle.wall);
  cards.ArrangeCard_Out();
}

void BattleCardLayer::_AddHero(const MsgBattleHeroInfo& info, CARD_TEAM::Enum team) {
  BattleCombatCard* card = AddChild(CreateCard(CardDataOf(info, team)), kObjectZ);
  PreloadPortrait(info.hero_before.card_id);
  for (const MsgTrait& trait : info.hero_before.traits) {
    // Blank traits are dropped for friends but kept for enemies, so an enemy's skill list can hold
    // nameless entries that its readers have to skip.
    if (trait.id.empty() && team == CARD_TEAM::Friendly) continue;
    card->AddSkill({trait.id, trait.name, trait.desc, trait.level});
  }
  // Not every card need have skill icons, hence the null test.
  if (!info.trait_info.id.empty() && card->skill_icons()) {
    card->skill_icons()->ChangeIcon({info.trait_info.id, info.trait_info.turn});
  }
  BattleCombatCardManager::Get()->AddCard(info.hero_before.id, card);
}

void BattleCardLayer::_AddWall(const MsgBattleWallInfo& wall) {
  // The wall starts full: its current hit points are taken from the maximum.
  const BattleCombatWallData data{
      .id = wall.id, .level = wall.level, .hp_max = wall.hp_max, .hp = wall.hp_max};
  BattleCombatCardManager::Get()->AddCard(wall.id,
                                          AddChild(BattleCombatWall::Create(data), kObjectZ));
}
