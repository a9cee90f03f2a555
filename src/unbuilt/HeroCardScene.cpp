/*
 * Both overloads drop their argument and return the same UnbuiltScene under the hero card tag, so
 * the caller's choice of overload makes no difference.
 */
#include "scenes/HeroCardScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr HeroCardScene::scene(E_HEROCARD_VIEW, const std::vector<MsgPickResult>&) {
  return Create<UnbuiltScene>(scene_tags::kHeroCard, "HeroCardScene");
}

GameScene::ScenePtr HeroCardScene::scene(const HeroModel&) {
  return Create<UnbuiltScene>(scene_tags::kHeroCard, "HeroCardScene");
}
