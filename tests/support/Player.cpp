/*
 * Turns steps that name things on the screen into touches, keys and frames of the Phone. A name is
 * looked up in what Look() reports, awaited until it rests, and its centre goes through Touch(),
 * which converts it to frame coordinates. Send() follows an event with one frame, and the gestures
 * then call Settle(). Waits for a name or condition count frames, except WaitForThread(), which
 * counts real time; when they run out, GiveUp() throws and so ends the test.
 */
#include "support/Player.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ranges>
#include <stdexcept>

#include "engine/backend/ImageCodec.h"
#include "support/DrawnRecord.h"
#include "support/Phone.h"

namespace support {
namespace {

using engine::TouchPhase;
using namespace std::chrono_literals;

constexpr int kQuietFrames = 30;
constexpr int kFramesBetweenLooks = 3;
constexpr int kLooksAtARestlessTarget = 20;
constexpr auto kThreadPatience = 120s;

bool IsWhole(const Seen& seen, std::string_view name) {
  return seen.text == name || seen.source == name;
}

std::string DescribeScreen() {
  std::string description;
  for (const Seen& seen : Look()) {
    if (seen.text.empty()) continue;
    const engine::Vec2 middle = seen.bounds.Center();
    description += fmt::format(" \"{}\"({:.0f},{:.0f})", seen.text, middle.x, middle.y);
  }
  return description;
}

std::string CurrentTestName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = fmt::format("{}.{}", test->test_suite_name(), test->name());
  // Parameterised tests have slashes in their names, which would be taken for directories in the
  // screenshot's path.
  std::ranges::replace(name, '/', '-');
  return name;
}

}  // namespace

const Seen& Sighting::value() const {
  if (!has_value()) player_->GiveUp(fmt::format("\"{}\" to be on the screen", name_));
  // GiveUp() does not return, so there is a value here. The base class's operator is named because
  // this class's own calls value() and would recurse.
  return std::optional<Seen>::operator*();
}

Sighting Player::Find(std::string_view name) const {
  std::optional<Seen> partial;
  const std::vector<Seen> screen = Look();
  // Look() lists from back to front, so the reverse meets the frontmost first. A whole match wins
  // over a partial one wherever it lies: for "Go", a "Go" at the back is preferred to a "Gold" in
  // front.
  for (const Seen& seen : std::views::reverse(screen)) {
    if (IsWhole(seen, name)) return {seen, *this, name};
    if (!partial && seen.text.find(name) != std::string::npos) partial = seen;
  }
  return {std::move(partial), *this, name};
}

std::vector<Seen> Player::FindAll(std::string_view name) const {
  std::vector<Seen> found = Look();
  std::erase_if(found, [&](const Seen& seen) { return !IsWhole(seen, name); });
  return found;
}

void Player::Screenshot(std::string_view name) const {
  if (!takes_screenshots_) return;
  // Replaces the last component of the path: /w/build/debug gives /w/build/screenshots.
  const auto directory = std::filesystem::path(BuildDirectory()).replace_filename("screenshots");
  std::filesystem::create_directories(directory);
  EXPECT_TRUE(engine::SavePng(phone_.Capture(), directory / fmt::format("{}.png", name)));
  SaveDrawnRecord(name);
}

void Player::Tap(std::string_view name) { TapAt(WaitForRest(name)); }

bool Player::SeesOnRowOf(std::string_view text, std::string_view row, float reach) const {
  const std::optional<Seen> beside = Find(row);
  if (!beside) return false;
  const float y = beside->bounds.Center().y;
  return std::ranges::any_of(FindAll(text), [&](const Seen& seen) {
    return std::abs(seen.bounds.Center().y - y) < reach;
  });
}

void Player::TapBeside(std::string_view name, std::string_view neighbour) {
  const Point near = WaitForRest(neighbour);
  // The neighbour alone is awaited. By the time it rests, `name` must be on the screen as a whole
  // match, or the test ends.
  const std::vector<Seen> found = FindAll(name);
  if (found.empty()) GiveUp(fmt::format("\"{}\" beside \"{}\"", name, neighbour));
  const auto distance = [&](const Seen& seen) { return (seen.bounds.Center() - near).Length(); };
  TapAt(std::ranges::min(found, {}, distance).bounds.Center());
}

void Player::TapAt(Point point) {
  TouchDown(point);
  // TouchDown() has already run one frame; this one keeps the finger down a little longer before
  // it lifts.
  WaitFrames(1);
  TouchUp(point);
  Settle();
}

void Player::Hold(std::string_view name, std::chrono::milliseconds time) {
  const Point point = WaitForRest(name);
  TouchDown(point);
  Wait(time);
  TouchUp(point);
  Settle();
}

