// Plays at random: taps, drags, keys, text, backgrounding, clock jumps and a moody server. Of what
// it sees, the map's objects among it, it mostly presses what promises most in the window in front:
// what opened a window new to it, and what it has pressed least. It notes the classes of the
// windows that it opens. The same seed makes the same moves.
#pragma once

#include <map>
#include <random>
#include <set>
#include <string>
#include <typeindex>

#include "support/Phone.h"
#include "support/Player.h"

class Monkey {
 public:
  Monkey(support::Phone& phone, support::Player& player, unsigned seed);

  // One input and the frames after it. A game that has ended is launched again first.
  void Move();
  // Withdraws the faults that it has laid.
  void LeaveTheServerAlone();

  // The classes of the windows, popups and views that it has seen open, and of the scenes.
  std::set<std::string> opened() const;

 private:
  using Point = support::Player::Point;
  using Seen = support::Seen;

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
  void TakeCensus();

  void Tap(Point point);
  void Send(engine::InputEvent event) { phone_.Send(std::move(event)); }
  Point AnyPoint();
  Point PointOnSomething();
  std::vector<Seen> LookAround() const;
  // Of `things`, those that promise most: what it has pressed least, and of that what opened most
  // windows new to it.
  std::vector<Seen> MostPromising(const std::vector<Seen>& things) const;
  int PromiseOf(const Seen& thing) const;
  // A button is the same wherever its window stands and whatever figures it shows.
  std::string IdentityOf(const Seen& thing) const;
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
  std::string frontmost_;  // The class of the window that the last look found in front.
  std::map<std::string, int> presses_;
  // Of each thing, how many classes first opened after it was pressed.
  std::map<std::string, int> finds_;
  std::string last_pressed_;
  std::set<std::type_index> opened_;
};
