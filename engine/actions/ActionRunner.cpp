#include "engine/actions/ActionRunner.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace engine {

void ActionRunner::Run(const Action& action, int tag) {
  runs_.push_back(std::make_shared<ActiveRun>(ActiveRun{action, tag}));
  if (stepping_) return;
  stepping_ = Director::Get().GetScheduler().AddAnimation([this](float dt) { Step(dt); }, &node_);
}

void ActionRunner::Stop(int tag) {
  for (const auto& run : runs_) run->stopped |= run->tag == tag;
  RemoveStopped();
}

void ActionRunner::StopAll() {
  for (const auto& run : runs_) run->stopped = true;
  RemoveStopped();
}

bool ActionRunner::Has(int tag) const {
  return std::ranges::find(runs_, tag, &ActiveRun::tag) != runs_.end();
}

void ActionRunner::Step(float dt) {
  for (const auto& run : std::vector(runs_)) {
    if (run->stopped || !node_.IsRunning()) continue;
    if (!run->playback) run->playback = run->action.Start(node_);
    run->seconds += dt;
    const bool last = run->action.IsOverAt(run->seconds);
    run->playback({run->seconds, last, run->stopped});
    run->stopped |= last;
  }
  RemoveStopped();
}

void ActionRunner::RemoveStopped() {
  // What the stopped actions' callbacks hold is let go only once the list is whole again.
  const auto held = runs_;
  std::erase_if(runs_, [](const auto& run) { return run->stopped; });
  if (runs_.empty()) stepping_.Cancel();
}

}  // namespace engine
