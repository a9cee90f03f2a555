// A layer filled with its colour at its opacity: dimmers, flashes, backdrops.
// It covers the canvas unless it is given a size.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color color = kBlack, std::uint8_t opacity = 255);
  ColorLayer(Color color, std::uint8_t opacity, Size size);

  void SetBlend(Blend blend) { blend_ = blend; }

 protected:
  void Draw(Renderer& renderer) override;

 private:
  Blend blend_;
};

}  // namespace engine
