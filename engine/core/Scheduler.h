// Calls things back as frames pass: first the updates by ascending priority, then the timers in
// the order of their registration. Nodes reach it through Node::Schedule.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Registry.h"

namespace engine {

class Node;

// Receives the (scaled) seconds since it was last called.
using TickCallback = std::function<void(float)>;

class Scheduler {
 public:
  // Each registration lasts as long as its Subscription and begins with the next frame. With an
  // `owner` it waits while that node is not running, and the node survives the call.
  Subscription AddUpdate(TickCallback callback, int priority = 0, Node* owner = nullptr);
  // An interval of 0 means every frame. A timer fires at most once a frame.
  Subscription AddTimer(TickCallback callback, float interval = 0, Node* owner = nullptr);
  Subscription AddOneShot(std::function<void()> callback, float delay, Node* owner = nullptr);

  // Runs `task` on the main thread at the start of the next frame, paused or not. The only
  // operation here that other threads may call.
  void Post(std::function<void()> task);

  // The director's side.
  std::vector<std::function<void()>> TakePostedTasks();
  void Step(float dt);
  // Like an update, but ahead of all of them: this is how nodes step their actions.
  Subscription AddAnimation(TickCallback callback, Node* owner);

 private:
  struct Entry;

  void Run(Registry<Entry>& entries, float dt) const;

  Registry<Entry> animations_;
  Registry<Entry> updates_;
  Registry<Entry> timers_;
  unsigned long frame_ = 0;

  std::mutex posted_mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace engine