void Player::Drag(Point from, Point to, int frames) {
  TouchDown(from);
  // Counting from 1 skips the starting point, which TouchDown() has sent, and makes the last move
  // land exactly on `to`. With 12 frames, the first move covers a twelfth of the way.
  for (int frame = 1; frame <= frames; ++frame) {
    TouchMove(engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  TouchUp(to);
  Settle();
}

void Player::Pinch(Point middle, float from_distance, float to_distance) {
  // The fingers lie level, half the distance to either side of the middle: 200 apart around x 360
  // puts them at 260 and 460.
  const auto fingers = [&](float progress) {
    const Point half(engine::Lerp(from_distance, to_distance, progress) / 2, 0);
    return std::vector{middle - half, middle + half};
  };
  Touch(TouchPhase::Began, fingers(0));
  for (const float progress : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
    Touch(TouchPhase::Moved, fingers(progress));
  }
  Touch(TouchPhase::Ended, fingers(1));
  Settle();
}

void Player::Type(std::string_view text) {
  Send(engine::TextEvent{std::string(text)});
  Settle();
}

void Player::PressEnter() {
  Send(engine::EditKeyEvent{engine::EditKey::Enter});
  Settle();
}

void Player::PressBack() {
  Send(engine::BackKeyEvent{});
  Settle();
}

void Player::TouchDown(Point point) { Touch(TouchPhase::Began, {point}); }
void Player::TouchMove(Point point) { Touch(TouchPhase::Moved, {point}); }
void Player::TouchUp(Point point) { Touch(TouchPhase::Ended, {point}); }

void Player::WaitFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) phone_.Step();
}

void Player::Wait(std::chrono::milliseconds time) {
  // The division drops the remainder and the 1 makes up for it, so at least `time` passes: 100 ms
  // holds 5 whole frames of 16,667 µs, and 6 are run.
  WaitFrames(static_cast<int>(time / Phone::kFrameTime) + 1);
}

void Player::Settle() {
  // One busy frame starts the quiet count again. After kPatience frames this returns without
  // complaint, so a game that stays busy does not fail the test here.
  for (int frame = 0, quiet = 0; quiet < kQuietFrames && frame < kPatience; ++frame) {
    phone_.Step();
    quiet = phone_.IsBusy() ? 0 : quiet + 1;
  }
}

void Player::WaitFor(std::string_view name, int frames) {
  // A look walks the whole scene, so it is taken at every third frame. With a limit of 600, the
  // last look comes at frame 600, and a miss there ends the test.
  for (int frame = 0; !Sees(name); frame += kFramesBetweenLooks) {
    if (frame >= frames) GiveUp(fmt::format("\"{}\"", name));
    WaitFrames(kFramesBetweenLooks);
  }
}

void Player::WaitUntilGone(std::string_view name, int frames) {
  WaitUntil(fmt::format("\"{}\" to go", name), [&] { return !Sees(name); }, frames);
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, int frames) {
  // The condition is tested before a frame is run, so one that already holds costs no time.
  for (int frame = 0; !condition(); ++frame) {
    if (frame >= frames) GiveUp(what);
    phone_.Step();
  }
}

void Player::WaitForThread(std::string_view what, const std::function<bool()>& condition) {
  // steady_clock is real time, which the phone's manual clock does not affect. Frames are still
  // run meanwhile, so that the game can take up what the thread delivers.
  const auto deadline = std::chrono::steady_clock::now() + kThreadPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) GiveUp(what);
    phone_.Step();
  }
}

Player::Point Player::WaitForRest(std::string_view name) {
  engine::Rect last;
  // At rest means that two looks in a row, three frames apart, find the same bounds while the
  // phone is not busy. The loop gives up on that at look 20, after some 60 frames of watching.
  for (int look = 0;; ++look) {
    WaitFor(name);
    const engine::Rect bounds = Find(name).value().bounds;
    // Something that bobs or pulses for ever is tapped as it moves.
    if ((bounds == last && !phone_.IsBusy()) || look == kLooksAtARestlessTarget) {
      return bounds.Center();
    }
    last = bounds;
    WaitFrames(kFramesBetweenLooks);
  }
}

void Player::Touch(TouchPhase phase, const std::vector<Point>& points) {
  // A gesture's own first touch may end the game. What remains of the gesture is then dropped, as
  // there is no viewport left to convert it with.
  if (!phone_.IsRunning()) return;
  const engine::Viewport& viewport = engine::Director::Get().GetViewport();
  engine::TouchEvent event{.phase = phase};
  // A pointer's id is its place in the list, so the fingers of a gesture must keep their order
  // from one event to the next.
  for (int id = 0; const Point point : points) {
    // Points count down from the top and the engine's design space counts up from the bottom: on a
    // canvas 1280 high, y 100 becomes 1180.
    const Point upward(point.x, viewport.GetDesignSize().height - point.y);
    event.pointers.push_back({id++, viewport.DesignToFrame(upward)});
  }
  Send(std::move(event));
}

void Player::Send(engine::InputEvent event) {
  phone_.Send(std::move(event));
  phone_.Step();
}

void Player::GiveUp(std::string_view what) const {
  const std::string screenshot = "failed-" + CurrentTestName();
  // Capture() throws when no game is running, and that exception would take the place of the
  // message below.
  if (phone_.IsRunning()) Screenshot(screenshot);
  throw std::runtime_error(fmt::format("Waited in vain for {}; see {}.png.\nOn the screen:{}", what,
                                       screenshot, DescribeScreen()));
}

}  // namespace support
