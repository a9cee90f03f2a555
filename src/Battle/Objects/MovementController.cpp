#include "Battle/Objects/MovementController.h"

#include <cmath>
#include <numbers>

#include "Battle/BattleRandom.h"

namespace {
constexpr int kPhases = 5;
constexpr float kDegreesPerSecond = 180;
constexpr float kAmplitude = 2;
}  // namespace

void MovementController::Fly() {
  phase_percent_ = BattleRandom(kPhases) * (100 / kPhases) + 1;
  flying_ = true;
}

void MovementController::Update(float dt) {
  const float before = elapsed_;
  // Kept within one wave, so that no frame, however long, overflows the whole degrees.
  elapsed_ = std::fmod(elapsed_ + dt, 360 / kDegreesPerSecond);
  if (!flying_) return;
  // As a difference, so that it adds to whatever else moves the owner.
  owner_.SetPositionY(owner_.GetPosition().y + (_WaveAt(before) - _WaveAt(elapsed_)) * kAmplitude);
}

float MovementController::_WaveAt(float time) const {
  const int degrees = phase_percent_ * 360 / 100 + static_cast<int>(kDegreesPerSecond * time) % 360;
  return std::sin(static_cast<float>(degrees) * std::numbers::pi_v<float> / 180);
}
