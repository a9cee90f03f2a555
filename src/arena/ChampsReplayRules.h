// How far the replay of an arena match shows each side's picks: the highest place number shown,
// -1 for none. The attacker picks one, then the sides take two at a time, and the defender ends
// with one.
#pragma once

struct ReplaySteps {
  static constexpr int kLast = 4;

  int attacker = -1;
  int defender = -1;

  bool AtStart() const { return attacker == -1 && defender == -1; }
  bool AtEnd() const { return attacker == kLast && defender == kLast; }
  // Each does nothing at its end of the walk.
  void StepForward();
  void StepBackward();
};
