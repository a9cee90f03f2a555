// Shows a percentage of a sprite's picture, cut off rather than squeezed.
// It has the sprite's size and is anchored at its centre; its colour and opacity are the sprite's.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class Action;

class ProgressBar : public Node {
 public:
  // The way the bar grows.
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  // Starts at 0 percent. A null sprite makes an empty bar.
  explicit ProgressBar(RefPtr<Sprite> sprite, Direction direction = Direction::LeftToRight);

  Sprite* GetSprite() const { return sprite_.get(); }
  void SetSprite(RefPtr<Sprite> sprite);
  void SetDirection(Direction direction) { direction_ = direction; }
  float GetPercentage() const { return percentage_; }
  // Held to 0..100.
  void SetPercentage(float percentage);

  void SetOpacity(std::uint8_t opacity) override;
  void SetColor(Color color) override;

 protected:
  void Draw(Renderer& renderer) override;

 private:
  RefPtr<Sprite> sprite_;
  Direction direction_;
  float percentage_ = 0;
};

// Moves a progress bar to a percentage; on any other node it only takes its time.
Action ProgressTo(float seconds, float percentage);

}  // namespace engine
