#include <gtest/gtest.h>

#include "menu/SettingView.h"

namespace {

TEST(SettingViewRules, LanguagesBeyondTheListReadAsEnglish) {
  EXPECT_EQ(SettingView::LanguageRow("KR"), 0);
  EXPECT_EQ(SettingView::LanguageRow("RU"), 8);
  EXPECT_EQ(SettingView::LanguageRow("TH"), 1);
  EXPECT_EQ(SettingView::LanguageRow("ID"), 1);
  EXPECT_EQ(SettingView::LanguageRow("Klingon"), 1);
  EXPECT_STREQ(SettingView::FlagNumber(0), "02");
  EXPECT_STREQ(SettingView::FlagNumber(7), "14");
  EXPECT_STREQ(SettingView::FlagNumber(9), "02");
  EXPECT_STREQ(SettingView::FlagNumber(-1), "02");
}

TEST(SettingViewRules, ACodesTimeIsMinutesAndSeconds) {
  EXPECT_EQ(SettingView::CodeTimeText(3725), "62m 5s");
  EXPECT_EQ(SettingView::CodeTimeText(60), "1m 0s");
  EXPECT_EQ(SettingView::CodeTimeText(59), "59s");
  EXPECT_EQ(SettingView::CodeTimeText(0), "0s");
}

}  // namespace
