// The world map with its lands, areas and fields,
// under the main menu bar.
#pragma once

#include <memory>

#include "scenes/LandScene.h"

class WorldMapLand;

class WorldMapScene : public LandScene {
 public:
  static ScenePtr scene();

  WorldMapScene();
  ~WorldMapScene() override;

 private:
  void _CreateView() override;
  void _ShowLands() override;
  int _ProcView() override;
  bool _SetScrollEnabled(bool enabled) override;

  std::unique_ptr<WorldMapLand> land_;
};
