// What can stand between the title screen and a game server.
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "engine/platform/FileSystem.h"
#include "messages/AuthMessages.h"
#include "platform-library/api/AuthMessages.h"
#include "support/Journey.h"

namespace {

using Prepared = FZ::API::MsgAuthPrepareResponse;
using standins::Fault;

// Shown both when the platform fails to record the terms and when a provider's sign-in fails.
constexpr char kPlatformError[] = "Signing in failed.";

// Each test begins on the title screen with the resources already installed. The platform and the
// server list are consulted once the prompt is tapped, so a test can still change their replies
// after SetUp has launched the game.
class SignInJourney : public support::Journey {
 protected:
  void SetUp() override {
    phone.InstallResources();
    Launch();
  }

  // Puts the list under one key and empties the others, so a sign-in that succeeds must have read
  // that key. The edit is applied to later replies, hence the copies; status is copied as a
  // pointer and has to outlive the call, as a literal does.
  void ListServers(const std::string& key, const std::string& list, const char* status) {
    server.EditReply<Prepared>([=](Prepared& reply) {
      reply.status_game = status;
      for (auto& info : reply.game_info.client_infos) info.body = info.name == key ? list : "";
    });
  }
};

TEST_F(SignInJourney, ThePlatformDecidesWhetherTheGameMayStart) {
  struct Case {
    const char* status;
    const char* store_page;
    const char* notice;
    size_t pages_opened;  // By the end of the case.
    const char* then;
  };
  // The store page opens for a required update that has a link, and for nothing else here. The
  // last row has a link too, but its count stays at the 1 of the row before, and the player goes
  // on to the sign-in choice.
  const Case cases[] = {
      {"MAINTENANCE", "", "closed for maintenance", 0, kTitlePrompt},
      {"UPDATE_REQUIRED", "", "can no longer be played", 0, kTitlePrompt},
      {"UPDATE_REQUIRED", "https://example.org/store", "can no longer be played", 1, kTitlePrompt},
      {"UPDATE_NEW", "https://example.org/store", "A newer version", 1, "Play as guest"},
  };
  size_t earlier_pages = 0;
  // Closing a notice with the back key must do what OK does, so both rounds expect the same rows.
  // The recorded calls carry over: the first round expects 0, 0, 1, 1 pages in total, the second
  // 1, 1, 2, 2.
  for (const bool by_back_key : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.status << " " << c.store_page << " " << by_back_key);
      // The case is captured by value because the edit is used after this statement, when the
      // prompt is tapped.
      server.EditReply<Prepared>([c](Prepared& reply) {
        reply.status_game = c.status;
        reply.game_info.market_url = c.store_page;
      });
      player.Tap(kTitlePrompt);
      EXPECT_TRUE(player.Sees(c.notice));
      player.Screenshot(std::string("startup-") + c.status);
      if (by_back_key) {
        player.PressBack();
        player.Tap("Close");  // The title has heard the key too, and asks whether to leave.
      } else {
        player.Tap("OK");
      }
      player.WaitFor(c.then);
      player.Settle();
      EXPECT_EQ(java.Calls("displayWebView").size(), earlier_pages + c.pages_opened);
    }
    // The last case ends on the sign-in choice, so the game is launched again to give the next
    // round its title prompt.
    earlier_pages = java.Calls("displayWebView").size();
    Launch();
  }
}

TEST_F(SignInJourney, ABuildInReviewHasItsOwnServer) {
  ListServers("address_review", server.address(), "INREVIEW");
  SignIn();
  EXPECT_TRUE(Game().account.review_build);
}

TEST_F(SignInJourney, RefusedTermsLeadNowhere) {
  for (const char* button : {kTitlePrompt, "Play as guest"}) player.Tap(button);
  // The box starts ticked, as other tests agree without touching it. This tap clears it, and the
  // one after the refusal ticks it again.
  player.TapBeside("Checkbox", "I accept the terms");
  player.Tap(kAgree);
  EXPECT_TRUE(player.Sees("I accept the terms"));

  // Nor do terms that the platform has not recorded.
  server.Break(FZ::API::MsgAuthAgreementRequest::kMethod, Fault::Fail());
  player.TapBeside("Checkbox", "I accept the terms");
  player.Tap(kAgree);
  EXPECT_TRUE(player.Sees(kPlatformError));
  player.Tap("OK");
  player.Tap(kTitlePrompt);
  EXPECT_TRUE(player.Sees("I accept the terms"));
  // Neither the refusal nor the unrecorded consent may create an account on the game server.
  EXPECT_EQ(server.Count("auth.signupfz"), 0);
}

