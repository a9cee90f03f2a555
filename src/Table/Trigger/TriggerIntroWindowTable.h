// The full-screen intros of one episode,
// by intro id.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct TriggerIntroWindowInfo {
  std::string key;
  std::array<std::string, 4> effect_files;  // Built in this order; empty for none.
  std::array<std::string, 3> texts;         // Not shown.

  static TriggerIntroWindowInfo FromRow(const TableRow& row);
};

class TriggerIntroWindowTableBase : public TableCSVParser<TriggerIntroWindowInfo> {
 public:
  TriggerIntroWindowTableBase();

  void Read(std::string_view episode);
  const TriggerIntroWindowInfo* GetTriggerIntroWindowInfo(std::string_view key) const {
    return Find(key);
  }
};

class TriggerIntroWindowTable : public TriggerIntroWindowTableBase,
                                public Sv::Singleton<TriggerIntroWindowTable> {};
