/*
 * Each factory goes through CreateWithView, where the type of the last argument picks the SetView
 * overload, and that overload makes at most one of the two views. _ProcView then polls the view
 * that exists; a scene left with neither finishes on its first poll.
 */
#include "scenes/HeroCardScene.h"

#include "messages/Records.h"

GameScene::ScenePtr HeroCardScene::scene(E_HEROCARD_VIEW kind,
                                         const std::vector<MsgPickResult>& results) {
  return CreateWithView<HeroCardScene>(scene_tags::kHeroCard, kind, results);
}

GameScene::ScenePtr HeroCardScene::scene(E_HEROCARD_VIEW kind, const MsgPickResult& result) {
  return CreateWithView<HeroCardScene>(scene_tags::kHeroCard, kind, result);
}

GameScene::ScenePtr HeroCardScene::scene(E_HEROCARD_VIEW kind, const HeroModel& grown_hero) {
  return CreateWithView<HeroCardScene>(scene_tags::kHeroCard, kind, grown_hero);
}

void HeroCardScene::SetView(E_HEROCARD_VIEW kind, const std::vector<MsgPickResult>& results) {
  if (kind != HEROCARD_GROWUP) draw_view_ = std::make_unique<HeroGetView>(kind, results, this, 0);
}

void HeroCardScene::SetView(E_HEROCARD_VIEW kind, const MsgPickResult& result) {
  // Only these two kinds suit a single result. The vector overload alone would not do as the
  // check, since it refuses nothing but HEROCARD_GROWUP.
  if (kind == HEROCARD_PICK || kind == HEROCARD_GAIN) SetView(kind, std::vector{result});
}

void HeroCardScene::SetView(E_HEROCARD_VIEW kind, const HeroModel& grown_hero) {
  if (kind != HEROCARD_GROWUP) return;
  growth_view_ = std::make_unique<HeroGrowUpView>(E_GROW_UP_STYLE::Scene, this, grown_hero, 0);
}

bool HeroCardScene::_ProcView() {
  if (draw_view_) return draw_view_->ProcLogic();
  return !growth_view_ || growth_view_->ProcLogic();
}
