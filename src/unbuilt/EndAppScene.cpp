/*
 * Tells the director to end as soon as the scene is asked for, before creating it.
 */
#include "scenes/EndAppScene.h"

#include "engine/core/Director.h"
#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr EndAppScene::scene() {
  engine::Director::Get().End();
  return Create<UnbuiltScene>(scene_tags::kPlain, "EndAppScene", SCENE_NONE);
}
