#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Pins a curve's ends, which its formula may miss by a little.
float Pinned(float t, float value) { return t <= 0 ? 0 : t >= 1 ? 1 : value; }

// Runs an ease-in curve over the first half, and its mirror image over the second.
template <class Curve>
float Symmetric(float t, Curve in) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float In(float t, float rate) { return Pinned(t, std::pow(t, rate)); }
float Out(float t, float rate) { return 1 - In(1 - t, rate); }
float InOut(float t, float rate) {
  return Symmetric(t, [rate](float half) { return In(half, rate); });
}

float SineIn(float t) { return Pinned(t, 1 - std::cos(t * kPi / 2)); }
float SineOut(float t) { return 1 - SineIn(1 - t); }
float SineInOut(float t) { return Symmetric(t, SineIn); }

float ExponentialIn(float t) { return Pinned(t, std::exp2(10 * (t - 1))); }
float ExponentialOut(float t) { return 1 - ExponentialIn(1 - t); }
float ExponentialInOut(float t) { return Symmetric(t, ExponentialIn); }

float BackIn(float t) {
  constexpr float kPull = 1.70158f;  // Dips by a tenth.
  return Pinned(t, t * t * ((kPull + 1) * t - kPull));
}
float BackOut(float t) { return 1 - BackIn(1 - t); }

float BounceOut(float t) {
  // A fall that takes one unit of time, then three bounces, each half as long as the one before.
  const float time = t * 2.75f;
  float peak = 0;
  float half_span = 1;
  while (time > peak + half_span && half_span > 0.125f) {
    peak += 1.5f * half_span;
    half_span /= 2;
  }
  return Pinned(t, 1 - half_span * half_span + (time - peak) * (time - peak));
}

float ElasticOut(float t, float period) {
  return Pinned(t, 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period));
}

}  // namespace engine::easing
