// The picture of the battlefield, stretched over the screen.
// BattleBackgroundManager chooses which.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

class BattleBackground : public engine::Layer {
 public:
  explicit BattleBackground(std::string_view image);
};
