// A queue of tasks of which one runs at a time, at one step a frame whatever the battle's speed:
// a frame to enter it, its updates, and a frame to leave it.
#pragma once

#include <deque>
#include <memory>

class ITask {
 public:
  virtual ~ITask() = default;

  virtual void Enter() {}
  virtual void Update(float dt) = 0;
  virtual void Leave() {}

  bool IsComplete() const { return complete_; }

 protected:
  void Complete() { complete_ = true; }

 private:
  bool complete_ = false;
};

class TaskManager {
 public:
  virtual ~TaskManager() = default;

  // Both ignore null.
  void AddTask(std::unique_ptr<ITask> task);
  // Leaves the front task and drops the others.
  void SetTask(std::unique_ptr<ITask> task);
  // Drops all tasks without leaving any.
  void ClearTask();
  void Update(float dt);

  bool IsEmpty() const { return tasks_.empty(); }

 private:
  std::deque<std::unique_ptr<ITask>> tasks_;
  bool enter_pending_ = true;
};
