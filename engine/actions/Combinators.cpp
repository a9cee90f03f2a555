// The actions that arrange other actions in time: sequences, groups, repeats and eases.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"

namespace engine {
namespace {

using Moment = Action::Moment;
using SharedActions = std::shared_ptr<const std::vector<Action>>;

constexpr double kForever = std::numeric_limits<double>::infinity();

constexpr std::size_t kEndless = std::numeric_limits<std::size_t>::max();
constexpr double kMostRoundsInAFrame = 100;

// Plays `count` steps one after another, going round the list as often as that takes. However
// long the frame, each step ends on its target before the next starts, and only an endless
// repetition skips any.
class SequencePlayback {
 public:
  SequencePlayback(Node& node, SharedActions steps, std::size_t count)
      : node_(node), steps_(std::move(steps)), count_(count) {}

  void operator()(const Moment& now) {
    if (count_ == kEndless) DropMissedRounds(now.seconds);
    for (; index_ < count_; ++index_) {
      const Action& step = (*steps_)[index_ % steps_->size()];
      const bool repeating = index_ >= steps_->size();
      if (now.stopped && (step.GetDuration() > 0 || repeating)) return;
      if (!current_) current_ = step.Start(node_);

      const double seconds = now.seconds - step_start_;
      const bool last = now.last || step.IsOverAt(seconds);
      current_({std::max(seconds, 0.0), last, now.stopped});
      if (!last) return;
      current_ = nullptr;
      step_start_ += step.GetDuration();
    }
  }

 private:
  // Catching up with a process that was suspended for hours would freeze the game.
  void DropMissedRounds(double now) {
    const double round = steps_->front().GetDuration();
    const double dropped = std::floor((now - step_start_) / round) - kMostRoundsInAFrame;
    if (dropped > 0) step_start_ += dropped * round;
  }

  Node& node_;
  SharedActions steps_;
  std::size_t count_;
  std::size_t index_ = 0;
  double step_start_ = 0;
  Action::Playback current_;
};

class GroupPlayback {
 public:
  GroupPlayback(Node& node, SharedActions parts) : parts_(std::move(parts)) {
    for (const Action& part : *parts_) playbacks_.push_back(part.Start(node));
  }

  void operator()(const Moment& now) {
    for (std::size_t i = 0; i < playbacks_.size(); ++i) {
      if (!playbacks_[i]) continue;
      const bool last = now.last || (*parts_)[i].IsOverAt(now.seconds);
      playbacks_[i]({now.seconds, last, now.stopped});
      if (last) playbacks_[i] = nullptr;
    }
  }

 private:
  SharedActions parts_;
  std::vector<Action::Playback> playbacks_;
};

SharedActions Share(std::vector<Action> actions) {
  return std::make_shared<const std::vector<Action>>(std::move(actions));
}

Action Chain(double seconds, std::vector<Action> steps, std::size_t count) {
  return {seconds, [steps = Share(std::move(steps)), count](Node& node) {
            return SequencePlayback(node, steps, count);
          }};
}

}  // namespace

Action Sequence(std::vector<Action> steps) {
  double seconds = 0;
  for (const Action& step : steps) seconds += step.GetDuration();
  const std::size_t count = steps.size();
  return Chain(seconds, std::move(steps), count);
}

Action Together(std::vector<Action> parts) {
  double seconds = 0;
  for (const Action& part : parts) seconds = std::max(seconds, part.GetDuration());
  return {seconds,
          [parts = Share(std::move(parts))](Node& node) { return GroupPlayback(node, parts); }};
}

Action Repeat(Action action, int times) {
  if (times <= 0) return {};
  const double seconds = action.GetDuration() * times;
  return Chain(seconds, {std::move(action)}, static_cast<std::size_t>(times));
}

Action RepeatForever(Action action) {
  if (action.GetDuration() > 0) {
    return Chain(kForever, {std::move(action)}, kEndless);
  }
  // An action that takes no time gets one turn a frame.
  return {kForever, [action = std::move(action)](Node& node) {
            return
                [action, &node](const Moment& now) { action.Start(node)({0, true, now.stopped}); };
          }};
}

Action Ease(Action action, std::function<float(float)> curve) {
  const double seconds = action.GetDuration();
  if (seconds == 0 || std::isinf(seconds)) return action;
  return {seconds, [seconds, action = std::move(action), curve = std::move(curve)](Node& node) {
            return [seconds, curve, playback = action.Start(node)](const Moment& now) {
              const float shown = now.last ? 1 : curve(static_cast<float>(now.seconds / seconds));
              playback({shown * seconds, now.last, now.stopped});
            };
          }};
}

Action EaseIn(Action action, float rate) {
  return Ease(std::move(action), [rate](float t) { return easing::In(t, rate); });
}
Action EaseOut(Action action, float rate) {
  return Ease(std::move(action), [rate](float t) { return easing::Out(t, rate); });
}
Action EaseInOut(Action action, float rate) {
  return Ease(std::move(action), [rate](float t) { return easing::InOut(t, rate); });
}
Action EaseSineIn(Action action) { return Ease(std::move(action), easing::SineIn); }
Action EaseSineOut(Action action) { return Ease(std::move(action), easing::SineOut); }
Action EaseSineInOut(Action action) { return Ease(std::move(action), easing::SineInOut); }
Action EaseExponentialIn(Action action) { return Ease(std::move(action), easing::ExponentialIn); }
Action EaseExponentialOut(Action action) { return Ease(std::move(action), easing::ExponentialOut); }
Action EaseExponentialInOut(Action action) {
  return Ease(std::move(action), easing::ExponentialInOut);
}
Action EaseBackIn(Action action) { return Ease(std::move(action), easing::BackIn); }
Action EaseBackOut(Action action) { return Ease(std::move(action), easing::BackOut); }
Action EaseBounceOut(Action action) { return Ease(std::move(action), easing::BounceOut); }
Action EaseElasticOut(Action action, float period) {
  return Ease(std::move(action), [period](float t) { return easing::ElasticOut(t, period); });
}

}  // namespace engine
