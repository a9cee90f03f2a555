// The steps of the prologue, played in file order.
// The table exists from launch, because the prologue plays during the first download.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct PrologueInfo {
  std::string key;
  std::string timeline_file;  // A change of file fades the scene out.
  std::string sequence;
  float button_x = 0;
  float button_y = 0;
  std::string button_kind;  // "SCREEN", "RECT" or "ARROW"; anything else for no button.
  std::string text;         // Empty for no text box.
  bool large_text = false;
  float text_delay = 0;  // Seconds.
  float text_x = 0;
  float text_y = 0;

  static PrologueInfo FromRow(const TableRow& row);
};

class PrologueTable : public TableCSVParser<PrologueInfo>, public Sv::Singleton<PrologueTable> {
 public:
  PrologueTable();

  const PrologueInfo* GetPrologueInfo(std::string_view key) const { return Find(key); }
  const PrologueInfo* GetPrologueInfo(std::size_t index) const { return GetInfo(index); }
};
