// The motion of one reel of a slot machine: fifteen symbols in a closed band that runs down, and
// slows down evenly to stop with the chosen symbol in the middle. Plain numbers, y up.
#pragma once

#include <array>

struct ReelBand {
  static constexpr int kSlots = 15;
  static constexpr float kSymbol = 108;
  static constexpr float kSpeed = 2000;  // Points a second.
  // Three full turns, and the way to the chosen symbol.
  static constexpr int kTurnsToStop = 3 * kSlots;

  // Places every symbol 108 apart around the anchor, and moves the anchor to the symbol nearest
  // the middle.
  void Layout();
  void Move(float down);
  // One frame. True on the frame on which the reel comes to rest.
  bool Update(float dt);
  // Heads for the symbol at `chosen`, unless it is already on its way.
  void GotoChoice(int chosen);
  void Restart();

  std::array<float, kSlots> y{};
  int anchor = 0;
  float total = 0;
  bool running = true;
  bool active = false;
  bool stopped = false;
  bool stopping = false;
  float speed = kSpeed;
  float remaining = 0;
};

// `value` mod `divisor`, never negative.
constexpr int WrapIndex(int value, int divisor) { return ((value % divisor) + divisor) % divisor; }
