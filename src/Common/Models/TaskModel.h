// A running timer: one of the server's timed tasks, or a booster or a fever. The last two have no
// id and keep their name as the target and their description as the hero.
#pragma once

#include <string>

#include "Common/Models/WallTime.h"

struct MsgBuilding;
struct MsgTask;

struct TaskModel {
  TaskModel() = default;
  explicit TaskModel(const MsgTask& task);
  // The development that has just begun on a building.
  explicit TaskModel(const MsgBuilding& building);

  int SecondsLeft() const { return SecondsUntil(ends_at); }

  std::string id;
  std::string type;
  std::string target_id;
  std::string hero_id;
  int remaining = 0;  // As received; the tick zeroes it when the task ends.
  int total = 0;
  WallTime ends_at = 0;
};
