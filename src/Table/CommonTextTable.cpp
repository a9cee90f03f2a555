#include "Table/CommonTextTable.h"

#include "engine/platform/Log.h"

CommonTextInfo CommonTextInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .desc = row.Text(1),
  };
}

CommonTextTable::CommonTextTable() : TableCSVParser("CommonTextTable Data Err") {
  _Read("Table/Text/CommonTextTable.csv");
}

const char* CommonTextTable::GetDesc(std::string_view key) const {
  const CommonTextInfo* info = Find(key);
  return info ? info->desc.c_str() : nullptr;
}

std::string CommonText(std::string_view key) {
  const CommonTextTable* table = CommonTextTable::Get();
  if (const char* desc = table ? table->GetDesc(key) : nullptr) return desc;
  engine::Log::Error("Missing common text \"%s\"", key);
  return std::string(key);
}
