#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Models/GameController.h"
#include "Common/Models/SvURLHolder.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "menu/SettingView.h"
#include "platform-library/FZConstants.h"
#include "platform-library/FZData.h"
#include "support/DrawnRecord.h"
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

  void OpenAccount() {
    Open<SettingView>(&scene(), 10, SettingView::Tab::Account);
    player.Settle();
    frame_top_ = FrameTop();
  }

  // The title's middle stands 62 below the frame's top.
  float FrameTop() const { return player.Find("Settings")->bounds.Center().y - 62; }

  // The notifications' own tick box, on the heading's line.
  std::optional<support::Seen> MasterSwitch() const {
    for (const support::Seen& box : player.FindAll("Window_Common:53:5")) {
      if (std::abs(box.bounds.Center().x - 310) < 2) return box;
    }
    return std::nullopt;
  }

  float frame_top_ = 0;
};

// Every tab's places are given with x on the screen, as the game tab's: what a tab centres stands
// in the middle of the screen, at 360, and its heading begins at 70.
TEST_F(SettingViewTest, EachTabStandsOnTheMiddleOfTheScreen) {
  const struct {
    SettingView::Tab tab;
    const char* centred;
    const char* heading;
    float heading_middle;                                                  // Below the frame's top.
  } cases[] = {{SettingView::Tab::Account, "Start over", "Account", 233},  // A guest's account.
               {SettingView::Tab::Event, "Enter coupon", "Coupons", 233},
               {SettingView::Tab::Code, "Link this account to take a realm.", "Link account", 233}};
  for (const auto& [tab, centred, heading, heading_middle] : cases) {
    SCOPED_TRACE(centred);
    Open<SettingView>(&scene(), 10, tab);
    player.Settle();
    const float frame_top = FrameTop();
    const auto middle = player.Find(centred);
    ASSERT_TRUE(middle);
    EXPECT_NEAR(middle->bounds.Center().x, 360, 1);
    // The heading, not the tab of the same name.
    const std::vector<support::Seen> named = player.FindAll(heading);
    ASSERT_FALSE(named.empty());
    const auto head = std::ranges::max_element(
        named, {}, [](const support::Seen& seen) { return seen.bounds.y; });
    EXPECT_NEAR(head->bounds.x, 70, 1);
    EXPECT_NEAR(head->bounds.Center().y, frame_top + heading_middle, 1);
    player.PressBack();
    player.Settle();
  }
}

// The notifications' heading stands beside its tick box, as every label beside its own.
TEST_F(SettingViewTest, TheNotificationsHeadingStandsBesideItsTickBox) {
  Open<SettingView>(&scene(), 10);
  player.Settle();
  const auto heading = player.Find("Notifications");
  ASSERT_TRUE(heading);
  const std::optional<support::Seen> master = MasterSwitch();
  ASSERT_TRUE(master);
  EXPECT_NEAR(heading->bounds.Center().y, master->bounds.Center().y, 1);
  EXPECT_LE(heading->bounds.MaxX(), master->bounds.x);
}

// The push switch reaches the account only when a tab is built again, as by a tap on the current
// tab, which builds it afresh.
TEST_F(SettingViewTest, ATapOnTheCurrentTabBuildsItAfresh) {
  Open<SettingView>(&scene(), 10);
  player.Settle();
  const bool enabled = Game().account.push_enabled;
  const std::optional<support::Seen> master = MasterSwitch();
  ASSERT_TRUE(master);
  player.TapAt(master->bounds.Center());
  player.Settle();
  EXPECT_EQ(Game().account.push_enabled, enabled);
  player.Tap("Game");
  player.Settle();
  EXPECT_EQ(Game().account.push_enabled, !enabled);
}

