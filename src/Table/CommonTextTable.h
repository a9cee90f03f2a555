// The common messages by key, such as "NetworkError".
// The table exists from launch, for the screens before the first download.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct CommonTextInfo {
  std::string key;
  std::string desc;

  static CommonTextInfo FromRow(const TableRow& row);
};

class CommonTextTable : public TableCSVParser<CommonTextInfo>,
                        public Sv::Singleton<CommonTextTable> {
 public:
  CommonTextTable();

  const CommonTextInfo* GetCommonTextInfo(std::string_view key) const { return Find(key); }

  // Null for a missing key. To show a text, use CommonText.
  const char* GetDesc(std::string_view key) const;
};

// The message of the key. A missing key is a defect: it is logged, and shown in place of its text.
std::string CommonText(std::string_view key);
