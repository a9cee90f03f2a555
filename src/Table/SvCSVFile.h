// One data table file as rows of text fields, with typed access to the cells.
// A field counts only when a comma follows it, and the files are stored scrambled.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SvCSVFile {
 public:
  // Added to every stored byte to undo the scramble, which adds 0x5B.
  static constexpr std::uint8_t kScrambleConstant = 0x100 - 0x5B;

  // A file that cannot be read is logged and leaves the reader without rows.
  bool openFile(const std::string& path);
  // Takes the stored, scrambled bytes.
  void Load(std::string bytes);
  // Takes plain text.
  void Parse(std::string_view text);

  // The stored bytes did not unscramble to text.
  bool damaged() const { return damaged_; }
  int row_count() const { return static_cast<int>(rows_.size()); }
  // The fields of the longest row.
  int column_count() const { return column_count_; }

  // Empty for a cell that does not exist.
  const std::string& getData(int row, int col) const;

  // A column that no row has gives the fallback. A cell that is only missing from its own row
  // reads as empty text, and so as 0 or false.
  int ToNum(int row, int col, int fallback) const;  // The fallback, too, for anything but digits.
  float ToFloat(int row, int col, float fallback) const;
  bool ToBool(int row, int col, bool fallback) const;
  std::string ToString(int row, int col, std::string_view fallback) const;  // And for "-".

  // The first row that has the text in the column, or -1.
  int findColsData(int col, std::string_view text) const;

 private:
  std::vector<std::vector<std::string>> rows_;
  int column_count_ = 0;
  bool damaged_ = false;
};
