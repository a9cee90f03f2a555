// The world map with its lands, areas and fields,
// under the main menu bar.
#pragma once

#include <memory>

#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"
#include "scenes/GameScene.h"

class MenuBar;
class WorldMapLand;

class WorldMapScene : public GameScene {
 public:
  static ScenePtr scene();

  WorldMapScene();
  ~WorldMapScene() override;

  int GetMode() const override { return static_cast<int>(mode_); }
  void PlayBGM() override;

 private:
  enum class Mode { AwaitingLands = 0, Running = 1, Left = 10 };

  void Init() override;
  int gameLogic(float dt) override;

  void OnSuccess_LandInfo(const MsgLandIndexResponse& reply);
  void OnRefused_LandInfo();
  void _AllowScrolling(bool allowed);

  RequestLife life_;
  Mode mode_ = Mode::AwaitingLands;
  bool scrolling_allowed_ = true;
  std::unique_ptr<WorldMapLand> land_;
  std::unique_ptr<MenuBar> bar_;
};
