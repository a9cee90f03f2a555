/*
 * Exercises calls between the game and Java in both directions: notices, friends and messages, the
 * clipboard, support pages, sound, alarms and the desktop's browser. Results that arrive from Java
 * show in the game only after a frame has run, so tests wait for Java to settle or for frames
 * before they look. SetOutcome decides how a Java method answers and must come before the call it
 * affects. The recorded calls show the arguments Java received.
 */
#include <filesystem>
#include <fstream>
#include <thread>

#include "Common/Models/GameController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SvSoundManager.h"
#include "engine/jni/Jni.h"
#include "platform-bridge/CodeCopyPasteManager.h"
#include "platform-bridge/FacebookManager.h"
#include "platform-bridge/JavaSnapshot.h"
#include "platform-bridge/KRPManager.h"
#include "platform-bridge/NotiWebView.h"
#include "platform-bridge/SupportDesk.h"
#include "platform-bridge/WebView.h"
#include "standins/desktop/JavaSide.h"
#include "standins/desktop/TemporaryDirectory.h"
#include "support/Stage.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using namespace std::chrono_literals;
using SendResult = FacebookManager::SendResult;

constexpr char kActivity[] = "com/orlemo/PXSARVOTH/Sarvoth";

class JavaBridgesTest : public support::Stage {
 protected:
  // Has Java's own thread do something, with no frame running meanwhile.
  static void InJava(const char* class_name, const char* method) {
    ASSERT_TRUE(engine::jni::CallStatic(class_name, method));
    // Waits for Java's thread to finish, so that the caller can look at the effects or run the
    // next frame without a race.
    standins::java_side::Settle();
  }
};

TEST_F(JavaBridgesTest, NoticeClosedOnAJavaThreadTakesEffectInTheNextFrame) {
  NotiWebView& notices = *NotiWebView::Get();
  java.SetOutcome("createNotiWebview", "day");
  notices.createNotiWebView({"picture", "link", "n1", "Not today", "OK"});
  standins::java_side::Settle();
  EXPECT_THAT(java.Calls("createNotiWebview"),
              ElementsAre("createNotiWebview(picture, link, n1, Not today, OK, false)"));
  // Java has already reported the notice closed, yet the page still counts as open: the report is
  // held until a frame runs, which keeps the game's state on its own thread.
  EXPECT_THAT(notices.open_pages(), ElementsAre("n1"));

  player.WaitFrames(1);
  EXPECT_THAT(notices.open_pages(), IsEmpty());
  EXPECT_THAT(notices.closed_for_one_day(), ElementsAre("n1"));
}

TEST_F(JavaBridgesTest, FriendsAreFetchedOnceAndMessagesReportTheirOutcome) {
  FacebookManager& social = *FacebookManager::Get();
  social.TryFriendList(false);
  EXPECT_TRUE(social.is_request_running());
  player.WaitFrames(1);
  // The friends have already been fetched, so this second call starts no request.
  social.TryFriendList(false);
  EXPECT_FALSE(social.is_request_running());
  EXPECT_TRUE(social.is_logged_in());
  ASSERT_EQ(social.friends(false).size(), 2u);
  EXPECT_EQ(social.friends(false)[1].name, "Tomas");
  // The two kinds of friends are kept apart; only those asked for with false have been fetched.
  EXPECT_THAT(social.friends(true), IsEmpty());

  const std::vector<std::string> ids{"a", "b"};
  for (const auto& [outcome, result] :
       {std::pair("fail", SendResult::Failed), {"", SendResult::Sent}}) {
    // The failure comes first, so the second round also shows that an earlier Failed does not
    // stick.
    java.SetOutcome("SendMessageFriend", outcome);
    social.SendMessageFriend("Join", "Come 🏰", ids);
    // The result stays at Sending until a frame has run, even if Java has answered already.
    EXPECT_EQ(social.send_result(), SendResult::Sending);
    player.WaitFrames(1);
    EXPECT_EQ(social.send_result(), result);
  }
  EXPECT_EQ(java.Calls("SendMessageFriend").back(), "SendMessageFriend(Join, Come 🏰, [a, b])");
}

