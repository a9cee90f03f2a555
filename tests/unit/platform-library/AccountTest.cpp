#include <sys/stat.h>

#include "Network/SvNetAPI.h"
#include "engine/platform/FileSystem.h"
#include "messages/AuthMessages.h"
#include "platform-library/FZApiClient.h"
#include "platform-library/FZJson.h"
#include "platform-library/api/AuthMessages.h"
#include "unit/platform-library/PlatformTest.h"

namespace {

using namespace FZ;
using standins::Fault;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

constexpr const char* kGuest = TYPE_PROVIDER_GUEST;
constexpr const char* kGoogle = TYPE_PROVIDER_GOOGLE;
constexpr char kSignIn[] = "beginUserInitiatedSignIn";

const FZResult kUnexpected{RESULT_FAIL, "Unexpected result!"};
const FZResult kWrongCode{RESULT_WRONG_CODE, "The code is invalid or expired."};
const FZResult kDuplicate{RESULT_DUPLICATE, "Account already has same type of provider."};

using PlatformAccount = PlatformTest;

TEST(PlatformAddress, APortOfZeroSendsEverythingOverTheOtherScheme) {
  const auto bases = [](std::string_view address) {
    const FZApiClient client(address);
    return client.plain_base() + " " + client.secure_base();
  };
  // An address reads host, plain port, secure port.
  EXPECT_EQ(bases("h:80:443"), "http://h:80 https://h:443");
  EXPECT_EQ(bases("h:80:0"), "http://h:80 http://h:80");
  EXPECT_EQ(bases("h:0:443"), "https://h:443 https://h:443");
}

TEST_F(PlatformAccount, AGuestSignsUpAndAgreesAndLogsInAfterARestart) {
  // Whatever the setup has sent is forgotten, because the exact list of methods further down has
  // to begin with this test's own prepare.
  server.ForgetCalls();
  EXPECT_FALSE(FZCore::HasAccount());
  EXPECT_EQ(Ask(FZCore::Prepare), kOk);
  EXPECT_EQ(FZCore::ClientInfo("address"), server.server_list_url());
  const auto prepare = server.Last<API::MsgAuthPrepareRequest>();
  EXPECT_THAT((std::vector{prepare.game_id, prepare.type_market, prepare.version,
                           prepare.type_device_os, prepare.device_uuid}),
              ElementsAre("sarvoth", "PLAY_STORE", "1.0.0", "ANDROID", "desktop"));

  const std::string user = SignUp();
  EXPECT_FALSE(FZCore::IsTermsAgreed());
  EXPECT_THAT(java.Calls("iabBegin"), ElementsAre("iabBegin(development-store)"));
  // The first flag is for the terms and the second for the ads. They differ so that the two checks
  // after the restart would notice if they were swapped or lost.
  EXPECT_EQ(Ask(FZCore::SetAgree, true, false), kOk);
  // The token is taken before the restart, to show that the later login sends the stored one.
  const std::string token = FZCore::GetAccessToken();

  RestartApp();
  // The restart keeps the account but not the session, so the app has to ask for a login again.
  EXPECT_FALSE(FZCore::IsLoggedIn());
  EXPECT_EQ(Ask(FZCore::Login), FZResult(RESULT_OK, "", user));
  EXPECT_EQ(server.Last<API::MsgAuthLoginRequest>().access_token, token);
  EXPECT_TRUE(FZCore::IsTermsAgreed());
  EXPECT_FALSE(FZCore::IsAdAgreed());

  EXPECT_THAT(server.methods(),
              ElementsAre("auth.prepare", "auth.signup", "auth.agreement", "auth.login"));
  EXPECT_THAT(server.calls(), Each(Field(&standins::Call::secure, true)));
  // The token is enough to log in with, so it must not turn up in the log.
  EXPECT_FALSE(log.Has(token));
  const std::string settings =
      phone.profile() + "/" + std::string(engine::StoredSettings::kFileName);
  // The mask drops the file type and leaves the permissions. The settings hold the account, so
  // only the file's owner may read or write them, which is 0600.
  struct stat file{};
  ASSERT_EQ(stat(settings.c_str(), &file), 0);
  EXPECT_EQ(file.st_mode & 0777, 0600u);
}

TEST_F(PlatformAccount, AProfileSignsInToAServerThatHasForgottenItsTokenAndKeys) {
  SignUp();
  // Only the server's side is emptied. The profile still holds a token that the server no longer
  // knows, and the login below has to succeed all the same.
  server.EditBackend([](standins::Backend& backend) {
    backend.platform = {};
    backend.secrets.clear();
  });
  RestartLibrary();
  EXPECT_EQ(Ask(FZCore::Login).status, RESULT_OK);
  // Nothing here calls SetAgree, and a sign-up alone leaves the terms open, so the agreement has
  // to come with this login.
  EXPECT_TRUE(FZCore::IsTermsAgreed());

  std::string lord;
  // The game server's sign-up has to be answered before its login is sent, hence the Settle
  // between the two. Both callbacks are tied to the current scene.
  SvNetAPI::Create().auth_signupfz({.access_token = FZCore::GetAccessToken()}, {&scene(), [] {}});
  Settle();
  // Without a reply the name stays empty, so a failed login also fails the comparison below.
  SvNetAPI::Create().auth_login2({&scene(), [&](const Response<MsgAuthLogin2Response>& response) {
                                    if (response.reply) lord = response.reply->lord.name;
                                  }});
  Settle();
  EXPECT_EQ(lord, "Ravenna");
}

TEST_F(PlatformAccount, PrepareTellsWhetherTheGameMayBePlayed) {
  // Every answer carries the times and the market fields, whatever its word. The expected results
  // therefore also show which fields a word brings along: 5 and 9 for maintenance alone, the
  // version and address for updates alone.
  const auto status = [](const std::string& word) {
    return Fault::Answer(200, R"({"maintenance_begin":5,"maintenance_end":9,"status_game":")" +
                                  word +
                                  R"(","game_info":{"market_url":"u","market_version":"2"}})");
  };
  // An answer that can be read but gives no permission to play, such as an unknown word, an empty
  // one or a refusal, is RESULT_FAIL. One that is not a JSON object, or that never arrives, is
  // RESULT_NETWORK, and that includes the valid JSON array [1].
  const std::pair<Fault, FZResult> kCases[] = {
      {status("INSERVICE"), RESULT_OK},
      {status("INREVIEW"), RESULT_INREVIEW},
      {status("MAINTENANCE"), {RESULT_MAINTENANCE, "", R"({"timeBegin":5,"timeEnd":9})"}},
      {status("UPDATE_NEW"),
       {RESULT_UPDATE, "", R"({"forced":false,"version":"2","downloadURL":"u"})"}},
      {status("UPDATE_REQUIRED"),
       {RESULT_UPDATE, "", R"({"forced":true,"version":"2","downloadURL":"u"})"}},
      {status("CLOSED"), RESULT_FAIL},
      {Fault::Empty(), RESULT_FAIL},
      {Fault::Refuse("Not passed on"), RESULT_FAIL},
      {Fault::Answer(240, "no JSON"), RESULT_NETWORK},
      {Fault::Answer(200, "[1]"), RESULT_NETWORK},
      {Fault::Garbage(), RESULT_NETWORK},
      {Fault::Fail(), RESULT_NETWORK},
      {Fault::Drop(), RESULT_NETWORK},
  };
  for (const auto& [answer, expected] : kCases) {
    server.Break("auth.prepare", answer);
    EXPECT_EQ(Ask(FZCore::Prepare), expected) << answer.status << " " << answer.body;
  }
}

