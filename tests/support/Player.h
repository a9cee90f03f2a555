// Plays the game as a person does: looks at the screen, touches it, types and waits. Places are
// design points from the canvas's top-left corner, y down.
//
// A `name` is anything that Look() reports: a text or caption (whole, or else a part of it), a
// frame
// ("Window_Common:12:2") or a picture ("Item/GOLD.png"). Of several, the frontmost is meant.
// When a wait runs out, the test ends there, with a screenshot and a list of what was to be seen.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/InputEvent.h"
#include "support/Sight.h"

namespace support {

class Phone;
class Player;

// What Find() saw. Reading one that is empty ends the test as a wait that runs out does, with a
// screenshot and what was to be seen, rather than aborting every test still to run.
class Sighting : public std::optional<Seen> {
 public:
  Sighting(std::optional<Seen> seen, const Player& player, std::string_view name)
      : std::optional<Seen>(std::move(seen)), player_(&player), name_(name) {}

  const Seen& value() const;
  const Seen& operator*() const { return value(); }
  const Seen* operator->() const { return &value(); }

 private:
  const Player* player_;
  std::string name_;
};

class Player {
 public:
  using Point = engine::Vec2;
  static constexpr int kPatience = 600;  // Frames.

  explicit Player(Phone& phone) : phone_(phone) {}

  // ---- Looking ----

  bool Sees(std::string_view name) const { return Find(name).has_value(); }
  bool SeesExactly(std::string_view name) const { return !FindAll(name).empty(); }
  Sighting Find(std::string_view name) const;
  // Whole matches only, back to front.
  std::vector<Seen> FindAll(std::string_view name) const;
  // Whether `text` (whole) stands level with `row`, within `reach` points above or below its
  // middle: a figure on the row of a list that names its lord or legion.
  bool SeesOnRowOf(std::string_view text, std::string_view row, float reach = 80) const;
  // Writes build/screenshots/`name`.png, and beside it `name`.tsv, the record of what it shows.
  void Screenshot(std::string_view name) const;
  void SetTakesScreenshots(bool takes) { takes_screenshots_ = takes; }

  // ---- Acting. Each of these lets the game settle afterwards. ----

  // Waits for `name` to appear and come to rest, then taps its middle.
  void Tap(std::string_view name);
  // Of several `name`s, taps the one nearest to `neighbour`: a row's own button.
  void TapBeside(std::string_view name, std::string_view neighbour);
  void TapAt(Point point);
  void Hold(std::string_view name, std::chrono::milliseconds time);
  void Drag(Point from, Point to, int frames = 12);
  void Pinch(Point middle, float from_distance, float to_distance);
  // Into the edit box that has the keyboard.
  void Type(std::string_view text);
  void PressEnter();
  void PressBack();
  // From the whole-city view to the menu of the site that bears this name.
  void OpenBuilding(std::string_view name);
  static Point SiteOf(std::string_view name);

  // ---- Steps through the game's shared windows ----

  // In the hero picker: scrolls down to the hero's card and taps it, which toggles the choice.
  void TapHeroCard(std::string_view name);
  // Chooses that hero, unless the picker has recommended the same, and confirms.
  void PickHero(std::string_view name);

  // ---- Single touch events, each followed by one frame ----

  void TouchDown(Point point);
  void TouchMove(Point point);
  void TouchUp(Point point);
  void Touch(engine::TouchPhase phase, const std::vector<Point>& points);  // A finger to a point.

  // ---- Waiting ----

  void WaitFrames(int frames);
  void Wait(std::chrono::milliseconds time);
  // Until nothing has been under way for half a second, by when any window has opened or closed.
  void Settle();
  void WaitFor(std::string_view name, int frames = kPatience);
  void WaitUntilGone(std::string_view name, int frames = kPatience);
  void WaitUntil(std::string_view what, const std::function<bool()>& condition,
                 int frames = kPatience);
  // For work on another thread, such as a download, which takes real time rather than frames.
  void WaitForThread(std::string_view what, const std::function<bool()>& condition);
  [[noreturn]] void GiveUp(std::string_view what) const;

 private:
  Point WaitForRest(std::string_view name);
  Point ScrollToHero(std::string_view name);
  void Send(engine::InputEvent event);

  Phone& phone_;
  bool takes_screenshots_ = true;
};

}  // namespace support
