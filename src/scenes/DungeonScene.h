// The dungeons and their floors, under the main menu bar.
// It is left for the world map.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "scenes/LandScene.h"

class AniFileData;
class DungeonArea;

class DungeonScene : public LandScene {
 public:
  static ScenePtr scene();

  DungeonScene();
  ~DungeonScene() override;

 private:
  void _CreateView() override;
  int _ProcView() override;
  void _Leave() override;
  bool _SetScrollEnabled(bool enabled) override;

  engine::RefPtr<AniFileData> world_file_;
  std::unique_ptr<DungeonArea> area_;
};
