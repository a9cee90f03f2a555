/*
 * Computes rest poses from slot, card width and window size alone, without touching any object.
 * Both parties treat slots 0 and 1 as the front row, and x is measured from the middle of the
 * window.
 */
#include "Battle/Objects/BattleFormation.h"

#include <cmath>
#include <iterator>

namespace {

constexpr int kFrontRowSlots = 2;

constexpr float kFriendlyScale = 0.65f;
constexpr float kFriendlyGap = 30;
constexpr float kFrontRowRise = 150;
constexpr float kFrontRowDepth = -321.86188f;
constexpr float kRowBend = 1.0f / 1100;
constexpr float kTurnAtScreenEdge = 50;  // Degrees.
constexpr float kDegreesPerRadian = 57.32484f;
// The eye looks up at the friendly cards from 65 degrees below.
constexpr float kEyeReach = 0.42313948f;
// The squares of reach and drop add up to about 1, so the eye vector keeps unit length at any
// turn.
constexpr float kEyeDrop = -0.90606457f;

constexpr float kEnemyScale = 0.4f;
constexpr float kEnemyGap = 5;
constexpr float kEnemyFrontRowDrop = 50;
constexpr engine::Vec3 kEnemyEye{0.00079324725f, 0.087111674f, 0.99619824f};
// Slots 0 and 1 land one step left and right of the middle, slots 2, 3 and 4 at -2, 0 and 2 steps,
// and slot 5 at 3.
constexpr int kEnemyColumns[] = {1, 3, 0, 2, 4, 5};  // By slot.
constexpr int kMiddleColumn = 2;

}  // namespace

InitData GetFriendlyPose(int slot, float card_width, engine::Size window) {
  const bool front = slot < kFrontRowSlots;
  const float step = kFriendlyScale * card_width + kFriendlyGap;
  // With a card width of 200 the step is 160: slots 0 and 1 stand at -80 and 80, slots 2, 3 and 4
  // at -160, 0 and 160.
  const float from_middle = step * (static_cast<float>(slot) - (front ? 0.5f : kFrontRowSlots + 1));
  const float row_y = 1.09f * window.height / 5 + (front ? kFrontRowRise : 0);
  const float turn =
      (90 - kTurnAtScreenEdge * from_middle / (window.width / 2)) / kDegreesPerRadian;

  InitData pose;
  // The square lifts the outer cards on both sides alike: 160 from the middle adds about 23, and
  // 80 adds about 6.
  pose.position = {window.width / 2 + from_middle, row_y + from_middle * from_middle * kRowBend};
  pose.scale = kFriendlyScale;
  pose.camera_eye = {kEyeReach * std::cos(turn), kEyeDrop, kEyeReach * std::sin(turn)};
  pose.vertex_z = front ? kFrontRowDepth : 0;
  pose.z_order = front ? 3 : 2;
  return pose;
}

InitData GetEnemyPose(int slot, bool world_boss, float card_width, engine::Size window) {
  InitData pose;
  pose.camera_eye = kEnemyEye;
  if (world_boss) {
    pose.position = window.Center();
    return pose;
  }
  // A slot outside the table takes column 0 and stays out of the front row.
  const int column = slot >= 0 && slot < std::ssize(kEnemyColumns) ? kEnemyColumns[slot] : 0;
  const bool front = slot >= 0 && slot < kFrontRowSlots;
  const float step = kEnemyScale * card_width + kEnemyGap;
  pose.position = {window.width / 2 + step * static_cast<float>(column - kMiddleColumn),
                   4.1f * window.height / 5 - (front ? kEnemyFrontRowDrop : 0)};
  pose.scale = kEnemyScale;
  return pose;
}
