// A screen's main layer, as the features on it see it.
// `Game().views.scene_layer` is one of these whenever a game scene runs.
#pragma once

#include <optional>

#include "engine/scene/Layer.h"

enum class CitySlot;

class SceneLayer : public engine::Layer {
 public:
  // The scene's own step number. The tutorial reads the city's: 0 overview, 1 building menu,
  // 2 building window.
  virtual int GetMode() const { return 0; }
  // For the tutorial too: whether the city's open window is that tab of that site's menu, and the
  // turn counter of the battle that is playing.
  virtual bool IsBuildingTabOpen(CitySlot /*slot*/, int /*tab_index*/) const { return false; }
  virtual std::optional<int> GetRemainingTurns() const { return std::nullopt; }
  // Starts the scene's music, again after a window has played its own.
  virtual void PlayBGM() {}
  virtual void ResetUI() {}
};
