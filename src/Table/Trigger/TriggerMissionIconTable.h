// The icons of one episode's chapters,
// by chapter id.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct TriggerMissionIconInfo {
  std::string key;
  std::string icon_file;
  std::string pressed_file;
  std::string window_id;  // Kept by the icon, and not shown.

  static TriggerMissionIconInfo FromRow(const TableRow& row);
};

class TriggerMissionIconTableBase : public TableCSVParser<TriggerMissionIconInfo> {
 public:
  TriggerMissionIconTableBase();

  void Read(std::string_view episode);
  const TriggerMissionIconInfo* GetTriggerMissionIconInfo(std::string_view key) const {
    return Find(key);
  }
};

class TriggerMissionIconTable : public TriggerMissionIconTableBase,
                                public Sv::Singleton<TriggerMissionIconTable> {};
