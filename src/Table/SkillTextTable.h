// Three texts for each skill text id.
// The table loader does not create this table.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct SkillTextInfo {
  std::string key;
  std::array<std::string, 3> texts;

  static SkillTextInfo FromRow(const TableRow& row);
};

class SkillTextTable : public TableCSVParser<SkillTextInfo>, public Sv::Singleton<SkillTextTable> {
 public:
  SkillTextTable();

  const SkillTextInfo* GetSkillTextInfo(std::string_view key) const { return Find(key); }
};