TEST_F(JavaBridgesTest, NothingWaitsForACallThatFailed) {
  // Each of these Java methods now throws. No answer will follow, so the game has to undo its
  // waiting state at once; no frame runs before the checks below.
  for (const char* method : {"createNotiWebview", "FacebookFriend_invitable", "SendMessageFriend"})
    java.SetOutcome(method, "throw");
  NotiWebView::Get()->createNotiWebView({.id = "n1"});
  FacebookManager::Get()->TryFriendList(true);
  FacebookManager::Get()->SendMessageFriend("", "", {});

  EXPECT_THAT(NotiWebView::Get()->open_pages(), IsEmpty());
  EXPECT_FALSE(FacebookManager::Get()->is_request_running());
  EXPECT_EQ(FacebookManager::Get()->send_result(), SendResult::Failed);
}

TEST_F(JavaBridgesTest, TransferCodeCrossesTheClipboardButNotTheLog) {
  CodeCopyPasteManager& clipboard = *CodeCopyPasteManager::Get();
  // An empty code does not paste as nothing: the reader sees the localized NO_CODE text instead.
  for (const auto& [copied, pasted] :
       {std::pair<std::string, std::string>("K7-SECRET", "K7-SECRET"),
        {"", XeLocalizedString("NO_CODE")}}) {
    clipboard.Copy(copied);
    InJava("clipboardtest/Main/CopyPaste", "paste");
    player.WaitFrames(1);
    EXPECT_EQ(clipboard.code_text(), pasted);
  }
  EXPECT_FALSE(log.Has("K7-SECRET"));
}

TEST_F(JavaBridgesTest, OneWayCallsMatchTheirJavaSignatures) {
  WebView().createWebView("https://example.test/help");
  KRPManager::Get()->LaunchPromotion();
  SupportDesk::setUserIdentifier("l1");
  SupportDesk::login("l1", "Ravenna", "");
  // The map reaches Java as two arrays of equal order, keys and values, so LordId stands beside l1
  // and Server beside One.
  SupportDesk::showFAQs({{"LordId", "l1"}, {"Server", "One"}});
  SupportDesk::showSingleFAQ("42");
  SupportDesk::logout();
  // A call whose name or parameter types did not match a Java method would not be recorded here.
  // Other calls may occur among these, so only their presence is checked.
  EXPECT_THAT(java.Calls(),
              testing::IsSupersetOf({"displayWebView(0, 0, 720, 1280, Close, Back)",
                                     "updateURL(https://example.test/help)", "KRPLaunchPromotion()",
                                     "setUserIdentifier(l1)", "supportLogin(l1, Ravenna, )",
                                     "showFAQs(hs-custom-metadata, [LordId, Server], [l1, One])",
                                     "showSingleFAQ(42)", "supportLogout()"}));
}

TEST_F(JavaBridgesTest, ActivityPausesTheMusicAndSetsTheAlarm) {
  SvSoundManager::Get()->PlayBGM(BGM_TYPE::City);
  Game().AddTask("DEVELOP", "FARM", "", 90);
  player.WaitFrames(1);
  ASSERT_NE(phone.speaker().music, "");

  // The task takes 90 seconds and 30 have passed, so the alarm is due in 60, given to Java as
  // 60000 milliseconds.
  clock.Set(clock.Now() + 30);
  InJava(kActivity, "onPause");
  EXPECT_THAT(java.Calls("setAlarm"),
              ElementsAre("setAlarm(" + XeLocalizedString("ALRAM_TITLE_DEV") + ", " +
                          XeLocalizedString("ALRAM_MESSAGE_DEV") + ", 60000)"));
  // The alarm is set during onPause itself, but the music stops only when a frame runs.
  player.WaitFrames(1);
  EXPECT_EQ(phone.speaker().music, "");

  InJava(kActivity, "onResume");
  player.WaitFrames(2);
  EXPECT_NE(phone.speaker().music, "");
}

