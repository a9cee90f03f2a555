// The battle effects by id: how each is played,
// the files it is made of and its sound.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Common/Util/NamedEnums.h"
#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"
#include "Table/TableFileErrFinder.h"

struct BattleFxInfo {
  std::string key;
  BattleFxType::Enum type = BattleFxType::None;
  std::array<std::string, 4> params;  // Files; the type gives them their roles.
  std::string sound;
  float sound_delay = 0;  // Seconds.

  static BattleFxInfo FromRow(const TableRow& row);
};

class BattleFXTable : public TableCSVParser<BattleFxInfo>, public Sv::Singleton<BattleFXTable> {
 public:
  explicit BattleFXTable(FileCheck check = FileCheck::Off);

  const BattleFxInfo* GetBattleFXInfo(std::string_view key) const { return Find(key); }

 private:
  void _Verify() const;
};