TEST_F(SignInJourney, ARememberedProviderThatFailsIsTriedOnce) {
  // With a provider remembered, the title prompt goes straight to Google without offering the
  // choice. After the failure the choice must appear, or the player would be stuck with a provider
  // that does not work.
  SvClientUserDataManager::Get()->Change([](auto& data) { data.qmv_login_type = "GOOGLE"; });
  java.SetOutcome("beginUserInitiatedSignIn", "fail");
  player.Tap(kTitlePrompt);
  player.WaitFor(kPlatformError);
  player.Tap("OK");
  EXPECT_EQ(java.Calls("beginUserInitiatedSignIn").size(), 1u);

  java.SetOutcome("beginUserInitiatedSignIn", "");
  player.Tap("Google sign-in");
  player.Tap(kAgree);
  WaitForScene(scene_tags::kCity.scene);
  EXPECT_EQ(Game().account.provider, "GOOGLE");
}

TEST_F(SignInJourney, WithoutAGameServerTheTitleWaitsForAnotherTap) {
  // The list is well formed but holds no address, so agreeing to the terms ends on the title
  // again.
  ListServers("address", R"({"address_infos":[]})", "INSERVICE");
  for (const char* button : {kTitlePrompt, "Play as guest", kAgree}) player.Tap(button);
  EXPECT_TRUE(player.Sees(kTitlePrompt));
  server.Mend();

  for (const char* method : {"auth.signupfz", "auth.login2"}) {
    server.Break(method, Fault::Refuse("Not today."));
    player.Tap(kTitlePrompt);
    EXPECT_TRUE(player.Sees("Not today.")) << method;
    // Both rounds use the same words; waiting for them to vanish keeps the second from passing on
    // the first one's notice.
    player.WaitUntilGone("Not today.");
    EXPECT_FALSE(Game().HasLord());
  }
  SignIn();
}

// A login that the game cannot go on from is a failure, and the player is told so on the way back.
TEST_F(SignInJourney, ALoginReplyWithoutALordSaysSoBeforeTheTitle) {
  // The replies arrive with status 200, so it is their content that must be turned down: no lord,
  // a null lord, and a lord given as a list.
  for (const char* body : {"{}", R"({"lord":null})", R"({"lord":[{"id":"x"}]})"}) {
    server.Break("auth.login2", Fault::Answer(200, body));
    player.Tap(kTitlePrompt);
    // The condition also acts: on each try it answers a start-up question that may stand in the
    // way, then looks for the notice.
    player.WaitUntil("the failure's notice", [this] {
      AnswerStartUpQuestion();
      return player.Sees("The server could not be reached.");
    });
    EXPECT_TRUE(player.Sees("Returning to the title screen.")) << body;
    player.Tap("OK");
    player.WaitFor(kTitlePrompt);
    EXPECT_FALSE(Game().HasLord()) << body;
  }
  server.Mend();
  SignIn();
}

TEST_F(SignInJourney, ALostLoginStartsOverAlsoByTheBackKey) {
  server.Break("auth.login2", Fault::Drop());
  for (const char* button : {kTitlePrompt, "Play as guest", kAgree}) player.Tap(button);
  EXPECT_FALSE(player.Sees(kTitlePrompt));
  player.PressBack();
  player.WaitFor(kTitlePrompt);
}

TEST_F(SignInJourney, AnArenaMatchUnderWayComesBeforeTheCity) {
  server.EditReply<MsgAuthLogin2Response>([](auto& reply) { reply.champs.status = "PICK"; });
  for (const char* button : {kTitlePrompt, "Play as guest"}) player.Tap(button);
  const auto agree = player.Find(kAgree)->bounds.Center();
  player.TouchDown(agree);
  player.TouchUp(agree);
  player.WaitUntil("the arena", [] { return Scenes().current_kind() == SCENE_CHAMPS; });
  // The arena follows the loading scene directly, which shows that the city was not entered in
  // between.
  EXPECT_EQ(Scenes().previous_kind(), SCENE_FILELOAD);
}

// The keys are two files, written one after the other: a process killed between the two leaves a
// new access key beside the old secret. The server turns that pair down once, and then the
// platform's token alone lets the player in again.
TEST_F(SignInJourney, AKillBetweenTheTwoKeyFilesDoesNotLockThePlayerOut) {
  SignIn();
  const std::string secret = phone.profile() + "/secret.key";
  const std::string old_secret = engine::FileSystem::Read(secret).value();
  // The game is stopped before its key files are touched. The server then writes a new pair, and
  // putting the old secret back leaves the mix that a kill between the two writes would.
  phone.Quit();
  server.WriteKeys(phone.profile());
  ASSERT_TRUE(engine::FileSystem::WriteAtomically(secret, old_secret, engine::FileMode::Private));
  Launch();
  player.Tap(kTitlePrompt);
  player.WaitFor("The signature is wrong.");
  player.TapAt({360, 640});
  SignIn();
  EXPECT_TRUE(Game().HasLord());
  // The sign-in must also have left a different secret on disk, so that the next start does not
  // meet the same mismatch.
  EXPECT_NE(engine::FileSystem::Read(secret), old_secret);
}

}  // namespace
