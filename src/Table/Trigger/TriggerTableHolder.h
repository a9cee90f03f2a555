// Keeps the seven tables of every episode that has started.
// All trigger code reaches the tables through it.
#pragma once

#include <string_view>

#include "Common/Util/Singleton.h"
#include "Common/Util/StringMap.h"
#include "Table/Trigger/TriggerActionTable.h"
#include "Table/Trigger/TriggerConditionTable.h"
#include "Table/Trigger/TriggerIntroWindowTable.h"
#include "Table/Trigger/TriggerMissionIconTable.h"
#include "Table/Trigger/TriggerTable.h"
#include "Table/Trigger/TriggerTalkTable.h"
#include "Table/Trigger/TriggerWindowTable.h"

struct TriggerTables {
  TriggerActionTableBase actions;
  TriggerConditionTableBase conditions;
  TriggerTableBase triggers;
  TriggerMissionIconTableBase mission_icons;
  TriggerWindowTableBase windows;
  TriggerIntroWindowTableBase intro_windows;
  TriggerTalkTableBase talks;
};

class TriggerTableHolder : public Sv::Singleton<TriggerTableHolder> {
 public:
  // An episode that was read before keeps its tables.
  void ReadTables(std::string_view episode);

  // All null for an episode that was not read.
  const TriggerTables* GetTables(std::string_view episode) const;
  const TriggerActionTableBase* GetTriggerActionTable(std::string_view episode) const;
  const TriggerConditionTableBase* GetTriggerConditionTable(std::string_view episode) const;
  const TriggerTableBase* GetTriggerTable(std::string_view episode) const;
  const TriggerMissionIconTableBase* GetTriggerMissionIconTable(std::string_view episode) const;
  const TriggerWindowTableBase* GetTriggerWindowTable(std::string_view episode) const;
  const TriggerIntroWindowTableBase* GetTriggerIntroWindowTable(std::string_view episode) const;
  const TriggerTalkTableBase* GetTriggerTalkTable(std::string_view episode) const;

 private:
  StringMap<TriggerTables> episodes_;
};
