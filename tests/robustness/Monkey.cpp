#include "robustness/Monkey.h"

#include <algorithm>

#include "engine/render/Image.h"

namespace {

using namespace std::chrono_literals;
using engine::TouchPhase;
using standins::Fault;
using support::Seen;

// Most pauses are too short for a window to open or close, which is when things go wrong.
constexpr int kPauses[] = {0, 0, 0, 1, 1, 2, 3, 5, 8, 14, 20};
constexpr std::chrono::seconds kJumps[] = {2s, 31s, 5min, 11min, 2h, 25h, 40 * 24h};
constexpr size_t kFrontmost = 10;

const std::string kTexts[] = {"Hello",
                              " ",
                              "-1",
                              "99999999999999999999",
                              "%s%n%d {} {0}",
                              "<color=red>[b]#ff0000 \\n\"'&",
                              "한국어 مرحبا 😀",
                              "\xff\xc3",
                              "two\nlines",
                              std::string(300, 'W')};

}  // namespace

void Monkey::Move() {
  static constexpr struct {
    int share;  // Of a thousand.
    void (Monkey::*make)();
  } kMoves[] = {
      {560, &Monkey::TapSomething}, {130, &Monkey::TapAnywhere},        {50, &Monkey::TapTwice},
      {70, &Monkey::Drag},          {20, &Monkey::TouchWithTwoFingers}, {80, &Monkey::PressBack},
      {35, &Monkey::Type},          {15, &Monkey::SwitchApps},          {20, &Monkey::JumpInTime},
      {20, &Monkey::UpsetTheServer}};

  if (!phone_.IsRunning()) phone_.Launch();
  int lot = Below(1000);
  const auto* move =
      std::ranges::find_if(kMoves, [&](const auto& each) { return (lot -= each.share) < 0; });
  (this->*move->make)();
  player_.WaitFrames(OneOf(kPauses));
  if (OneIn(500)) Draw();
  if (OneIn(4)) phone_.server().Release();
}

void Monkey::LeaveTheServerAlone() { phone_.server().Mend(); }

void Monkey::TapSomething() { Tap(PointOnSomething()); }

void Monkey::TapAnywhere() { Tap(AnyPoint()); }

void Monkey::TapTwice() {
  const Point point = PointOnSomething();
  Tap(point);
  if (OneIn(3)) return PressBack();
  Tap(point);
}

void Monkey::Drag() {
  const Point from = PointOnSomething();
  const Point to = AnyPoint();
  const int steps = 1 + Below(6);
  player_.TouchDown(from);
  if (OneIn(8)) player_.WaitFrames(40);
  for (int step = 1; step <= steps; ++step) {
    player_.TouchMove(engine::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
  if (OneIn(8)) PressBack();
  player_.Touch(OneIn(8) ? TouchPhase::Cancelled : TouchPhase::Ended, {to});
}

void Monkey::TouchWithTwoFingers() {
  std::vector fingers{PointOnSomething(), PointOnSomething()};
  player_.Touch(TouchPhase::Began, fingers);
  if (OneIn(2)) player_.Touch(TouchPhase::Moved, fingers = {AnyPoint(), AnyPoint()});
  player_.Touch(TouchPhase::Ended, fingers);
}

void Monkey::PressBack() {
  Send(engine::BackKeyEvent{});
  phone_.Step();
}

void Monkey::Type() {
  Send(engine::TextEvent{OneOf(kTexts)});
  if (OneIn(3)) Send(engine::EditKeyEvent{engine::EditKey::Backspace});
  if (OneIn(2)) Send(engine::EditKeyEvent{engine::EditKey::Enter});
  phone_.Step();
}

void Monkey::SwitchApps() {
  phone_.EnterBackground();
  player_.WaitFrames(Below(3));
  if (OneIn(2)) JumpInTime();
  if (OneIn(30) && phone_.IsRunning()) phone_.LoseGraphicsContext();
  phone_.EnterForeground();
  phone_.Step();
}

void Monkey::JumpInTime() {
  engine::ManualClock& clock = phone_.clock();
  const std::chrono::seconds jump = OneOf(kJumps);
  if (OneIn(5)) return clock.SetWallTime(clock.NowSeconds() - jump.count());
  clock.Advance(jump);
}

// A game call, or any request: the server list, an archive or its size.
void Monkey::UpsetTheServer() {
  const Fault faults[] = {Fault::Refuse(),  Fault::Empty(),   Fault::Garbage(), Fault::Drop(),
                          Fault::Fail(404), Fault::Fail(503), Fault::Cut(),     Fault::Lose(),
                          Fault::Stall(),   Fault::Stall(),   Fault::Stall()};
  const int number = 1 + Below(3);
  if (OneIn(2)) return phone_.server().BreakCall(number, OneOf(faults));
  phone_.server().BreakRequest(number, OneOf(faults));
}

void Monkey::Draw() {
  if (phone_.IsRunning()) phone_.Capture();
}

void Monkey::Tap(Point point) {
  player_.TouchDown(point);
  player_.TouchUp(point);
}

Monkey::Point Monkey::AnyPoint() {
  if (!phone_.IsRunning()) return {};
  const engine::Size canvas = engine::Director::Get().GetDesignSize();
  return {static_cast<float>(Below(static_cast<size_t>(canvas.width))),
          static_cast<float>(Below(static_cast<size_t>(canvas.height)))};
}

// Words and captions rather than digits, and more often than not those of the frontmost window.
Monkey::Point Monkey::PointOnSomething() {
  if (OneIn(2)) last_look_ = support::Look();  // Looking costs more than playing.
  std::vector<Seen> things = last_look_;
  if (!OneIn(5)) {
    std::erase_if(things, [](const Seen& seen) {
      return std::ranges::none_of(seen.text, [](char letter) { return letter >= 'A'; });
    });
  }
  if (things.empty()) return AnyPoint();
  const int depth = Below(OneIn(2) ? things.size() : std::min(things.size(), kFrontmost));
  return things.rbegin()[depth].bounds.Center();
}
