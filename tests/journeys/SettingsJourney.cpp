// The settings, from the sub menu: a notification switched, a coupon redeemed, the language
// changed and changed back, and another lord's realm taken over with its transfer code.
#include <gmock/gmock.h>

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneTags.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "messages/AuthMessages.h"
#include "support/Journey.h"

namespace {

using standins::Account;

// Both tests use one game from city to settings and back to the title more than once, so each step
// relies on the screen the one before it left open. The helpers cover the two stretches that
// recur: opening the settings from the city, and signing in after something has restarted the
// game.
class SettingsJourney : public support::Journey {
 protected:
  // Starts from the city. The captions are looked up as shown, so the defaults fit the English
  // game. The final settling lets a caller measure boxes on a page that has come to rest.
  void OpenSettings(std::string_view menu = "Menu", std::string_view settings = "Settings") {
    player.Tap(menu);
    player.Tap(settings);
    player.Settle();
  }

  // The title in any language: the prompt is a picture, and a server once chosen stays chosen.
  void SignInAgain() {
    WaitForScene(scene_tags::kTitle.scene);
    player.Settle();
    SignIn();
  }
};

TEST_F(SettingsJourney, ANotificationACouponAndTheLanguage) {
  EnterCity();
  OpenSettings();
  player.WaitFor("Notifications");
  player.Screenshot("settings-game");
  // The switch that follows its label on its line: the left column's stands as near the label's
  // box.
  const engine::Rect raids = player.Find("Raids")->bounds;
  // Several checkboxes share the page, so the right one is picked by position: its centre must lie
  // beyond the label's right edge and within the label's height, edges included. A label at y 400
  // with height 30 accepts centres from 400 to 430. The first match in FindAll's order wins.
  const std::vector<support::Seen> boxes = player.FindAll("Checkbox");
  const auto after_raids = std::ranges::find_if(boxes, [&](const support::Seen& box) {
    const auto middle = box.bounds.Center();
    return middle.x > raids.MaxX() && middle.y >= raids.y && middle.y <= raids.y + raids.height;
  });
  // An assertion rather than an expectation, because the next line dereferences the iterator.
  ASSERT_NE(after_raids, boxes.end());
  player.TapAt(after_raids->bounds.Center());
  player.Settle();
  EXPECT_EQ(server.Last<MsgAuthPushsettingRequest>().type_setting, "SETTING_PUSH_RAID");
  EXPECT_FALSE(server.Last<MsgAuthPushsettingRequest>().value);
  // Edit is used here just to look at the server's account: the switch must have changed there as
  // well as in the request. The raid setting is expected at index 0.
  server.Edit([](Account& account) { EXPECT_FALSE(account.push_settings[0].value); });

  player.Tap("Event");
  player.Tap("Enter coupon");
  player.WaitFor("Enter your coupon code.");
  player.Tap("Name field");
  player.Type("HARVEST2026");
  player.PressEnter();
  player.Settle();
  player.Screenshot("settings-coupon");
  player.Tap("OK");
  player.WaitFor("The coupon's gift is in your mailbox.");
  player.Tap("OK");
  // The popup's OK leaves the coupon prompt to close as well; the tabs are tapped once it is gone.
  player.WaitUntilGone("Enter your coupon code.");
  EXPECT_EQ(server.Last<MsgAuthCouponRequest>().coupon_number, "HARVEST2026");

  player.Tap("Game");
  // The button bears the name of the current language and opens the list. On the way back it is
  // therefore 한국어 that is tapped first, and English after it.
  player.Tap("English");
  player.WaitFor("Language");
  player.Screenshot("settings-languages");
  player.Tap("한국어");
  player.Tap("OK");
  player.WaitFor("Change the language? The game starts again.");
  player.Tap("OK");
  WaitForScene(scene_tags::kTitle.scene);
  player.WaitFor(kTitlePrompt);
  // The prompt is found by the same name in both languages, so finding it proves nothing about the
  // change. The folder its picture comes from does.
  EXPECT_THAT(player.Find(kTitlePrompt)->source, testing::StartsWith("Localization/KR/"))
      << "The prompt is a picture of the language.";
  player.Screenshot("settings-title-korean");
  SignInAgain();
  EXPECT_EQ(SvClientUserDataManager::Get()->data().country_code, "KR");
  // The check before this sees the settings in memory. Loading them again replaces those with what
  // was stored, so the next check fails if the change was never saved.
  ASSERT_TRUE(SvClientUserDataManager::Get()->LoadClientData());
  EXPECT_EQ(SvClientUserDataManager::Get()->data().country_code, "KR") << "It is saved.";
  player.WaitFor("요새");  // The fortress; the other names are the server's.
  player.Screenshot("settings-city-korean");

  player.Tap("메뉴");  // The menu bar's captions are pictures of the language.
  player.WaitFor("커뮤니티");
  player.Screenshot("settings-menu-korean");
  player.Tap("설정");
  player.Settle();
  player.WaitFor("알림");
  EXPECT_EQ(player.FindAll("켜짐").size(), 2u)
      << "The sound switches are pictures of the language.";
  player.Screenshot("settings-game-korean");
  player.Tap("한국어");
  player.Tap("English");
  player.Tap("확인");
  player.WaitFor("언어를 바꾸시겠습니까? 게임이 다시 시작됩니다.");
  player.TapBeside("확인", "취소");  // The title says it too.
  SignInAgain();
  EXPECT_EQ(SvClientUserDataManager::Get()->data().country_code, "EN");
  player.WaitFor("Fortress");
}

TEST_F(SettingsJourney, AnotherRealmIsTakenOverWithItsTransferCode) {
  EnterCity();
  OpenSettings();
  player.Tap("Account");
  player.WaitFor("Start over");
  player.Screenshot("settings-account-guest");
  player.Tap("Support");
  // Must stop the test when there was no call, since back() on an empty list is undefined.
  ASSERT_TRUE(java.Called("showFAQs"));
  EXPECT_NE(java.Calls("showFAQs").back().find("Ravenna"), std::string::npos);
  player.Tap("Google sign-in");
  // Signing in with Google from the settings goes through the title again, so the provider is
  // checked after a fresh sign-in and the settings have to be reopened from the city.
  SignInAgain();
  EXPECT_EQ(Game().account.provider, "GOOGLE");

  OpenSettings();
  player.Tap("Account");
  player.WaitFor("Device link");
  player.Screenshot("settings-account-linked");
  // First the giving side of a transfer, which shows a code for another device; the receiving side
  // follows from the same page, under Code.
  player.Tap("Device link");
  player.Tap("This is the old device");
  player.Tap("Another kind");
  player.WaitFor("Type this code on the other device.");
  player.Screenshot("settings-device-code");
  player.Tap("OK");
  player.Settle();
  player.Tap("Code");
  player.WaitFor("Lord");
  player.Tap("OK");  // Greyed until both are typed.
  EXPECT_EQ(server.Count("auth.accountpoke"), 0);
  // Both inputs are called Name field, so each is told apart by the text next to it.
  player.TapBeside("Name field", "Lord");
  player.Type("Seren");
  player.PressEnter();
  player.Settle();
  player.TapBeside("Name field", "The code is given on the other realm's settings.");
  player.Type("SEREN2468");
  player.PressEnter();
  player.Settle();
  player.Screenshot("settings-code");
  player.Tap("OK");
  player.WaitFor("Load this lord");
  // The lord behind the code is shown by level and name before anything is taken over; the
  // transfer itself waits for the next tap.
  EXPECT_TRUE(player.Sees("Lv31 Seren"));
  player.Screenshot("settings-transfer");
  player.Tap("Load this lord");
  player.WaitFor("This lord is now yours. The game will restart.");
  player.Tap("OK");
  WaitForScene(scene_tags::kTitle.scene);
  // Counted after the restart, so a link request sent a second time on the way to the title would
  // show up too.
  EXPECT_EQ(server.Count("auth.accountlink"), 1);
}

}  // namespace
