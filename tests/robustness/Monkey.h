// Plays at random: taps, drags, keys, text, backgrounding, clock jumps and a moody server.
// The same seed makes the same moves.
#pragma once

#include <random>

#include "support/Phone.h"
#include "support/Player.h"

class Monkey {
 public:
  Monkey(support::Phone& phone, support::Player& player, unsigned seed)
      : phone_(phone), player_(player), random_(seed) {}

  // One input and the frames after it. A game that has ended is launched again first.
  void Move();
  // Withdraws the faults that it has laid.
  void LeaveTheServerAlone();

 private:
  using Point = support::Player::Point;

  void TapSomething();
  void TapAnywhere();
  void TapTwice();
  void Drag();
  void TouchWithTwoFingers();
  void PressBack();
  void Type();
  void SwitchApps();
  void JumpInTime();
  void UpsetTheServer();
  void Draw();

  void Tap(Point point);
  void Send(engine::InputEvent event) { phone_.Send(std::move(event)); }
  Point AnyPoint();
  Point PointOnSomething();
  // Not a distribution of the standard library, whose numbers differ from one library to another.
  int Below(size_t count) { return static_cast<int>(random_() % count); }
  bool OneIn(int count) { return Below(count) == 0; }
  template <class Choices>
  const auto& OneOf(const Choices& choices) {
    return choices[Below(std::size(choices))];
  }

  support::Phone& phone_;
  support::Player& player_;
  std::mt19937 random_;
  std::vector<support::Seen> last_look_;
};
