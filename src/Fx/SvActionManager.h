// Plays a script of small animations: each waits for its condition, runs, and leaves the queue.
// Its owner updates it every frame. An action or the completion callback may destroy that owner.
//
//   actions_.Then<Action_Delay_Timer>(card, 0.1f);
//   actions_.Then<AppearCard_Move_Target>(card, home);
//   actions_.SetOnComplete([this] { Complete(); });
#pragma once

#include <functional>
#include <memory>

#include "Fx/IAction.h"

class SvActionManager;

class True_Functor : public IFunctor {
 public:
  bool operator()() override { return true; }
};

// Holds while no action of the manager is running.
class Awake0_Action_Functor : public IFunctor {
 public:
  explicit Awake0_Action_Functor(const SvActionManager* manager) : manager_(manager) {}
  bool operator()() override;

 private:
  const SvActionManager* manager_;
};

class SvActionManager {
 public:
  SvActionManager();
  SvActionManager(const SvActionManager&) = delete;
  SvActionManager& operator=(const SvActionManager&) = delete;
  // Drops the queued actions without leaving them.
  virtual ~SvActionManager();

  // An action whose condition holds is entered before this returns.
  void AddAction(std::unique_ptr<IFunctor> condition, engine::RefPtr<IAction> action);

  // Makes an action that starts at once, or when those before it have ended.
  template <typename Action, typename... Args>
  void Now(Args&&... args) {
    AddAction(std::make_unique<True_Functor>(),
              engine::MakeRef<Action>(std::forward<Args>(args)...));
  }
  template <typename Action, typename... Args>
  void Then(Args&&... args) {
    AddAction(std::make_unique<Awake0_Action_Functor>(this),
              engine::MakeRef<Action>(std::forward<Args>(args)...));
  }

  // Called when an update finds or leaves the queue empty. It is then forgotten, unless it has
  // queued more.
  void SetOnComplete(std::function<void()> callback);
  void Update(float dt);

  bool IsEmpty() const;
  int GetStartedCount() const;
  // True for an empty queue too.
  bool IsOnAllCustomFlag() const;

 private:
  class Queue;

  std::shared_ptr<Queue> queue_;
};
