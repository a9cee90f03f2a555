// Tells the tables' authors which of the files named in a table do not exist.
// A table runs this check only when it is created with FileCheck::On.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"

enum class FileCheck { Off, On };

class TableFileErrFinder : public Sv::Singleton<TableFileErrFinder> {
 public:
  // A report line, or an empty text when the cell is empty or its file exists.
  static std::string FindImage(std::string_view cell, std::string_view column_name, int line);

  // Writes "Table_Dev/" + the table's name + ".Err", unless the report is empty.
  static void WriteReport(std::string_view table_path, std::string_view report);
};
