/*
 * Returns an UnbuiltScene with the plain tag, so no survey appears and the city follows.
 */
#include "scenes/SurveyScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr SurveyScene::scene() {
  return Create<UnbuiltScene>(scene_tags::kPlain, "SurveyScene");
}
