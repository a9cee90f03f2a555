// What the windows of one episode's chapters show,
// by chapter id.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct TriggerWindowInfo {
  std::string key;
  std::string picture_file;
  std::string note;  // Not shown.
  std::string title;
  std::string short_text;  // Beside the rewards.
  std::string description;

  static TriggerWindowInfo FromRow(const TableRow& row);
};

class TriggerWindowTableBase : public TableCSVParser<TriggerWindowInfo> {
 public:
  TriggerWindowTableBase();

  void Read(std::string_view episode);
  const TriggerWindowInfo* GetTriggerWindowInfo(std::string_view key) const { return Find(key); }
};

class TriggerWindowTable : public TriggerWindowTableBase,
                           public Sv::Singleton<TriggerWindowTable> {};
