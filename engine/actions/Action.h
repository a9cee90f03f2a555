// Describes a change to a node over time. It is a plain value: copy it, and run it on any number
// of nodes. Actions.h has the ready-made ones.
#pragma once

#include <functional>
#include <utility>

namespace engine {

class Node;

class Action {
 public:
  struct Moment {
    // Since the start. An ease may move it backward, or beyond either end.
    double seconds = 0;
    // Set on the final call, which must leave the node exactly on target.
    bool last = false;
    // Turns true when the run is stopped, perhaps by one of its own steps.
    const bool& stopped;
  };
  // One run of the action on one node.
  using Playback = std::function<void(const Moment&)>;
  using Starter = std::function<Playback(Node&)>;

  // Does nothing, and takes no time.
  Action() = default;
  Action(double seconds, Starter starter)
      : duration_(seconds > 0 ? seconds : 0), starter_(std::move(starter)) {}

  // Infinite for an action that never ends.
  double GetDuration() const { return duration_; }
  Playback Start(Node& node) const;
  // Whether `seconds` of summed frame times have reached the end, give or take their rounding.
  bool IsOverAt(double seconds) const { return seconds + 1e-5 >= duration_; }

 private:
  double duration_ = 0;
  Starter starter_;
};

}  // namespace engine
