// The game controller's timers (tasks, boosters and fevers), and the buildings they work on.
#include <algorithm>

#include "Common/Models/CityMapPort.h"
#include "Common/Models/FindBy.h"
#include "Common/Models/GameController.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

namespace {

constexpr char kTaskRemoved[] = "---------------------task del------------------------";

// A missing target matches every task of the type, while an empty one that is present matches only
// an empty target_id. The predicate holds a view of the type, so the text behind it has to outlive
// the predicate.
auto Matches(std::string_view type, GameController::TaskTarget target) {
  return [=](const TaskModel& task) {
    return task.type == type && (!target || task.target_id == *target);
  };
}

// Returns a copy, and an empty string when there is no task, so callers cannot tell a missing task
// from an empty field.
std::string TextOf(const TaskModel* task, std::string TaskModel::* field) {
  return task ? task->*field : std::string();
}

}  // namespace

// Keeps one task for each pair of type and target: a second one replaces the first where it
// stands. True means that the task was new.
bool GameController::ChangeTask(TaskModel task) {
  // The predicate looks into the strings of `task` itself, so the search has to be finished before
  // the task is moved from.
  const auto known = std::ranges::find_if(tasks_, Matches(task.type, task.target_id));
  if (known == tasks_.end()) {
    tasks_.push_back(std::move(task));
    engine::Log::Debug("타스크 추가");
    return true;
  }
  *known = std::move(task);
  engine::Log::Debug("타스크 변경:%d", std::distance(tasks_.begin(), known));
  return false;
}

// Turns a duration into an end time on this device's clock: 90 seconds added at 1000 end at 1090.
// Fields not set here, such as id and total, keep the defaults of TaskModel, also when an existing
// task is replaced.
bool GameController::AddTask(std::string type, std::string target, std::string hero, int seconds) {
  TaskModel task;
  task.type = std::move(type);
  task.target_id = std::move(target);
  task.hero_id = std::move(hero);
  task.remaining = seconds;
  task.ends_at = WallTimeNow() + seconds;
  return ChangeTask(std::move(task));
}

// Boosters share the task list by borrowing its fields: item_id serves as the type, name as the
// target and desc as the hero. Look a booster up by its item_id. Tasks of boosters that are absent
// from the record are not removed here.
void GameController::CreateTask_Booster(const MsgLord& record) {
  for (const MsgBooster& booster : record.boosters) {
    engine::Log::Debug("item_id:%s", booster.item_id);
    AddTask(booster.item_id, booster.name, booster.desc, booster.expires_in);
  }
  ChangeTask_Fever(record.alert);
}

// The fever's type becomes the task's type. _ExpireTask relies on this when it looks for the fever
// to take out of the lord's alert.
void GameController::ChangeTask_Fever(const MsgAlert& alert) {
  for (const MsgFever& fever : alert.fevers)
    AddTask(fever.type_fever, fever.name, fever.desc, fever.expires_in);
}

void GameController::DelTask(std::string_view id) {
  if (EraseFirstBy(tasks_, &TaskModel::id, id)) engine::Log::Debug(kTaskRemoved);
}

// Removes one task at most. Without a target it is the first of that type in list order, and
// others of the type stay.
void GameController::DelTask(std::string_view type, TaskTarget target) {
  const auto task = std::ranges::find_if(tasks_, Matches(type, target));
  if (task == tasks_.end()) return;
  tasks_.erase(task);
  engine::Log::Debug(kTaskRemoved);
}

void GameController::DelAllTasks() {
  for (; !tasks_.empty(); tasks_.pop_back()) engine::Log::Debug(kTaskRemoved);
}

// Gives the first match in list order, not the one that ends first; _FindSoonestTask does that. Do
// not keep the pointer across a change to tasks_.
const TaskModel* GameController::GetTask(std::string_view type, TaskTarget target) const {
  const auto task = std::ranges::find_if(tasks_, Matches(type, target));
  return task == tasks_.end() ? nullptr : &*task;
}

