/*
 * Specifies the CSV dialect that the tables are written in and the conversions from its cells.
 * Text is parsed from memory, then read back by row and column, counted from zero. The rule that
 * shapes the rest is that a comma ends a field, so whatever follows the last comma of a line is
 * dropped.
 */
#include <gmock/gmock.h>

#include "Table/SvCSVFile.h"

namespace {

SvCSVFile Parse(std::string_view text) {
  SvCSVFile file;
  file.Parse(text);
  return file;
}

TEST(SvCSVFileTest, AFieldCountsOnlyWhenACommaFollowsIt) {
  // Quotes count only at the start of a field: there a doubled quote gives one, and commas and \n
  // are kept. Elsewhere quotes are plain characters. A quoted field that never closes is lost, but
  // those before it remain.
  const std::pair<const char*, std::vector<std::string>> kCases[] = {
      {"a,b,c\r", {"a", "b"}},
      {"a,,c,\r", {"a", "", "c"}},
      {"\r", {}},
      {"\xEF\xBB\xBF"
       "a,",
       {"a"}},
      {R"(x\ny,n,)", {"x\ny", "n"}},
      {R"("a""b","c,\nd","","""",)", {"a\"b", "c,\nd", "", "\""}},
      {R"("ab"c\n"d,e"f,)", {"abc\\n\"d", "e\"f"}},
      {R"(a,"never, closed,)", {"a"}},
      {R"(a,")", {"a"}},
  };
  for (const auto& [line, expected] : kCases) {
    const SvCSVFile file = Parse(line);
    std::vector<std::string> fields;
    for (int col = 0; col < file.column_count(); ++col) fields.push_back(file.getData(0, col));
    EXPECT_EQ(file.row_count(), 1) << line;
    EXPECT_EQ(fields, expected) << line;
  }
}

TEST(SvCSVFileTest, ReadsTypedCells) {
  struct Case {
    std::string cell;
    int number;
    float real;
    bool flag;
  };
  // ToNum takes the whole cell or gives the fallback, so "1.5" and "1x" give 99, while ToFloat
  // reads as far as it can and gives 1.5 and 1. Empty and "-" count as 0, not as the fallback.
  // Only "1" and "TRUE" are true.
  const Case kCases[] = {{"12", 12, 12, false}, {"+12", 12, 12, false}, {"-12", -12, -12, false},
                         {"", 0, 0, false},     {"-", 0, 0, false},     {"1.5", 99, 1.5, false},
                         {" 1", 99, 1, false},  {"1x", 99, 1, false},   {"1", 1, 1, true},
                         {"TRUE", 99, 0, true}, {"True", 99, 0, false}};
  for (const auto& [cell, number, real, flag] : kCases) {
    const SvCSVFile file = Parse(cell + ",");
    EXPECT_EQ(file.ToNum(0, 0, 99), number) << cell;
    EXPECT_EQ(file.ToFloat(0, 0, 99), real) << cell;
    EXPECT_EQ(file.ToBool(0, 0, true), flag) << cell;
    EXPECT_EQ(file.ToString(0, 0, "fallback"), cell == "-" ? "fallback" : cell);
  }
}

TEST(SvCSVFileTest, OnlyAColumnThatNoRowHasGivesTheFallback) {
  const SvCSVFile file = Parse("a,b,\n\n\nc,\n");
  EXPECT_EQ(file.row_count(), 2);
  EXPECT_EQ(file.findColsData(0, "c"), 1);
  EXPECT_EQ(file.findColsData(1, "c"), -1);
  // Row 1 is short, and rows 2 and -1 do not exist, yet column 1 exists thanks to the first row,
  // so all three read as an empty cell there.
  for (const int row : {1, 2, -1}) {
    EXPECT_EQ(file.ToNum(row, 1, 7), 0);
    EXPECT_EQ(file.ToString(row, 1, "fallback"), "");
    EXPECT_EQ(file.ToNum(row, 2, 7), 7);
    EXPECT_EQ(file.ToFloat(row, 2, 7), 7);
    EXPECT_TRUE(file.ToBool(row, 2, true));
  }
}

}  // namespace
