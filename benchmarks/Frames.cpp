// The 99th percentile of the main thread's time for a frame, against the 16.7 ms that there are.
// It covers logic, the scene walk, rendering labels, batching and every GL call, but no
// rasterising.
#include <fmt/core.h>

#include <cstdlib>

#include "Common/Widgets/PanZoomLayer.h"
#include "Measure.h"
#include "NewWorld/NewWorldTileLayer.h"
#include "NewWorld/SvTileMap.h"
#include "support/BattleStage.h"
#include "support/CityJourney.h"
#include "support/Stage.h"

namespace benchmarks {
namespace {

constexpr double kLimit = 0.12;
constexpr double kFrameMilliseconds = 16.7;

// Comes before the fixture among the bases, and so before the GL driver is loaded.
class FrameTimes {
 protected:
  // Mesa then takes every call and every upload, and draws nothing. Other drivers draw on a GPU.
  FrameTimes() { setenv("GALLIUM_NOOP", "1", 1); }

  // `step` runs one frame of logic.
  void TimeFrame(const Work& step) {
    times_.push_back(ThreadMilliseconds([&] {
      step();
      engine::Director::Get().Draw();
    }));
  }

  // The frames that led here were not drawn, so this one has all their uploads to do.
  static void CatchUp() { engine::Director::Get().Draw(); }

  void ReportFrames() const {
    const double slow = Percentile(times_, 0.99);
    fmt::print(stderr,
               "  {} frames: median {:.2f} ms, 99th percentile {:.2f} ms, worst {:.2f} ms\n",
               times_.size(), Percentile(times_, 0.5), slow, Percentile(times_, 1));
    Report(slow / kFrameMilliseconds, kLimit);
  }

 private:
  std::vector<double> times_;
};

class CityFrames : protected FrameTimes, public support::CityJourney {};

TEST_F(CityFrames, frame_city) {
  CatchUp();
  for (int frame = 0; frame < 1min / support::Phone::kFrameTime; ++frame) {
    TimeFrame([this] { phone.Step(); });
  }
  ReportFrames();
}

class BattleFrames : protected FrameTimes, public support::BattleStage {};

// Each report is played once, so whatever it loads on the way counts.
TEST_F(BattleFrames, frame_battle) {
  using namespace standins::reports;
  for (const std::string_view report : {kField, kSiege, kCatapults, kWorldBoss}) {
    StartBattle(report);
    ChooseTopSpeed();
    ASSERT_TRUE(player.SeesExactly("x18"));
    CatchUp();
    for (int frame = 0; IsFighting(); ++frame) {
      ASSERT_LT(frame, kBattleFrames);
      TimeFrame([this] { phone.Step(); });
    }
    PlayToResult();
    LeaveBattle();
  }
  ReportFrames();
}

class PickerFrames : protected FrameTimes, public support::CityJourney {
 protected:
  static constexpr int kHeroes = 500;

  PickerFrames() : CityJourney({.demo = {.heroes = kHeroes}}) {}

  // Brisk: a new card comes into view every three or four frames.
  void Swipe() {
    constexpr int kMoves = 12;
    constexpr engine::Vec2 kStep{0, -40};
    engine::Vec2 finger{360, 900};
    TimeFrame([&] { player.TouchDown(finger); });
    for (int move = 0; move < kMoves; ++move) TimeFrame([&] { player.TouchMove(finger += kStep); });
    TimeFrame([&] { player.TouchUp(finger); });
  }

  // Ticks off the heroes whose cards are in view.
  void NoteNames() {
    for (const support::Seen& seen : support::Look()) {
      if (seen.source.empty()) unseen_.erase(seen.text);
    }
  }

  std::set<std::string> unseen_;
};

// Once down the whole list, so that every card is built and every portrait loaded.
TEST_F(PickerFrames, frame_picker) {
  const standins::Account account = server.account();
  for (const MsgHero& hero : account.heroes) unseen_.insert(hero.name);
  ASSERT_EQ(std::ssize(unseen_), kHeroes);
  player.Tap("Heroes");
  CatchUp();
  NoteNames();
  for (int swipes = 0; !unseen_.empty(); ++swipes) {
    ASSERT_LT(swipes, kHeroes) << *unseen_.begin() << " never came into view";
    Swipe();
    NoteNames();
  }
  ReportFrames();
}

class NewWorldFrames : protected FrameTimes, public support::Stage {};

// Across the season map and back, as a finger drags it, with its objects drawn and scanned for.
TEST_F(NewWorldFrames, frame_newworld) {
  SignIn();
  auto layer = std::make_shared<NewWorldTileLayer>(&scene(), std::string(), 1);
  EveryFrame([layer] { layer->ProcLogic(); });
  player.WaitUntil("the map's objects", [&] { return !layer->objects().empty(); });
  player.Settle();
  CatchUp();
  constexpr int kStrokes = 12;
  constexpr int kMoves = 24;
  for (int stroke = 0; stroke < kStrokes; ++stroke) {
    const engine::Vec2 step = stroke % 4 < 2 ? engine::Vec2(-18, 22) : engine::Vec2(18, -22);
    engine::Vec2 finger{360, 540};
    TimeFrame([&] { player.TouchDown(finger); });
    for (int move = 0; move < kMoves; ++move) {
      TimeFrame([&] { player.TouchMove(finger += step); });
    }
    TimeFrame([&] { player.TouchUp(finger); });
    for (int rest = 0; rest < 10; ++rest) TimeFrame([this] { phone.Step(); });
  }
  EXPECT_GT(server.Count("worldmap.scan"), 0);
  ReportFrames();
}

}  // namespace
}  // namespace benchmarks
