#include <climits>
#include <cstdint>

#include "Common/Util/StringFormat.h"
#include "Common/Util/StringUtil.h"
#include "support/ResourceTest.h"

namespace {

using namespace SARVOTH::StringUtil;
using StringUtilTest = support::ResourceTest;

TEST_F(StringUtilTest, FormatsLikePrintf) {
  EXPECT_EQ(StringFormat("%s %02d:%+d %.1f%%", std::string("a"), 7, 3, 12.34f), "a 07:+3 12.3%");
  EXPECT_EQ(StringFormat("%d %lld", INT64_C(5000000000), -1), "5000000000 -1");
  EXPECT_EQ(StringFormat("%2$s %1$d", 1, "b"), "b 1");
  EXPECT_EQ(StringFormat("%d", 1, "unused"), "1");
  EXPECT_EQ(StringFormat("100%%9000 %d9000 *", 1), "100%9000 19000 *");
  EXPECT_EQ(StringFormat("%s", std::string(600, 'x')), std::string(600, 'x'));
  EXPECT_EQ(ToString(1.5f), "1.500000");
}

// The word after a number takes the form for that number; braces without a number before them,
// or without a bar, stay as they are.
TEST_F(StringUtilTest, ANumberChoosesTheFormOfItsWord) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {StringFormat("%d {time|times}", 1), "1 time"},
      {StringFormat("%d {time|times}", 0), "0 times"},
      {StringFormat("%d {time|times}", INT64_C(5000000000)), "5000000000 times"},
      {StringFormat("Sell for %d friend {point|points}?", 25), "Sell for 25 friend points?"},
      {StringFormat("%s has %d {hero|heroes}, %d {rune|runes}", "Ravena", 1, 2),
       "Ravena has 1 hero, 2 runes"},
      {StringFormat("%2$d {day|days} %1$s", "left", 1), "1 day left"},
      {StringFormat("100%% {a|b} %d", 1), "100% {a|b} 1"},
      {StringFormat("%d {kept}", 1), "1 {kept}"},
      {StringFormat("%.1f {time|times}", 1.0), "1.0 times"},
      {CountFollowedBy(1, " {time|times}"), "1 time"},
      {CountFollowedBy(19, "% {time|times}"), "19% times"},
  };
  for (const auto& test : cases) EXPECT_EQ(test.text, test.expected);
}

TEST_F(StringUtilTest, ShowsAndLogsAFormatThatDoesNotFit) {
  for (const char* format : {"%s", "%f", "%n", "%d %n", "%d %d", "%d %s %s", "%d%", "%0$d", "%9$d",
                             "%2000000000d", "%.99999999999999999999d", "%1$-9999d", "%*s"}) {
    EXPECT_EQ(StringFormat(format, 2000000000, "text"), format);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr(format));
  }
}

TEST_F(StringUtilTest, DoesNotReadPastTheEndOfAFormat) {
  EXPECT_EQ(StringFormat(std::string_view("5%%").substr(0, 2), 1), "5%");
  EXPECT_NE(TakeErrors(), "");
}

TEST_F(StringUtilTest, ReadsTheLeadingNumber) {
  const std::pair<const char*, int> kCases[] = {{"1,234", 1234},
                                                {" +12x", 12},
                                                {"-,5", -5},
                                                {"", 0},
                                                {"x1", 0},
                                                {"+-1", 0},
                                                {"99,999,999,999", INT_MAX},
                                                {"-99999999999", INT_MIN}};
  for (const auto& [text, number] : kCases) EXPECT_EQ(ToNumSafe(text), number) << text;
}

TEST_F(StringUtilTest, ReplacingDoesNotRescanWhatItInserted) {
  std::string text = "a-a";
  EXPECT_TRUE(ReplaceString(text, "a", "aa"));
  EXPECT_EQ(text, "aa-aa");
  EXPECT_FALSE(ReplaceString(text, "", "x"));
}

TEST_F(StringUtilTest, AcceptsOnlyWellFormedUtf8) {
  for (const char* text : {"", "abc\t\r\n", "é한😀", "\xED\x9F\xBF", "\xF4\x8F\xBF\xBF"}) {
    EXPECT_TRUE(IsUTF8Encode(text)) << text;
  }
  for (const char* text : {"\x7F", "\x01", "\x80", "\xC0\x80", "\xE0\x9F\xBF", "\xED\xA0\x80",
                           "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xE2\x82", "\xE2\x82z"}) {
    EXPECT_FALSE(IsUTF8Encode(text)) << testing::PrintToString(text);
  }
  EXPECT_FALSE(IsUTF8Encode(nullptr));
}

}  // namespace