// The server row stands at its line with the player's server under its button, clear of it; the
// tabs' captions keep their size.
TEST_F(SettingViewTest, TheServerRowStandsOnItsLineWithThePlayersServerUnderIt) {
  MsgAddressInfo& listed = SvURLHolder::Get()->servers().emplace_back();
  listed.name = "Emberfall";
  listed.address_str = "ember:1";
  SvURLHolder::Get()->servers().emplace_back().address_str = "dawn:1";
  SvClientUserDataManager::Get()->Change([](auto& data) { data.server_addr = "ember:1"; });
  OpenAccount();

  const auto change = player.Find("Change server");
  const auto support = player.Find("Support");
  const auto now = player.Find("Now: Emberfall");
  ASSERT_TRUE(change && support && now);
  EXPECT_NEAR(change->bounds.Center().x, 220, 1);
  EXPECT_NEAR(support->bounds.Center().x, 500, 1);
  EXPECT_NEAR(change->bounds.Center().y, frame_top_ + 800, 1);
  EXPECT_NEAR(support->bounds.Center().y, frame_top_ + 800, 1);
  EXPECT_NEAR(now->bounds.Center().x, 220, 1);
  EXPECT_NEAR(now->bounds.Center().y, frame_top_ + 855, 1);
  EXPECT_EQ(support::DrawnLabel("Code")["font_size"], "25.0");
}

// The Google picture stands on its bottom-left corner: alone in the middle of the tab, and beside
// the device link on that button's middle line.
TEST_F(SettingViewTest, TheGooglePictureStandsInTheMiddleOrBesideTheDeviceLink) {
  constexpr const char* kPicture = "Common/welcome/icon_googleplus_normal.png";
  OpenAccount();
  const auto alone = player.Find(kPicture);
  ASSERT_TRUE(alone);
  EXPECT_NEAR(alone->bounds.x, 230, 1);
  EXPECT_NEAR(alone->bounds.MaxY(), frame_top_ + 350, 1);
  EXPECT_NEAR(alone->bounds.Center().x, 360, 1);
  player.PressBack();
  player.Settle();

  // A guest whom the platform knows, as every guest after signing up.
  Game().account.provider = FZ::TYPE_PROVIDER_GUEST;
  FZData::accountInfo.accounts[FZ::TYPE_PROVIDER_GUEST] = "device-id";
  OpenAccount();
  const auto beside = player.Find(kPicture);
  const auto device = player.Find("Device link");
  ASSERT_TRUE(beside && device);
  EXPECT_NEAR(beside->bounds.x, 100, 1);
  EXPECT_NEAR(device->bounds.Center().x, 490, 1);
  EXPECT_NEAR(beside->bounds.Center().y, device->bounds.Center().y, 1);
  EXPECT_NEAR(device->bounds.Center().y, frame_top_ + 308, 1);
  EXPECT_LT(beside->bounds.MaxX(), device->bounds.Center().x - 238 / 2);
}

// The code window's line and the code tab's labels keep their size, and the code tab's warning
// stands clear of the heading above it.
TEST_F(SettingViewTest, TheDeviceLinksAndTheCodeTabsLinesKeepTheirSize) {
  const auto size_of = [](std::string_view key) {
    for (const support::DrawnNode& node : support::DrawnNodes()) {
      if (node.find("text_key")->second == key) return node.find("font_size")->second;
    }
    return std::string("not drawn");
  };
  Open<SettingView>(&scene(), 10, SettingView::Tab::Code);
  player.Settle();
  EXPECT_EQ(size_of("ACCOUNT_MOVE_WARNING"), "31.0");
  const auto heading = player.Find("Link account");
  const auto warning = player.Find("Link this account to take a realm.");
  ASSERT_TRUE(heading && warning);
  EXPECT_LE(heading->bounds.MaxY(), warning->bounds.y);
  player.PressBack();
  player.Settle();

  Game().account.provider = FZ::TYPE_PROVIDER_GOOGLE;
  FZData::accountInfo.accounts[FZ::TYPE_PROVIDER_GOOGLE] = "google-id";
  Open<SettingView>(&scene(), 10, SettingView::Tab::Code);
  player.Settle();
  EXPECT_EQ(size_of("LORD_NAME_2"), "31.0");
  player.PressBack();
  player.Settle();
  OpenAccount();
  player.Tap("Device link");
  player.Tap("This is the new device");
  EXPECT_EQ(size_of("DEVICE_LINK_INPUT"), "32.0");
}

}  // namespace
