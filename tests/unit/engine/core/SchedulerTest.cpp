/*
 * Checks in what order a scheduler runs its work within a frame, and how it treats long frames,
 * scaled or paused time and callbacks that change the registrations. Callbacks append a character
 * each to a string, so a frame's order reads as a word.
 */
#include <thread>

#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class SchedulerTest : public support::EngineTest {
 protected:
  Scheduler& scheduler() { return director().GetScheduler(); }
  TickCallback Note(char mark) {
    return [this, mark](float) { trace += mark; };
  }
  std::string trace;
};

TEST_F(SchedulerTest, RunsActionsThenUpdatesByPriorityThenTimersInOrder) {
  // Registered out of the expected order on purpose: the action comes last but runs first, updates
  // go by priority, and timers keep their order of registration whether a node owns them or not.
  const Subscription first_timer = scheduler().AddTimer(Note('d'));
  Add<Node>()->Schedule(Note('e'));
  const Subscription last_timer = scheduler().AddTimer(Note('f'));
  const Subscription late_update = scheduler().AddUpdate(Note('c'), 5);
  const Subscription early_update = scheduler().AddUpdate(Note('b'), -5);
  Add<Node>()->Run(Call([&] { trace += 'a'; }));
  Step();
  EXPECT_EQ(trace, "abcdef");
}

TEST_F(SchedulerTest, TimersKeepTimeAndFireOnceInALongFrame) {
  std::vector<float> ticks;
  Add<Node>()->Schedule([&](float dt) { ticks.push_back(dt); }, 1);
  Add<Node>()->ScheduleOnce([&] { trace += 'n'; }, 0.5f);
  const Subscription once = scheduler().AddOneShot([&] { trace += 's'; }, 0.5f);

  // 101 steps of 0.3 make 30.3 seconds: 30 ticks, with 0.3 carried over. The 600-second frame then
  // gives one tick that reports 600.3, not hundreds of ticks.
  for (int i = 0; i < 101; ++i) director().Step(0.3f);
  EXPECT_EQ(ticks.size(), 30u);
  director().Step(600);
  ASSERT_EQ(ticks.size(), 31u);
  EXPECT_NEAR(ticks.back(), 600.3f, 0.01f);
  EXPECT_EQ(trace, "ns");
}

TEST_F(SchedulerTest, CallbacksMayEndAndAddRegistrations) {
  Subscription added;
  Node* quitter = Add<Node>();
  const WeakPtr<Node> victim = Add<Node>();
  quitter->Schedule([&](float) {
    // Both nodes leave while timers are being run, so the victim's "v" must not appear even in
    // this frame, and the timer added here first runs in the next.
    quitter->RemoveFromParent();
    victim->RemoveFromParent();
    trace += quitter->IsRunning() ? '?' : 'q';
    added = scheduler().AddTimer(Note('n'));
  });
  victim->Schedule(Note('v'));

  Step();
  EXPECT_EQ(trace, "q");
  Step();
  EXPECT_EQ(trace, "qn");
}

TEST_F(SchedulerTest, TimeIsScaledAndPauseLetsOnlyPostedTasksRun) {
  float elapsed = 0;
  Add<Node>()->Schedule([&](float dt) { elapsed += dt; });
  director().SetTimeScale(5);
  // 0.25 * 5 = 1.25 has an exact binary form, so plain equality holds.
  director().Step(0.25f);
  EXPECT_EQ(elapsed, 1.25f);

  director().Pause();
  // The join makes sure that the task is queued before the steps begin.
  std::thread([&] { scheduler().Post([&] { trace += 'p'; }); }).join();
  Step(2);
  EXPECT_EQ(elapsed, 1.25f);
  EXPECT_EQ(trace, "p");

  // Time in the background is not replayed.
  director().StopAnimation();
  director().Resume();
  Step();
  director().StartAnimation();
  // The hour that arrives with the first step after the restart is dropped, though the director is
  // no longer paused.
  director().Step(3600);
  EXPECT_EQ(elapsed, 1.25f);
}

}  // namespace
}  // namespace engine
