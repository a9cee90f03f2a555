// The new world's tile map with its castles and marches,
// under the main menu bar.
#pragma once

#include <memory>
#include <string>

#include "Common/Navigation/SceneData.h"
#include "scenes/GameScene.h"

class MenuBar;
class NewWorldTileLayer;

class NewWorldScene : public GameScene {
 public:
  static ScenePtr scene(const NewWorldMapSceneData& data);

  explicit NewWorldScene(std::string target_lord_id);
  ~NewWorldScene() override;

  void PlayBGM() override;

 private:
  void Init() override;
  // The tile layer, which looks the lord up when there is one.
  void CreateView(const std::string& target_lord_id);
  int gameLogic(float dt) override;

  std::string target_lord_id_;
  std::unique_ptr<MenuBar> bar_;
  std::unique_ptr<NewWorldTileLayer> tiles_;
};