const TaskModel* GameController::GetTask_inID(std::string_view id) const {
  return FindBy(tasks_, &TaskModel::id, id);
}

std::string GameController::GetTaskId(std::string_view type) const {
  return TextOf(GetTask(type), &TaskModel::id);
}

std::string GameController::GetTargetId(std::string_view type) const {
  return TextOf(GetTask(type), &TaskModel::target_id);
}

// Searches by target alone, whatever the type of the task.
std::string GameController::GetTaskId_Target(std::string_view target) const {
  return TextOf(FindBy(tasks_, &TaskModel::target_id, target), &TaskModel::id);
}

int GameController::GetTaskRemainTime(std::string_view type, TaskTarget target) const {
  const TaskModel* task = GetTask(type, target);
  return task ? task->SecondsLeft() : 0;
}

const TaskModel* GameController::_FindSoonestTask(std::string_view type, TaskTarget target) const {
  const auto matches = Matches(type, target);
  const TaskModel* soonest = nullptr;
  for (const TaskModel& task : tasks_) {
    // The strict comparison keeps the earlier task on a tie: with end times 300, 200 and 200, the
    // second is chosen.
    if (matches(task) && (!soonest || task.ends_at < soonest->ends_at)) soonest = &task;
  }
  return soonest;
}

// The times belong to the task that ends first, while count covers all the matching ones. With no
// match, the default SoonestTask is returned.
GameController::SoonestTask GameController::GetSoonestTask(std::string_view type,
                                                           TaskTarget target) const {
  const TaskModel* soonest = _FindSoonestTask(type, target);
  if (!soonest) return {};
  return {.remaining = soonest->SecondsLeft(),
          .total = soonest->total,
          .count = static_cast<int>(std::ranges::count_if(tasks_, Matches(type, target)))};
}

std::string GameController::GetTaskId_AtTime(std::string_view type, TaskTarget target) const {
  return TextOf(_FindSoonestTask(type, target), &TaskModel::id);
}

// Booster and fever tasks take part in this search too, with their description in hero_id.
const TaskModel* GameController::_FindHeroTask(std::string_view hero_id) const {
  return FindBy(tasks_, &TaskModel::hero_id, hero_id);
}

std::string GameController::GetTaskId_Hero(std::string_view hero_id) const {
  return TextOf(_FindHeroTask(hero_id), &TaskModel::id);
}

std::string GameController::GetTaskType(std::string_view hero_id) const {
  return TextOf(_FindHeroTask(hero_id), &TaskModel::type);
}

// The single argument is a hero id here, whereas the overload with a target reads its first
// argument as a task type.
int GameController::GetTaskRemainTime(std::string_view hero_id) const {
  const TaskModel* task = _FindHeroTask(hero_id);
  return task ? task->SecondsLeft() : 0;
}

int GameController::GetTaskTotalTime(std::string_view hero_id) const {
  const TaskModel* task = _FindHeroTask(hero_id);
  return task ? task->total : 0;
}

// Overwrites the record in place, so its position, which GetBuildingId returns, does not change. A
// type that is not in the list is ignored.
void GameController::ChangeBuildingModel(const MsgBuilding& building) {
  if (auto* known = FindBy(realm.buildings, &MsgBuilding::type_building, building.type_building))
    *known = building;
}

void GameController::UnLockBuilding(const std::string& type) {
  if (views.city_layer) views.city_layer->UnLock(type);
  for (MsgBuilding& building : realm.buildings) {
    if (building.type_building == type) building.is_locked = false;
  }
}

// For a develop task, target_id holds the building's type. ShowUpdate calls this again on each
// pass while the expired task stays in the list, and the status check makes the repeats do nothing
// and leaves other statuses alone.
void GameController::ChangeDevelopData(const TaskModel& task) {
  MsgBuilding* building = FindBy(realm.buildings, &MsgBuilding::type_building, task.target_id);
  if (building && building->status_task == g_api_constants.TASK_STATUS_INPROGRESS)
    building->status_task = g_api_constants.TASK_STATUS_CANCOMPLETE;
}