TEST_F(PlatformAccount, OperationsOutOfTurnAreRefusedAtOnce) {
  const FZResult login_required{RESULT_FAIL, "Login required!"};
  // The fixture has already initialised the library, and a second Initialize is refused until
  // Dispose has been called.
  EXPECT_EQ(Ask(FZCore::Initialize, kConfig), FZResult(RESULT_FAIL));
  EXPECT_EQ(Ask(FZCore::Logout), FZResult(RESULT_FAIL, "Logout before login?"));
  EXPECT_EQ(Ask(FZCore::LinkAccount, kGoogle), login_required);
  EXPECT_EQ(Ask(FZCore::Purchase, "runes"), login_required);
  EXPECT_EQ(Ask(FZCore::SendReceipt, "runes", "{}"), login_required);
  EXPECT_EQ(Ask(FZCore::Signup, TYPE_PROVIDER_GAMECENTER), FZResult(RESULT_UNSUPPORTED));
  EXPECT_EQ(Ask(FZCore::Signup, TYPE_PROVIDER_FACEBOOK), FZResult(RESULT_UNSUPPORTED));

  // Start runs no frames, so this sign-up is still pending during the next two checks.
  const Answers first = Start(FZCore::Signup, kGuest);
  // The answer is read without a frame in between, which shows that a refusal calls back before
  // the operation returns.
  EXPECT_THAT(*Start(FZCore::Signup, kGuest), ElementsAre(FZResult(RESULT_BUSY)));
  // The missing account is reported here rather than RESULT_BUSY, although the sign-up is still
  // under way.
  EXPECT_THAT(*Start(FZCore::Login), ElementsAre(FZResult(RESULT_FAIL, "No account!")));
  // The refusals must not disturb the operation that was there first.
  EXPECT_EQ(Await(first).status, RESULT_OK);
  EXPECT_EQ(Ask(FZCore::Signup, kGuest), FZResult(RESULT_FAIL, "Logout required!"));

  // An empty body is enough for a logout to succeed.
  AnswerNext("auth.logout", "");
  EXPECT_EQ(Ask(FZCore::Logout), kOk);
  EXPECT_TRUE(java.Called("iabEnd"));
  // After a restart only the disk can answer, so this shows that the stored account is gone too.
  RestartLibrary();
  EXPECT_FALSE(FZCore::HasAccount());
}

