// Collects the faults found in data tables into a report for the tables' authors.
// It starts switched off, and then ignores them.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/NamedEnums.h"
#include "Common/Util/Singleton.h"
#include "File/SvLogRecoder.h"

class TableErrRecoder : public Sv::Singleton<TableErrRecoder> {
 public:
  void On() { log_.On("Table_Err.report"); }
  void AddErrMessage(std::string_view file_label, ERR_TYPE::Enum kind, std::string_view detail);
  // Writes "Table_Dev/Table_Err.report".
  void Print() const { log_.Print(); }

  const std::string& report() const { return log_.text(); }

 private:
  SvLogRecoder log_;
};
