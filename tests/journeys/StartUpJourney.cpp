// The road from the splash to the city, and out of the game again.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "Common/Settings/ProfileFiles.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "engine/core/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "messages/AuthMessages.h"
#include "messages/PackageMessages.h"
#include "messages/QuestionMessages.h"
#include "platform-library/FZCore.h"
#include "support/Journey.h"

namespace {

using standins::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

const SvClientUserData& Settings() { return SvClientUserDataManager::Get()->data(); }

class StartUpJourney : public support::Journey {
 protected:
  using Journey::Journey;

  void PostNotice(const std::string& id, bool on = true) {
    server.Edit([&](standins::Account& account) {
      MsgNoticeBanner& notice = account.setting.url_setting.notice_banners.emplace_back();
      notice.banner_id = id;
      notice.is_banner_on = on;
    });
  }
};

class FirstStartJourney : public StartUpJourney {
 protected:
  FirstStartJourney() : StartUpJourney({.server_names = {"Dawnreach", "Emberfall", "Frostmere"}}) {}

  void ReadProloguePage(const char* text, const char* button, const char* screenshot) {
    player.WaitFor(text);
    player.WaitFor(button);
    player.Wait(500ms);
    player.Screenshot(screenshot);
    player.Tap(button);
  }
};

TEST_F(FirstStartJourney, ANewProfileWalksTheWholeRoadAndThenTheShortOne) {
  PostNotice("welcome");
  phone.Launch();
  player.WaitFor("Common/splash_bramly_white.jpg");
  player.Screenshot("startup-splash");
  WaitForScene(scene_tags::kTitle.scene);
  player.Screenshot("startup-title");
  player.Tap(kTitlePrompt);
  player.Screenshot("startup-welcome");
  player.Tap("Play as guest");
  player.Screenshot("startup-terms");
  player.Tap(kAgree);

  player.WaitFor("Choose a Server");
  EXPECT_LT(player.Find("Frostmere")->bounds.y, player.Find("Dawnreach")->bounds.y);
  player.Tap("Emberfall");
  player.Screenshot("startup-servers");
  server.BreakArchive(4, Fault::Stall());
  player.Tap("OK");
  EXPECT_THAT(java.Calls("setUserCohortVariable"),
              testing::Contains(testing::HasSubstr("Emberfall")));
  EXPECT_TRUE(java.Called("setUserIdentifier"));

  player.WaitForThread("the fourth archive", [&] { return server.IsStalling(); });
  ReadProloguePage("For three hundred years", kTitlePrompt, "startup-prologue-1");
  EXPECT_FALSE(player.SeesExactly("Start"));
  ReadProloguePage("the night of wings", "Next", "startup-prologue-2");
  server.Release();
  WaitForDownload();
  player.TapAt({100, 200});  // The story is not over, so this does not leave.
  ReadProloguePage("In the ashes", "Spot", "startup-prologue-3");
  ReadProloguePage("Gather your heroes", kTitlePrompt, "startup-prologue-4");
  player.WaitUntilGone("Start");
  player.Screenshot("startup-downloaded");

  // The story can be told again, and left while its button covers the screen.
  player.Tap("Again");
  player.WaitFor(kTitlePrompt);
  player.Tap("Start");
  WaitForScene(scene_tags::kCity.scene);

  EXPECT_THAT(server.methods(), IsSupersetOf({"auth.signupfz", "auth.login2", "package.index2"}));
  EXPECT_EQ(server.All<MsgPackageIndex2Request>().front().type_resource, "light");
  EXPECT_EQ(server.downloads().size(), 5u);
  EXPECT_EQ(java.Calls("createNotiWebview").size(), 1u);
  EXPECT_EQ(server.Count("auth.bannerprevent"), 0);
  EXPECT_EQ(Settings().resource_version, server.resource_version());
  EXPECT_EQ(Settings().file_updated_list, "");
  EXPECT_EQ(Game().lord().name, server.account().lord.name);
  const std::string chosen_server = Game().account.server_address;

  server.ForgetCalls();
  Launch();
  player.Tap(kTitlePrompt);
  WaitForScene(scene_tags::kCity.scene);
  EXPECT_EQ(Game().account.server_address, chosen_server);
  EXPECT_EQ(Game().account.provider, "GUEST");
  EXPECT_EQ(server.Last<MsgPackageIndex2Request>().type_resource, "default");
  EXPECT_THAT(server.downloads(), IsEmpty());

  // A server that cannot be reached is forgotten.
  server.Break("auth.signupfz", Fault::Drop());
  GameController::ChangeTitleScene();
  WaitForScene(scene_tags::kTitle.scene);
  player.Wait(2s);
  player.Screenshot("startup-title-animated");
  player.Tap(kTitlePrompt);
  EXPECT_EQ(Settings().server_addr, "");
}

// Nothing waits for the splash's frame: it is up in the first, and the title follows its second in
// the frame it always has, the 93rd.
TEST_F(StartUpJourney, TheSplashIsInTheFirstFrameAndTheTitleFollowsItsSecond) {
  phone.Launch();
  // Nothing else is read or decoded beside it.
  EXPECT_EQ(engine::Director::Get().GetTextureCache().GetCount(), 1);
  player.WaitFrames(1);
  EXPECT_TRUE(player.Sees("Common/splash_bramly_white.jpg"));
  int frames = 1;
  for (; SceneTag() != scene_tags::kTitle.scene && frames < support::Player::kPatience; ++frames) {
    player.WaitFrames(1);
  }
  EXPECT_LE(frames, 93);
}

class UpdateJourney : public StartUpJourney {
 protected:
  void SignUp() {
    Launch();
    for (const char* button : {kTitlePrompt, "Play as guest", kAgree}) player.Tap(button);
  }
};

// Stands in for a full disk while it lives: a write that would make a file larger fails as one on
// a full disk does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit limited{.rlim_cur = bytes, .rlim_max = usual_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, signal_);
  }

 private:
  rlimit usual_{};
  void (*signal_)(int);
};

