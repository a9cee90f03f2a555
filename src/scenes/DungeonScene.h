// The dungeons and their floors, under the main menu bar.
// It is left for the world map.
#pragma once

#include <memory>

#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"
#include "engine/core/Ref.h"
#include "scenes/GameScene.h"

class AniFileData;
class DungeonArea;
class MenuBar;

class DungeonScene : public GameScene {
 public:
  static ScenePtr scene();

  DungeonScene();
  ~DungeonScene() override;

  int GetMode() const override { return static_cast<int>(mode_); }
  void PlayBGM() override;

  // Leaves for the world map, whatever came before.
  void CloseScene();

 private:
  enum class Mode { AwaitingLands = 0, Running = 1, Closing = 10 };

  void Init() override;
  void InitView() {}
  int gameLogic(float dt) override;

  void OnSuccess_LandInfo(const MsgLandIndexResponse& reply);
  void OnRefused_LandInfo();
  void _AllowScrolling(bool allowed);

  RequestLife life_;
  Mode mode_ = Mode::AwaitingLands;
  bool scrolling_allowed_ = true;
  engine::RefPtr<AniFileData> world_file_;
  std::unique_ptr<DungeonArea> area_;
  std::unique_ptr<MenuBar> bar_;
};
