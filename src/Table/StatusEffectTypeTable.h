// The icon and the effects of each status in battle,
// by the status kind of the report.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"
#include "Table/TableFileErrFinder.h"

struct StatusEffectTypeInfo {
  std::string key;
  std::string icon_path;
  std::string new_fx;      // Played when the status is new.
  std::string remains_fx;  // Played when it is applied again.
  std::string run_fx;      // Played each time it acts.
  std::string loop_fx;     // Kept running while it lasts.

  static StatusEffectTypeInfo FromRow(const TableRow& row);
};

class StatusEffectTypeTable : public TableCSVParser<StatusEffectTypeInfo>,
                              public Sv::Singleton<StatusEffectTypeTable> {
 public:
  explicit StatusEffectTypeTable(FileCheck check = FileCheck::Off);

  const StatusEffectTypeInfo* GetStatusEffectTypeInfo(std::string_view key) const {
    return Find(key);
  }

 private:
  void _Verify() const;
};
