// How each skill is shown in battle, by skill id: an action (a key of BattleActionTable)
// and an effect (a key of BattleFXTable) for each of its stages. Any of them may be empty.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Common/Util/NamedEnums.h"
#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct SkillEffectInfo {
  std::string key;
  std::string cast_action;
  std::string cast_fx;
  std::string skill_action;
  std::string skill_fx;
  std::string run_action;
  std::string run_fx;
  std::string hit_action;
  std::string hit_fx;
  std::array<std::string, 2> spare_steps;  // Not played.
  int number = 0;
  std::string extra_name;
  SkillKind::Enum kind = SkillKind::Active;  // Shares its column with `number`.

  static SkillEffectInfo FromRow(const TableRow& row);
};

class SkillEffectTable : public TableCSVParser<SkillEffectInfo>,
                         public Sv::Singleton<SkillEffectTable> {
 public:
  SkillEffectTable();

  const SkillEffectInfo* GetSkillEffectInfo(std::string_view key) const { return Find(key); }

  // The row that shows a skill without one of its own.
  static constexpr std::string_view kDefaultSkill = "SKILL_ACTIVE_DEFAULT";
};
