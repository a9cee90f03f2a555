// The conditions that one episode's triggers test,
// by condition id.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/NamedEnums.h"
#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct TriggerConditionInfo {
  std::string key;
  TriggerConditionFunction::Enum kind = TriggerConditionFunction::None;
  std::string param;  // A chapter, a scene, a trigger object or a value, by kind.

  static TriggerConditionInfo FromRow(const TableRow& row);
};

class TriggerConditionTableBase : public TableCSVParser<TriggerConditionInfo> {
 public:
  TriggerConditionTableBase();

  void Read(std::string_view episode);
  const TriggerConditionInfo* GetTriggerConditionInfo(std::string_view key) const {
    return Find(key);
  }
};

class TriggerConditionTable : public TriggerConditionTableBase,
                              public Sv::Singleton<TriggerConditionTable> {};
