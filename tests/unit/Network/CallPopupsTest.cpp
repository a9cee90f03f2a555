// What the player is shown for each way in which a server call can end.
#include "Common/Navigation/SceneController.h"
#include "Common/Windows/CustomPopupWin.h"
#include "Network/SvNetAPI.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

// Says which callbacks the receiver gets: one for success, one each for success and failure, or
// none, in which case it has no target either.
enum class Members { Success, Both, None };

struct Case {
  const char* name;
  Fault answer;
  Members members = Members::Success;
  bool show_failure_message = false;
  std::string band = "";   // The text that passes by itself.
  std::string popup = "";  // The popup, whose OK leads to the title.
};

// googletest finds this by argument-dependent lookup and the suite takes its test names from it,
// so a name must be unique and made of letters, digits or underscores.
void PrintTo(const Case& one, std::ostream* out) { *out << one.name; }

constexpr char kRefusal[] = "Not today.";
constexpr char kFailed[] = "The request failed. Please try again.";
// A std::string, so that kRefusal + kToTitle compiles. It and kUnreachable must stay above kCases,
// whose initialiser reads them: these variables are initialised in order of definition.
const std::string kToTitle = "\nReturning to the title screen.";
const std::string kUnreachable = "The server could not be reached.";

// Without members the maintenance popup consists of kToTitle alone, so the refusal text must not
// appear although the server sent it. FailureHandled expects neither band nor popup.
const Case kCases[] = {
    {.name = "Accepted", .answer = Fault::Empty(), .show_failure_message = true},
    {.name = "Refused", .answer = Fault::Refuse(kRefusal), .band = kRefusal},
    {.name = "SignedOut", .answer = Fault::Refuse(kRefusal, 243, "EC_0064"), .popup = kRefusal},
    {.name = "Maintenance", .answer = Fault::Refuse(kRefusal, 254), .popup = kRefusal + kToTitle},
    {.name = "MaintenanceWithoutMembers",
     .answer = Fault::Refuse(kRefusal, 254),
     .members = Members::None,
     .popup = kToTitle},
    {.name = "Garbage", .answer = Fault::Garbage(), .popup = kUnreachable + kToTitle},
    {.name = "Dropped", .answer = Fault::Drop(), .popup = kUnreachable + kToTitle},
    {.name = "FailureHandled", .answer = Fault::Fail(), .members = Members::Both},
    {.name = "FailureHandledAndTold",
     .answer = Fault::Fail(),
     .members = Members::Both,
     .show_failure_message = true,
     .band = kFailed},
};

class CallPopupsTest : public support::Stage,
                       public CallbackTarget,
                       public testing::WithParamInterface<Case> {
 protected:
  Receiver<MsgAuthAlertResponse> MakeReceiver() {
    switch (GetParam().members) {
      case Members::Success: return {this, [] {}};
      case Members::Both: return {this, [] {}, [] {}};
      case Members::None: break;
    }
    return {};
  }
};

TEST_P(CallPopupsTest, Shows) {
  const Case& one = GetParam();
  Scenes().SceneChange(SCENE_HEROCARD);  // Leaves the title on the books and loads nothing.
  server.Break("auth.alert", one.answer);
  SvNetAPI::Create({.show_failure_message = one.show_failure_message}).auth_alert(MakeReceiver());
  player.Settle();

  EXPECT_EQ(CustomPopupWin::IsExistSinglePopUp(), !one.popup.empty());
  for (const std::string& text : {std::string(kRefusal), std::string(kFailed), kUnreachable}) {
    // A text must be on screen exactly when the case expects it. For Garbage the popup starts with
    // kUnreachable, so that is seen and the other two are not. A popup of kToTitle alone starts
    // with a line break and matches none of the three.
    EXPECT_EQ(player.Sees(text), one.band == text || one.popup.starts_with(text)) << text;
  }
  if (one.popup.empty()) return;

  EXPECT_TRUE(player.SeesExactly(one.popup));
  player.Screenshot(std::string("network-") + one.name);
  EXPECT_NE(Scenes().current_kind(), SCENE_TITLE);
  // Not Tap, which would let the title scene run on.
  const auto ok = player.Find("OK");
  // Has to stop the test on failure, because ok is dereferenced next.
  ASSERT_TRUE(ok);
  player.TouchDown(ok->bounds.Center());
  player.TouchUp(ok->bounds.Center());
  player.WaitUntil("the title", [] { return Scenes().current_kind() == SCENE_TITLE; });
}

INSTANTIATE_TEST_SUITE_P(, CallPopupsTest, testing::ValuesIn(kCases),
                         testing::PrintToStringParamName());

}  // namespace