TEST_F(PlatformAccount, ABadConfigurationFailsAndCanBeTriedAgain) {
  const std::string path = phone.profile() + "/config.plist";
  const auto initialize = [&](std::string_view xml) {
    EXPECT_TRUE(engine::FileSystem::WriteAtomically(path, xml));
    return Ask(FZCore::Initialize, path).status;
  };
  // Initialize works only on a library that is not initialised. The rounds below need no further
  // Dispose, because a failed attempt leaves it uninitialised.
  FZCore::Dispose();
  // The four are an empty file, one cut off in the middle, one without a dict and one whose key
  // has no value.
  for (const char* xml : {"", "<plist><dict>", "<plist/>", "<p><dict><key>A</key></dict></p>"}) {
    EXPECT_EQ(initialize(xml), RESULT_FAIL) << xml;
    EXPECT_EQ(Ask(FZCore::Prepare).status, RESULT_FAIL);
  }
  // A GameID is enough, even an empty one, and the root element need not be called plist. The
  // version then reads 0.0.0.
  EXPECT_EQ(initialize("<p><dict><key>GameID</key><string/></dict></p>"), RESULT_OK);
  EXPECT_EQ(FZCore::GetVersion(), "0.0.0");
  EXPECT_EQ(Ask(FZCore::Prepare).status, RESULT_NETWORK) << "There is no address.";
}

TEST_F(PlatformAccount, AJavaSideThatCannotNameTheDeviceDoesNotStopTheStart) {
  for (const char* outcome : {"fail", "throw"}) {  // Null, and no call at all.
    java.SetOutcome("getAndroidID", outcome);
    java.SetOutcome("getBundleVersion", outcome);
    // The setup has already asked Java successfully, so the library has to start afresh to meet
    // the new outcomes.
    RestartLibrary();
    EXPECT_EQ(Ask(FZCore::Prepare), kOk);
    const auto prepare = server.Last<API::MsgAuthPrepareRequest>();
    // The joined text is empty only if both parts are, so one check covers the device and the
    // version.
    EXPECT_EQ(prepare.device_uuid + prepare.version, "") << outcome;
  }
  EXPECT_TRUE(log.Has("JNI FAILED: getAndroidID") && log.Has("JNI FAILED: getBundleVersion"));
}

TEST_F(PlatformAccount, ASignUpWithoutATokenKeepsTheStoredOne) {
  SignUp();
  const std::string token = FZCore::GetAccessToken();
  // A sign-up while logged in would be refused with "Logout required!" and never reach the server.
  // The restart ends the session but keeps the stored token.
  RestartLibrary();
  server.Break("auth.signup", Fault::Empty());
  EXPECT_EQ(Ask(FZCore::Signup, kGuest), kUnexpected);
  EXPECT_FALSE(FZCore::IsLoggedIn());
  // This second restart makes GetAccessToken answer from the disk and not from what the failed
  // sign-up left in memory.
  RestartLibrary();
  EXPECT_EQ(FZCore::GetAccessToken(), token);
}

