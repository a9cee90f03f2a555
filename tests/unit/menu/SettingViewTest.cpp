#include <gtest/gtest.h>

#include "menu/SettingView.h"
#include "support/Stage.h"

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

class SettingViewTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }
};

// Every tab's places are given with x on the screen, as the game tab's: what a tab centres stands
// in the middle of the screen, at 360, and its heading begins at 70.
TEST_F(SettingViewTest, EachTabStandsOnTheMiddleOfTheScreen) {
  const struct {
    SettingView::Tab tab;
    const char* centred;
    const char* heading;
  } cases[] = {
      {SettingView::Tab::Account, "Start over", nullptr},  // A guest's account.
      {SettingView::Tab::Event, "Enter coupon", "Coupons"},
      {SettingView::Tab::Code, "Link this account first to take another realm.", "Link account"}};
  for (const auto& [tab, centred, heading] : cases) {
    SCOPED_TRACE(centred);
    Open<SettingView>(&scene(), 10, tab);
    player.Settle();
    const auto middle = player.Find(centred);
    ASSERT_TRUE(middle);
    EXPECT_NEAR(middle->bounds.Center().x, 360, 1);
    if (heading) {
      const auto head = player.Find(heading);
      ASSERT_TRUE(head);
      EXPECT_NEAR(head->bounds.x, 70, 1);
    }
    player.PressBack();
    player.Settle();
  }
}

}  // namespace