TEST_F(UpdateJourney, AFullDiskIsNamedAndTheUpdateFinishesOnceThereIsRoom) {
  {
    const FileSizeLimit full(1 << 20);  // Less than any archive.
    SignUp();
    player.WaitForThread("the failure", [&] { return player.Sees("out of free space"); });
  }
  player.Settle();
  player.Screenshot("startup-download-no-room");
  EXPECT_TRUE(player.Sees("The download failed."));
  player.Tap("OK");
  WaitForScene(scene_tags::kTitle.scene);
  EXPECT_EQ(Settings().resource_version, 0);

  SignIn();
  EXPECT_EQ(Settings().resource_version, server.resource_version());
}

TEST_F(UpdateJourney, ABrokenDownloadReturnsToTheTitleAndResumes) {
  server.BreakArchive(3, Fault::Drop());
  SignUp();
  player.WaitForThread("the failure", [&] { return player.Sees("The download failed."); });
  player.Settle();
  player.Screenshot("startup-download-failed");
  player.PressBack();
  WaitForScene(scene_tags::kTitle.scene);
  EXPECT_EQ(Settings().resource_version, 0);

  server.ForgetCalls();
  SignIn();
  EXPECT_THAT(server.downloads(), ElementsAre("pack3.zip", "pack4.zip", "pack5.zip"));
}

