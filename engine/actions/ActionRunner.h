// The actions that one node is running.
// It is known to the scheduler only while there are any.
#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Subscription.h"

namespace engine {

class ActionRunner {
 public:
  explicit ActionRunner(Node& node) : node_(node) {}

  void Run(const Action& action, int tag);
  void Stop(int tag);
  void StopAll();
  bool Has(int tag) const;
  int GetCount() const { return static_cast<int>(runs_.size()); }

 private:
  struct ActiveRun {
    Action action;
    int tag = 0;
    Action::Playback playback = {};
    double seconds = 0;
    bool stopped = false;
  };

  void Step(float dt);
  void RemoveStopped();

  Node& node_;
  std::vector<std::shared_ptr<ActiveRun>> runs_;
  Subscription stepping_;
};

}  // namespace engine
