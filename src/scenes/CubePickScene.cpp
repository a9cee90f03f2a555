/*
 * Hands the rewards and the cube's kind to a CubePickView, which the scene owns and _ProcView
 * polls.
 */
#include "scenes/CubePickScene.h"

GameScene::ScenePtr CubePickScene::scene(const std::vector<MsgReward>& rewards,
                                         const std::string& kind) {
  return CreateWithView<CubePickScene>(scene_tags::kPickResult, rewards, kind);
}

void CubePickScene::SetView(const std::vector<MsgReward>& rewards, const std::string& kind) {
  view_ = std::make_unique<CubePickView>(this, rewards, kind);
}