TEST_F(UpdateJourney, ALaterUpdateHasNoPrologueAndEndsWithItsScreen) {
  phone.InstallResources();
  server.EditBackend([](standins::Backend& backend) { ++backend.resource_version; });
  const auto stall_at_archive = [&](int number, const std::function<void()>& start) {
    server.Mend();
    server.BreakArchive(number, Fault::Stall());
    start();
    player.WaitForThread("the stalled archive", [&] { return server.IsStalling(); });
    player.Settle();
  };

  stall_at_archive(3, [&] { SignUp(); });
  EXPECT_FALSE(player.Sees("Again"));
  player.Screenshot("startup-downloading");
  player.TapAt({360, 640});
  EXPECT_TRUE(IsOnDownloadScreen());

  // A long absence, and then the end of the process, each come in the middle of a transfer.
  GameController::ChangeTitleScene();
  WaitForScene(scene_tags::kTitle.scene);
  stall_at_archive(4, [&] { player.Tap(kTitlePrompt); });
  phone.Quit();

  server.Mend();
  server.ForgetCalls();
  Launch();
  SignIn();
  EXPECT_THAT(server.downloads(), ElementsAre("pack4.zip", "pack5.zip"));
}

TEST_F(UpdateJourney, AFailedCheckLeadsToTheTitleAndAnOldClientEnds) {
  server.Break("package.index2", Fault::Fail());
  SignUp();
  player.WaitFor("The resource version could not be checked.");
  player.Settle();
  player.PressBack();
  WaitForScene(scene_tags::kTitle.scene);

  server.Break("package.index2", Fault::Empty());
  player.Tap(kTitlePrompt);
  player.WaitFor("The resource version could not be checked.");
  player.Settle();
  player.PressBack();
  WaitForScene(scene_tags::kTitle.scene);

  server.EditBackend([](standins::Backend& backend) { backend.client_version = 2; });
  player.Tap(kTitlePrompt);
  player.WaitFor("A newer version");
  player.Settle();
  player.PressBack();
  player.WaitUntil("the exit", [&] { return !phone.IsRunning(); });
  EXPECT_THAT(server.downloads(), IsEmpty());
}

TEST_F(StartUpJourney, NoticesHoldTheGameAndOneClosedForADayIsReported) {
  PostNotice("sale");
  PostNotice("over", false);
  PostNotice("event");
  phone.InstallResources();
  Launch();
  java.SetOutcome("createNotiWebview", "day");
  SignIn();
  const auto request = server.Last<MsgAuthBannerpreventRequest>();
  EXPECT_THAT(request.banner_ids, ElementsAre("sale", "event"));
  EXPECT_THAT(request.prevent_days, ElementsAre(1, 1));

  PostNotice("long read");
  Launch();
  java.SetOutcome("createNotiWebview", "open");
  player.Tap(kTitlePrompt);
  WaitForScene(scene_tags::kNews.scene);
  player.Wait(3s);
  EXPECT_EQ(SceneTag(), scene_tags::kNews.scene);

  // The scene has no buttons, so the popup of a lost report must lead on however it is closed.
  Launch();
  java.SetOutcome("createNotiWebview", "day");
  server.Break("auth.bannerprevent", Fault::Drop());
  player.Tap(kTitlePrompt);
  WaitForScene(scene_tags::kNews.scene);
  player.Settle();
  player.PressBack();
  WaitForScene(scene_tags::kTitle.scene);
}

// The road alone, so that each of its requests can be broken in turn: the server list, the
// platform's sign-in, the login and the resource check.
TEST_F(StartUpJourney, TheRoadLeadsFromLaunchToTheCity) {
  EnterCity();
  EXPECT_EQ(SceneTag(), scene_tags::kCity.scene);
  EXPECT_THAT(server.requests(),
              IsSupersetOf({"GET /servers.json", "auth.login2", "package.index2"}));
}

TEST_F(StartUpJourney, TheSurveyIsSentOnceBothQuestionsAreAnswered) {
  EnterCity();
  Scenes().SceneChange(SCENE_SURVEY);
  player.WaitFor("설문에 참여해주세요");
  player.Settle();
  player.TapBeside("Checkbox", "여");
  player.Tap("OK");
  EXPECT_TRUE(player.Sees("응답하지 않은 문항이 있습니다"));
  player.WaitUntilGone("응답하지 않은 문항이 있습니다");
  EXPECT_EQ(server.Count<MsgQuestionCbtRequest>(), 0);

  player.Settle();
  player.TapBeside("Checkbox", "30대");
  player.Screenshot("startup-survey");
  player.Tap("OK");
  WaitForScene(scene_tags::kCity.scene);
  EXPECT_EQ(server.Last<MsgQuestionCbtRequest>().type_sex, "F");
  EXPECT_EQ(server.Last<MsgQuestionCbtRequest>().type_age, "30");
  EXPECT_TRUE(Settings().cbt);
}

