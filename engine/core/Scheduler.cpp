/*
 * Keeps three registries of timed callbacks and walks them once per Step: animations, updates,
 * then timers. All share one Entry type, so an animation or update is simply a timer of interval
 * 0. Posted tasks wait in a separate queue behind a mutex, which Step does not touch.
 */
#include "engine/core/Scheduler.h"

#include <cmath>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Sixty frames of a sixtieth may add up to a hair under a second.
constexpr double kTolerance = 1e-5;

}  // namespace

struct Scheduler::Entry {
  // Whether the entry is due after `dt` more seconds.
  bool Advance(float dt) {
    since_call += dt;
    phase += dt;
    // An interval of 0 is due every time. A long frame still gives one call: at interval 0.5, a
    // phase of 1.7 fires once and leaves 0.2.
    if (phase + kTolerance < interval) return false;
    // Keeping the remainder stops a repeating timer from drifting.
    phase = interval > 0 ? std::fmod(phase + kTolerance, interval) - kTolerance : 0;
    return true;
  }

  TickCallback callback;
  Node* owner = nullptr;
  unsigned long added_in_frame = 0;
  double interval = 0;
  double phase = 0;
  double since_call = 0;
};

Subscription Scheduler::AddAnimation(TickCallback callback, Node* owner) {
  return animations_.Add({std::move(callback), owner, frame_});
}

Subscription Scheduler::AddUpdate(TickCallback callback, int priority, Node* owner) {
  return updates_.Add({std::move(callback), owner, frame_}, priority);
}

Subscription Scheduler::AddTimer(TickCallback callback, float interval, Node* owner) {
  return timers_.Add({std::move(callback), owner, frame_, interval});
}

Subscription Scheduler::AddOneShot(std::function<void()> callback, float delay, Node* owner) {
  auto once = [callback = std::move(callback)](float) mutable {
    // The timer stays registered and comes due again, so the callback is emptied before it runs
    // and later ticks do nothing.
    if (const auto pending = std::exchange(callback, nullptr)) pending();
  };
  return AddTimer(std::move(once), delay, owner);
}

void Scheduler::Post(std::function<void()> task) {
  const std::lock_guard lock(posted_mutex_);
  posted_.push_back(std::move(task));
}

std::vector<std::function<void()>> Scheduler::TakePostedTasks() {
  const std::lock_guard lock(posted_mutex_);
  // Taking the whole queue lets the caller run tasks without the lock, so a task may itself call
  // Post.
  return std::exchange(posted_, {});
}

void Scheduler::Step(float dt) {
  ++frame_;
  Run(animations_, dt);
  Run(updates_, dt);
  Run(timers_, dt);
}

void Scheduler::Run(Registry<Entry>& entries, float dt) const {
  for (const auto& registration : entries.Snapshot()) {
    const auto entry = registration.lock();
    // Entries added between steps carry the previous frame number and run now; those added by a
    // callback during this step wait for the next.
    if (!entry || entry->added_in_frame == frame_) continue;
    const RefPtr<Node> owner = entry->owner;
    // Skipping Advance freezes the entry's clock while its owner is not running.
    if (owner && !owner->IsRunning()) continue;
    if (entry->Advance(dt)) {
      entry->callback(static_cast<float>(std::exchange(entry->since_call, 0)));
    }
  }
}

}  // namespace engine
