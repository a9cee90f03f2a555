// A screen's main layer, as the features on it see it.
// `Game().views.scene_layer` is one of these whenever a game scene runs.
#pragma once

#include "engine/scene/Layer.h"

class SceneLayer : public engine::Layer {
 public:
  // The scene's own step number. The tutorial reads the city's: 0 overview, 1 building menu,
  // 2 building window.
  virtual int GetMode() const { return 0; }
  // Starts the scene's music, again after a window has played its own.
  virtual void PlayBGM() {}
  virtual void ResetUI() {}
};
