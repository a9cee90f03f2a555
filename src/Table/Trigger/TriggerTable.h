// The triggers of one episode:
// each runs its actions once all its conditions hold.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct TriggerInfo {
  std::string key;
  std::array<std::string, 3> conditions;  // Condition ids, or else tags; empty for none.
  std::array<std::string, 3> actions;     // Action ids; empty for none.
  std::string tag;  // Becomes the episode's current tag when the trigger has run.

  static TriggerInfo FromRow(const TableRow& row);
};

class TriggerTableBase : public TableCSVParser<TriggerInfo> {
 public:
  TriggerTableBase();

  void Read(std::string_view episode);
  const TriggerInfo* GetTriggerInfo(std::string_view key) const { return Find(key); }
};

class TriggerTable : public TriggerTableBase, public Sv::Singleton<TriggerTable> {};