TEST_F(StartUpJourney, ALostContextRedrawsTheSamePicture) {
  Launch();
  player.PressBack();
  const engine::Image before = phone.Capture();
  phone.LoseGraphicsContext();
  EXPECT_TRUE(phone.Capture().pixels == before.pixels);
}

TEST_F(StartUpJourney, BackAndOkShowTheClosingSplashAndEndTheGame) {
  Launch();
  player.PressBack();
  EXPECT_EQ(player.FindAll("Do you want to leave the game?").size(), 1u);
  player.PressBack();
  EXPECT_FALSE(player.Sees("Do you want to leave the game?"));

  player.PressBack();
  player.Tap("OK");
  player.WaitFor("Common/splash_bramly_black.jpg");
  player.Screenshot("startup-closing");
  EXPECT_FALSE(FZCore::IsInitialized());
  player.Wait(1100ms);
  EXPECT_FALSE(phone.IsRunning());
}

// Another game that holds the profile: another process, as a second launch of the game would be.
// Its lock goes with it when it is killed.
class OtherGame {
 public:
  explicit OtherGame(const std::string& profile) {
    const std::string lock = profile + "/" + profile_files::kLock;
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("No pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only calls that are safe in the child of a process with threads.
      const int file = ::open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
      const char locked = file >= 0 && ::flock(file, LOCK_EX) == 0 ? 1 : 0;
      std::ignore = ::write(ready[1], &locked, 1);
      ::pause();
      std::_Exit(0);
    }
    ::close(ready[1]);
    char locked = 0;
    held_ = ::read(ready[0], &locked, 1) == 1 && locked == 1;
    ::close(ready[0]);
  }
  OtherGame(const OtherGame&) = delete;
  OtherGame& operator=(const OtherGame&) = delete;
  ~OtherGame() { Kill(); }

  bool held() const { return held_; }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(std::exchange(pid_, -1), nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
  bool held_ = false;
};

std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    names.insert(entry.path().lexically_relative(folder).string());
  }
  return names;
}

// Two games on one profile would share its downloads and keys: the second says so and stops before
// it touches a file, and a game that was killed leaves the profile free.
TEST_F(StartUpJourney, ASecondGameOnAProfileSaysItIsInUseAndStops) {
  OtherGame other(phone.profile());
  ASSERT_TRUE(other.held());
  const std::set<std::string> before = FilesIn(phone.profile());
  phone.Launch();
  phone.Step();
  EXPECT_FALSE(phone.IsRunning());
  EXPECT_TRUE(log.Has("is in use by another game"));
  EXPECT_EQ(FilesIn(phone.profile()), before);

  other.Kill();
  Launch();
  EXPECT_TRUE(phone.IsRunning());
}

// As a profile on a disk that is mounted read only: the game would sign up a new guest at every
// start and keep no key.
TEST_F(StartUpJourney, AProfileThatCannotBeWrittenIsSaidSoAndTheGameStops) {
  const std::string blocked = phone.profile() + "/blocked";
  ASSERT_TRUE(engine::FileSystem::WriteAtomically(blocked, "A file where a folder would be."));
  phone.LendProfile(blocked + "/profile");
  phone.Launch();
  phone.Step();
  EXPECT_FALSE(phone.IsRunning());
  EXPECT_TRUE(log.Has("cannot be written (Not a directory)"));
  EXPECT_EQ(server.Count("auth.signupfz"), 0);
}

}  // namespace
