// Lets an idle combat object bob gently up and down,
// each at a phase of its own.
#pragma once

#include "engine/scene/Node.h"

class MovementController {
 public:
  explicit MovementController(engine::Node& owner) : owner_(owner) {}

  void Fly();
  // The owner stays where the bobbing left it.
  void Stop() { flying_ = false; }
  void Update(float dt);

 private:
  float _WaveAt(float time) const;

  engine::Node& owner_;
  bool flying_ = false;
  float elapsed_ = 0;
  int phase_percent_ = 0;
};
