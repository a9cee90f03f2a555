/*
 * Builds a closed zigzag path around a rest position and reads positions off it by elapsed time.
 * SetData stores the shape and resets all other state, the clock and the flags included, so it has
 * to come before Start. Start picks new jolts and turns them into timed segments, Update advances
 * the clock, and GetPos interpolates.
 */
#include "Common/Util/Shaker2d.h"

#include <cmath>
#include <numbers>
#include <random>

namespace {

// Each jolt goes roughly opposite to the one before.
constexpr int kMinTurnDegrees = 145;
constexpr int kMaxTurnDegrees = 214;

}  // namespace

void Shaker2d::SetData(float duration, int jolt_count, float amplitude, float rest_x,
                       float rest_y) {
  *this = {};
  duration_ = duration;
  jolt_count_ = jolt_count;
  amplitude_ = amplitude;
  rest_ = {rest_x, rest_y};
}

void Shaker2d::Start() {
  running_ = true;
  segments_.clear();
  // Without segments GetPos gives the rest position and ends the shake at once. Past this line
  // total_length cannot be zero.
  if (duration_ <= 0 || amplitude_ <= 0 || jolt_count_ <= 0) return;

  std::vector<Point> points = _PickJolts();
  // A last point at the origin closes the path, so n jolts give n + 1 segments.
  points.emplace_back();

  Point from;
  float total_length = 0;
  for (const Point& to : points) {
    const Point difference{to.x - from.x, to.y - from.y};
    const float length = std::hypot(difference.x, difference.y);
    segments_.push_back({.start = from, .difference = difference, .length = length});
    total_length += length;
    from = to;
  }
  // One jolt with a duration of 1 gives two equal segments of 0.5 each.
  for (Segment& segment : segments_) segment.duration = duration_ * segment.length / total_length;
}

void Shaker2d::Update(float dt) {
  if (running_) clock_ += dt;
}

Shaker2d::Point Shaker2d::GetPos() {
  // The segments' durations add up to the total only within rounding.
  if (!ended_ && clock_ < duration_) {
    float time = clock_;
    for (const Segment& segment : segments_) {
      if (time < segment.duration) {
        const float progress = time / segment.duration;
        return {rest_.x + segment.start.x + segment.difference.x * progress,
                rest_.y + segment.start.y + segment.difference.y * progress};
      }
      // What is left counts from the start of the next segment.
      time -= segment.duration;
    }
  }
  ended_ = true;
  return rest_;
}

std::vector<Shaker2d::Point> Shaker2d::_PickJolts() const {
  std::minstd_rand random(std::random_device{}());
  int degrees = std::uniform_int_distribution(0, 359)(random);
  std::vector<Point> jolts;
  for (int i = 0; i < jolt_count_; ++i) {
    degrees += std::uniform_int_distribution(kMinTurnDegrees, kMaxTurnDegrees)(random);
    degrees %= 360;
    const float radians = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
    jolts.push_back({std::cos(radians) * amplitude_, std::sin(radians) * amplitude_});
  }
  return jolts;
}