TEST_F(PlatformAccount, AnswersThatArriveAfterDisposeAreDropped) {
  const Answers signup = Start(FZCore::Signup, kGuest);
  const Answers code = Start(FZCore::CreateAccountCode, kGoogle);
  // The restart disposes of the library with both operations pending, then runs frames while it
  // initialises again, which gives the old answers time to arrive.
  RestartLibrary();
  // The sign-up did reach the server, so it is the answer that was dropped and not the request.
  EXPECT_EQ(server.Count("auth.signup"), 1);
  EXPECT_THAT(*signup, IsEmpty());
  EXPECT_THAT(*code, IsEmpty());
  EXPECT_FALSE(FZCore::HasAccount());

  // Here the library is torn down from inside one of its own callbacks, so it must not touch its
  // state once the callback returns.
  FZCore::Prepare([](const FZResult&) { FZCore::Dispose(); });
  Settle();
  EXPECT_FALSE(FZCore::IsInitialized());
}

TEST_F(PlatformAccount, ThePushTokenWaitsForTheLoginAndAnOptOutSurvivesARestart) {
  // Java may hand over the push token before anyone is logged in. The library keeps it and sends
  // it once the sign-up has succeeded.
  JavaSays("onGcmRegister", "push-me");
  Settle();
  EXPECT_EQ(server.Count("auth.pushupdate"), 0);
  SignUp();
  EXPECT_EQ(server.Last<API::MsgAuthPushupdateRequest>().push_token, "push-me");
  EXPECT_FALSE(log.Has("push-me"));

  EXPECT_TRUE(FZCore::IsPushEnabled());
  FZCore::SetPushEnabled(false);
  RestartLibrary();
  EXPECT_FALSE(FZCore::IsPushEnabled());

  // A local notification still goes to Java while push is switched off.
  FZCore::PushRegister(60, "Come back");
  EXPECT_EQ(java.Calls().back(), "registerLocalNotification(60, Come back)");
}

TEST_F(PlatformAccount, AGoogleSignInThatGoesWrongNeverLeavesTheLibraryBusy) {
  // With "fail" Java reports a reason, which is passed on. With "throw" there is none to pass on,
  // so the message stays empty.
  java.SetOutcome(kSignIn, "fail");
  EXPECT_EQ(Ask(FZCore::Signup, kGoogle), FZResult(RESULT_FAIL, "The sign-in failed."));
  java.SetOutcome(kSignIn, "throw");
  EXPECT_EQ(Ask(FZCore::Signup, kGoogle), FZResult(RESULT_FAIL));
  EXPECT_TRUE(log.Has("JNI FAILED: beginUserInitiatedSignIn"));

  // Java now keeps quiet, which leaves it to the test to give the answer.
  java.SetOutcome(kSignIn, "silent");
  // In turn: no token, a token that is not text, an array in place of an object, and text that is
  // not JSON.
  for (const char* text : {R"({"user_id":"u"})", R"({"token":5})", "[]", "{"}) {
    const Answers signup = Start(FZCore::Signup, kGoogle);
    JavaSays("onSignInComplete", text);
    EXPECT_EQ(Await(signup), FZResult(RESULT_FAIL)) << text;
  }

  // Both operations need the Google sign-in. The later one takes it over, and the earlier one is
  // answered with a failure so that its caller does not wait for ever.
  const Answers replaced = Start(FZCore::Signup, kGoogle);
  Start(FZCore::CreateAccountCode, kGoogle);
  EXPECT_EQ(Await(replaced), FZResult(RESULT_FAIL));
  EXPECT_EQ(server.Count("auth.signup"), 0);
  // The code's sign-in is still unanswered at this point, and a guest can sign up regardless.
  SignUp();
}

