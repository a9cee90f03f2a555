/*
 * Starts a timer from a task or a building, fixing its end as the current time plus the remaining
 * seconds.
 */
#include "Common/Models/TaskModel.h"

#include "messages/Constants.h"
#include "messages/Records.h"

TaskModel::TaskModel(const MsgTask& task)
    : id(task.id),
      type(task.type_task),
      target_id(task.target_id),
      hero_id(task.hero_id),
      remaining(task.due_to),
      total(task.time_total),
      ends_at(WallTimeNow() + task.due_to) {}

// Nothing has elapsed yet, so remaining and total both equal need_time; id stays empty.
TaskModel::TaskModel(const MsgBuilding& building)
    : type(g_api_constants.TASK_DEVELOP),
      target_id(building.type_building),
      hero_id(building.hero_id),
      remaining(building.need_time),
      total(building.need_time),
      ends_at(WallTimeNow() + building.need_time) {}