TEST_F(JavaBridgesTest, AlarmIsForTheSoonestTaskThatIsSwitchedOn) {
  const std::string persuade = XeLocalizedString("ALRAM_TITLE_PERSUADE");
  const std::string develop = XeLocalizedString("ALRAM_TITLE_DEV");
  const auto next = [] {
    // NextAlarm answers from the last published snapshot, so a change to tasks or settings shows
    // only after Publish.
    JavaSnapshot::Publish();
    const Alarm alarm = JavaSnapshot::NextAlarm().value_or(Alarm{});
    return std::pair(alarm.title, alarm.seconds);
  };
  // With no task there is still an alarm value: it bears the persuade title and kNoTask for its
  // time.
  EXPECT_EQ(next(), std::pair(persuade, GameController::kNoTask));

  Game().AddTask("DEVELOP", "HOSPITAL", "", 10);  // Has no alarm.
  Game().AddTask("DEVELOP", "TRAP", "", 90);
  Game().AddTask("PERSUADE", "p1", "", 90);
  // The hospital would finish first, after 10 seconds, but is passed over. The other two tie at
  // 90, and persuade wins.
  EXPECT_EQ(next(), std::pair(persuade, 90));
  SvClientUserDataManager::Get()->Change([](auto& data) { data.persuade_alarm = false; });
  // Switching off the persuade alarm leaves its task running but lets the trap's alarm come
  // forward.
  EXPECT_EQ(next(), std::pair(develop, 90));
  Game().account.push_enabled = false;
  EXPECT_EQ(next().second, 0);
}

TEST_F(JavaBridgesTest, NativesAreHarmlessAfterShutdown) {
  SvSoundManager::Get()->ToggleBGM();
  player.WaitFrames(1);
  InJava("com/orlemo/PXSARVOTH/SvMoviePlayer", "play");
  // From here on Java can still call into the game although its objects are gone. The toggled
  // music shows as 0 in the first playMovie; the call after Quit must not reach for that setting
  // and passes 1. Pausing then sets no alarm.
  phone.Quit();
  InJava("com/orlemo/PXSARVOTH/SvMoviePlayer", "play");
  InJava(kActivity, "onPause");

  EXPECT_THAT(java.Calls("playMovie"), ElementsAre("playMovie(0, 1)", "playMovie(1, 1)"));
  EXPECT_FALSE(java.Called("setAlarm"));
}

// A page's address reaches the desktop's browser as one argument, untouched by any shell; a desktop
// without a browser, and an address that is not a web page's, are only logged.
TEST_F(JavaBridgesTest, APagesAddressReachesTheDesktopsBrowserWhole) {
  constexpr char kBrowser[] = "org/sarvoth/desktop/Browser";
  // One folder gets an opener program and the other stays empty; each is passed as the place to
  // look for a browser, so the machine's own is never started.
  const standins::TemporaryDirectory desktop, bare;
  const std::string opened = desktop / "opened";
  {
    std::ofstream opener(desktop / "xdg-open");
    // The script writes its argument to a .part file and then renames it. The test waits for the
    // final name to appear, and a rename shows it only once the contents are complete.
    opener << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened << ".part' && mv '" << opened
           << ".part' '" << opened << "'\n";
  }
  // A newly written file is not executable, and without that permission it could not be started as
  // a program.
  std::filesystem::permissions(desktop / "xdg-open", std::filesystem::perms::owner_all);
  // The characters &, ; and $( ) would each mean something to a shell, so the address arrives
  // unchanged only if it is passed directly as an argument.
  const std::string address = "https://example.org/terms?lang=en&page=1;$(touch%20x)";

  testing::internal::CaptureStderr();
  ASSERT_TRUE(engine::jni::CallStatic(kBrowser, "open", address, desktop.path()));
  // The opener runs as its own process and may finish after the call returns, so the test looks up
  // to 200 times, 25 ms apart, about 5 seconds in all.
  for (int waits = 0; waits < 200 && !std::filesystem::exists(opened); ++waits) {
    std::this_thread::sleep_for(25ms);
  }
  ASSERT_TRUE(engine::jni::CallStatic(kBrowser, "open",
                                      std::string_view("https://example.org/notice"), bare.path()));
  ASSERT_TRUE(engine::jni::CallStatic(kBrowser, "open", std::string_view("file:///etc/passwd"),
                                      desktop.path()));
  // Ends the capture begun above, so the calls whose messages are checked have to lie between the
  // two.
  const std::string log = testing::internal::GetCapturedStderr();

  std::ifstream reached(opened);
  // The script prints no newline, so the file must equal the address exactly.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reached), {}), address);
  EXPECT_THAT(log, HasSubstr("Opened " + address + " in the desktop's browser"));
  EXPECT_THAT(log, HasSubstr("This desktop has no browser to open https://example.org/notice"));
  EXPECT_THAT(log, HasSubstr("Not a web address, so not opened: file:///etc/passwd"));
  EXPECT_THAT(log, Not(HasSubstr("Opened file:")));
}

}  // namespace
