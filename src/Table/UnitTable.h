// The icon and the basic attack of each army unit,
// by unit id.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/NamedEnums.h"
#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct UnitInfo {
  std::string key;
  UnitIconKind::Enum icon = UnitIconKind::icon_Archer;
  std::string attack_skill;  // A key of SkillEffectTable.

  static UnitInfo FromRow(const TableRow& row);
};

class UnitTable : public TableCSVParser<UnitInfo>, public Sv::Singleton<UnitTable> {
 public:
  UnitTable();

  const UnitInfo* GetUnitInfo(std::string_view key) const { return Find(key); }
  const UnitInfo* GetUnitInfoSafe(std::string_view key) const { return FindOrFirst(key); }
};
