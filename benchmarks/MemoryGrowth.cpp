// The whole process's resident memory after 200 rounds of city, windows and battle, against that
// after 20. The JVM, the GL driver and the development server are part of it.
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "Battle/BattleCombatPlayer.h"
#include "Common/Navigation/SceneTags.h"
#include "Measure.h"
#include "engine/core/Scheduler.h"
#include "support/CityJourney.h"

namespace benchmarks {
namespace {

constexpr double kLimit = 1.02;
constexpr int kEarlyRounds = 20;
constexpr int kRounds = 200;
constexpr float kTopSpeed = 18;
constexpr int kFramesBetweenDraws = 60;  // Drawing them all in software would take an hour.

double ResidentMegabytes() {
  double mapped_pages = 0;
  double resident_pages = 0;
  std::ifstream("/proc/self/statm") >> mapped_pages >> resident_pages;
  return resident_pages * getpagesize() / 1e6;
}

void Draw() { engine::Director::Get().Draw(); }

class MemoryGrowth : public support::CityJourney {
 protected:
  void PlayRounds(int rounds) {
    for (int round = 0; round < rounds; ++round) {
      VisitWindows();
      WatchBattle();
      // What the test's own recorders have gathered.
      server.ForgetCalls();
      phone.speaker() = {};
    }
  }

 private:
  void VisitWindows() {
    player.Tap("Heroes");
    Draw();
    player.Tap("Close");
  }

  void WatchBattle() {
    player.Tap("Chat");
    Draw();
    player.TapBeside("Replay", "A clash in the open");
    player.WaitUntil("the battlefield", [] { return BattleCombatPlayer::Get() != nullptr; });
    engine::Director::Get().SetTimeScale(kTopSpeed);
    player.WaitFor("Battle Result", kBattleFrames);
    player.Wait(1s);
    Draw();
    player.Tap("Close");
    WaitForScene(scene_tags::kCity.scene);
    player.PressBack();
  }
};

TEST_F(MemoryGrowth, memory_growth) {
  // In place of the log watch, which keeps every line.
  engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
    EXPECT_NE(level, engine::LogLevel::Error) << line;
  });
  const engine::Subscription drawing =
      engine::Director::Get().GetScheduler().AddTimer([frame = 0](float) mutable {
        if (++frame % kFramesBetweenDraws == 0) Draw();
      });

  PlayRounds(kEarlyRounds);
  const double early = ResidentMegabytes();
  PlayRounds(kRounds - kEarlyRounds);
  const double late = ResidentMegabytes();
  fmt::print(stderr, "  resident: {:.1f} MB against {:.1f} MB\n", late, early);
  Report(late / early, kLimit);
}

}  // namespace
}  // namespace benchmarks
