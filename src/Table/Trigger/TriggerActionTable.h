// The actions that one episode's triggers run,
// by action id.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/NamedEnums.h"
#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct TriggerActionInfo {
  std::string key;
  TriggerActionFunction::Enum kind = TriggerActionFunction::None;
  std::string param;  // A dialogue line, a scene, a chapter, a trigger object or a value, by kind.

  static TriggerActionInfo FromRow(const TableRow& row);
};

class TriggerActionTableBase : public TableCSVParser<TriggerActionInfo> {
 public:
  TriggerActionTableBase();

  void Read(std::string_view episode);
  const TriggerActionInfo* GetTriggerActionInfo(std::string_view key) const { return Find(key); }
};

class TriggerActionTable : public TriggerActionTableBase,
                           public Sv::Singleton<TriggerActionTable> {};