TEST_F(PlatformAccount, LinkingGoogleOpensItsLeaderboardToTheLinkedUserOnly) {
  SignUp();
  // Google is not linked yet, so the score is dropped and the user is not asked to sign in.
  FZCore::ReportScore(kGoogle, 7);
  EXPECT_FALSE(java.Called(kSignIn));

  EXPECT_EQ(Ask(FZCore::LinkAccount, kGoogle), kOk);
  EXPECT_TRUE(FZCore::IsLinked(kGoogle));
  FZCore::ReportScore(kGoogle, -1);
  FZCore::ShowLeaderboard(kGoogle);
  FZCore::UnlockAchievement(kGoogle, "first-blood");
  FZCore::ShowAchievements(kGoogle);
  EXPECT_THAT(java.Calls(),
              testing::IsSupersetOf({"reportLeaderboard(might, -1)", "showLeaderboard(might)",
                                     "unlockAchievement(first-blood)", "showAchievements()"}));
  // The sign-in made for the link serves the four calls after it as well.
  EXPECT_EQ(java.Calls(kSignIn).size(), 1u);

  // A different Google user signs in now. The account already has a Google link, so the attempt is
  // a duplicate and that user is signed out again.
  java.SetOutcome(kSignIn, "as stranger");
  EXPECT_EQ(Ask(FZCore::LinkAccount, kGoogle), kDuplicate);
  EXPECT_TRUE(java.Called("signOut"));
  FZCore::ReportScore(kGoogle, 8);
  // Only the score of -1 got through. The 7 came before the link and the 8 after the stranger's
  // attempt.
  EXPECT_EQ(java.Calls("reportLeaderboard").size(), 1u);
}

TEST_F(PlatformAccount, EveryLinkResultHasItsAnswer) {
  // The same word can mean something to one operation and nothing to the other. LINKED, for
  // example, gives the other user's id when linking but is unexpected when a code is used.
  const struct {
    std::string word;
    FZResult of_link, of_code;
  } kCases[] = {
      {"DUPLICATE", kDuplicate, kDuplicate},
      {"LINKED", {RESULT_LINKED, "", "other"}, kUnexpected},
      {"MOVED", kUnexpected, {RESULT_MOVED, "Your account already moved. "}},
      {"WRONG_CODE", kUnexpected, kWrongCode},
      {"WRONG_USER", kUnexpected, {RESULT_WRONG_USER, "Current account is not the linked one."}},
      {"", kUnexpected, kUnexpected},
  };
  SignUp();
  for (const auto& [word, of_link, of_code] : kCases) {
    const std::string body = R"({"linked_user_id":"other","type_result":")" + word + "\"}";
    AnswerNext("auth.link", body);
    AnswerNext("auth.codelink", body);
    EXPECT_EQ(Ask(FZCore::LinkAccount, kGoogle), of_link) << word;
    EXPECT_EQ(Ask(FZCore::UseAccountCode, kGoogle, "CODE"), of_code) << word;
    // None of these answers may cost the user the current session or the guest link.
    EXPECT_TRUE(FZCore::IsLoggedIn() && FZCore::IsLinked(kGuest));
  }
}

TEST_F(PlatformAccount, ATransferCodeMovesTheAccountToAnotherProfile) {
  const std::string owner = SignUp();
  const FZResult created = Ask(FZCore::CreateAccountCode, kGuest);
  const std::string code = JsonText(created.data, "code");
  EXPECT_EQ(created.data, R"({"code":")" + code + R"(","expire":86400})");

  // The profile is wiped while the server keeps its data, so the app comes back as it would on a
  // second phone. It has to quit first, before its files go.
  phone.Quit();
  phone.Wipe();
  phone.InstallResources();
  RestartApp();
  ASSERT_NE(SignUp(kGoogle), owner);
  EXPECT_EQ(Ask(FZCore::CheckAccountCode, "GUESS"), kWrongCode);
  EXPECT_EQ(Ask(FZCore::CheckAccountCode, code), FZResult(RESULT_OK, "", owner));
  // Using the code ties this Google user to the owner's account and drops the account that was
  // signed in here. The user then has to sign up again, and that leads to the owner.
  EXPECT_EQ(Ask(FZCore::UseAccountCode, kGoogle, code), kOk);
  EXPECT_FALSE(FZCore::IsLoggedIn() || FZCore::HasAccount());

  EXPECT_EQ(SignUp(kGoogle), owner);
  // A code works once, and a second use says that the account has already moved.
  EXPECT_EQ(Ask(FZCore::UseAccountCode, kGoogle, code).status, RESULT_MOVED);
  EXPECT_FALSE(log.Has(code));
}

}  // namespace
