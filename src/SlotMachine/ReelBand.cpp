/*
 * Moves the band by shifting the anchor symbol and rebuilding the others around it, so that
 * rounding errors do not build up between the symbols. The reel runs at full speed until
 * GotoChoice fixes the distance left, which Update then uses up frame by frame.
 */
#include "SlotMachine/ReelBand.h"

#include <algorithm>
#include <cmath>

void ReelBand::Layout() {
  const float anchor_y = y[anchor];
  // An anchor at -250 is two whole symbols past the middle: the anchor index moves on by 2, and
  // the new anchor stands at -250 + 216 = -34.
  const int passed = static_cast<int>(anchor_y / -kSymbol);
  anchor = WrapIndex(anchor + passed % kSlots, kSlots);
  const float rest = anchor_y - std::trunc(anchor_y / kSymbol) * kSymbol;
  y[anchor] = rest;
  for (int i = 1; i <= kSlots / 2; ++i) {
    y[WrapIndex(anchor + i, kSlots)] = rest + kSymbol * static_cast<float>(i);
    y[WrapIndex(anchor - i, kSlots)] = rest - kSymbol * static_cast<float>(i);
  }
}

void ReelBand::Move(float down) {
  for (float& each : y) each -= down;
  total += down;
  Layout();
}

bool ReelBand::Update(float dt) {
  if (!running || !active) return false;
  if (!stopping) {
    Move(kSpeed * dt);
    return false;
  }
  if (remaining <= 0) {
    running = false;
    stopped = true;
    return true;
  }
  // An even slowing down that ends at the goal; a frame too long to slow down in arrives.
  float step = std::min(remaining, speed * dt);
  // Slowing by speed * speed / (2 * remaining) brings the speed to zero just at the goal. At a
  // speed of 2000 with 5000 points left that is 400 a second, so a frame of 0.02 seconds takes off
  // 8.
  speed -= speed * speed * dt / (2 * remaining);
  if (speed <= 0) step = remaining;
  remaining -= step;
  Move(step);
  return false;
}

void ReelBand::GotoChoice(int chosen) {
  if (stopping) return;
  stopping = true;
  stopped = false;
  speed = kSpeed;
  // With anchor 3 standing at 20 and symbol 5 chosen, the way is (2 + 45) * 108 + 20 = 5096. The
  // three turns keep it positive when the chosen index is lower than the anchor's.
  remaining = static_cast<float>(chosen - anchor + kTurnsToStop) * kSymbol + y[anchor];
}

void ReelBand::Restart() {
  running = true;
  // The reel stands still until active is set from outside. The places and the anchor are kept, so
  // it starts from the symbols it shows.
  active = false;
  stopped = false;
  stopping = false;
  speed = kSpeed;
}
