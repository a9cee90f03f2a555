/*
 * Advances the front task by one step a call, so a task that completes in Enter is left on the
 * next call without any update.
 */
#include "Battle/Tasks/TaskManager.h"

#include <utility>

void TaskManager::AddTask(std::unique_ptr<ITask> task) {
  if (task) tasks_.push_back(std::move(task));
}

void TaskManager::SetTask(std::unique_ptr<ITask> task) {
  if (!task) return;
  // Tasks that this Leave queues are cleared along with the rest.
  if (!tasks_.empty()) tasks_.front()->Leave();
  ClearTask();
  AddTask(std::move(task));
}

void TaskManager::ClearTask() {
  tasks_.clear();
  enter_pending_ = true;
}

void TaskManager::Update(float dt) {
  if (tasks_.empty()) return;
  ITask& task = *tasks_.front();
  if (task.IsComplete()) {
    task.Leave();  // May queue more.
    tasks_.pop_front();
    enter_pending_ = true;
  } else if (std::exchange(enter_pending_, false)) {
    task.Enter();
  } else {
    task.Update(dt);
  }
}
