// One strip of a hit point bar, filling from the left and placed by its bottom-left corner.
// It can jump to a percentage, or wait a moment and then slide there.
#pragma once

#include "engine/scene/ProgressBar.h"

class ProgressBar : public engine::ProgressBar {
 public:
  enum class Motion { Jump, Slide };

  // Starts empty, and about to slide to full.
  explicit ProgressBar(engine::RefPtr<engine::Sprite> sprite);

  // Either motion shows from the next Update on.
  void SetPercentage(float target, Motion motion);
  void Update(float dt);

  // Stretches the strip to that size.
  void Fit(engine::Size size);
  // Lets the strip begin at a fraction of its own full width.
  void SetPos(float fraction);

 private:
  float start_ = 0;
  float current_ = 0;
  float target_ = 0;
  float delay_ = 0;
  float progress_ = 0;
};
