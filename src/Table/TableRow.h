// One row of a table file, read with the fallbacks that all the tables share.
// Each table turns it into its own record.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "Table/SvCSVFile.h"

class TableRow {
 public:
  TableRow(const SvCSVFile& file, int row) : file_(file), row_(row) {}

  std::string Text(int col) const { return file_.ToString(row_, col, ""); }
  int Number(int col) const { return file_.ToNum(row_, col, -1); }
  float Real(int col) const { return file_.ToFloat(row_, col, -1); }
  bool Flag(int col) const { return file_.ToBool(row_, col, true); }

  template <std::size_t Count>
  std::array<std::string, Count> Texts(int first_col) const {
    std::array<std::string, Count> texts;
    for (std::string& text : texts) text = Text(first_col++);
    return texts;
  }

 private:
  const SvCSVFile& file_;
  int row_;
};
