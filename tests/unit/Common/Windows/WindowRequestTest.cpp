// The life of a window's requests, as the base keeps it: busy until the answer, and what each
// option makes of a refusal, a failure and a reply, for a window that had opened or not and that
// stands out of sight or not.
#include "Common/Navigation/SceneController.h"
#include "Common/Windows/CustomPopupWin.h"
#include "Common/Windows/WindowView.h"
#include "Network/SvNetAPI.h"
#include "messages/BuildingMessages.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

const std::string kUnreachable = "The server could not be reached.";
const std::string kToTitle = "Returning to the title screen.";

// Asks for the warehouse's figures to open, and again at each tap of "Count" or Send. Its requests
// leave the touches free, so that only the window's being busy holds them.
class LedgerWindow : public WindowView {
 public:
  enum class Member { Reply, Response, ReplyAndFailure, ReplyAndRefusal };

  explicit LedgerWindow(engine::Node* parent, AwaitOptions options = {},
                        Member member = Member::Reply, bool opens = true)
      : member_(member), opens_(opens) {
    Init(parent, window_frames::kDialog, 10);
    count_ = MakeButton(content(), ButtonSpot(), "Count");
    Send(options);
  }

  int ProcLogic() {
    if (ProcTransition()) return IsClosed();
    if (!TouchExit() && count_->Clicked()) Send();
    return 0;
  }

  void Send(AwaitOptions options = {}) {
    auto& api = SvNetAPI::Create({.lock_touch = false});
    const MsgBuildingInfoRequest request{.type_buildings = {"WAREHOUSE"}};
    switch (member_) {
      case Member::Reply: return api.building_info(request, Await(&LedgerWindow::OnInfo, options));
      case Member::Response:
        return api.building_info(request, Await(&LedgerWindow::OnResponse, options));
      case Member::ReplyAndFailure:
        return api.building_info(request,
                                 Await(&LedgerWindow::OnInfo, &LedgerWindow::OnFail, options));
      case Member::ReplyAndRefusal:
        return api.building_info(request,
                                 Await(&LedgerWindow::OnInfo, &LedgerWindow::OnRefused, options));
    }
  }
  using WindowView::IsBusy;

  int replies = 0;
  int refusals = 0;
  int failures = 0;

 private:
  void OnInfo(const MsgBuildingInfoResponse& /*reply*/) {
    ++replies;
    if (opens_) OpenWindow();
  }
  void OnResponse(const Response<MsgBuildingInfoResponse>& response) {
    if (!response.reply) return void(++refusals);
    OnInfo(*response.reply);
  }
  void OnFail(const ResponseContainer& /*response*/) { ++failures; }
  void OnRefused() { ++refusals; }

  Member member_;
  bool opens_;
  Button count_;
};

using WindowRequestTest = support::Stage;

enum class Answer { Reply, Refusal, Failure };

struct Case {
  const char* name;
  AwaitOptions options;
  Answer answer;
  bool opened = true;   // The request is a later one, not the one that opens the window.
  bool hidden = false;  // The window stands out of sight when it sends.
  // What follows.
  bool stays_open = true;
  bool in_view = true;
  bool popup = false;  // The standard popup of a failed transfer.
  bool title = false;  // The request object's popup, which leads to the title.
  LedgerWindow::Member member = LedgerWindow::Member::Reply;
  int replies = 0;  // Of this request; the opening one counts apart.
  int refusals = 0;
  int failures = 0;
};

void PrintTo(const Case& one, std::ostream* out) { *out << one.name; }

constexpr AwaitOptions kStayHidden{.stay_hidden = true};
constexpr AwaitOptions kRefusalCloses{.refusal = OnRefusal::Close};
constexpr AwaitOptions kFailureCloses{.failure = OnFailure::Close};
constexpr AwaitOptions kToTitleOption{.failure = OnFailure::Title};
constexpr AwaitOptions kFailureResumes{.failure = OnFailure::Resume};
constexpr AwaitOptions kOnlyRefusalCloses{.refusal = OnRefusal::Close,
                                          .failure = OnFailure::Resume};
using enum Answer;

const Case kCases[] = {
    // A refusal shows only the server's message.
    {.name = "RefusedOpeningCloses",
     .options = {},
     .answer = Refusal,
     .opened = false,
     .stays_open = false},
    {.name = "RefusedOpeningClosesWhateverTheOption",
     .options = kRefusalCloses,
     .answer = Refusal,
     .opened = false,
     .stays_open = false},
    {.name = "RefusalResumes", .options = {}, .answer = Refusal},
    {.name = "RefusalCloses", .options = kRefusalCloses, .answer = Refusal, .stays_open = false},
    {.name = "RefusalBringsAHiddenWindowBack", .options = {}, .answer = Refusal, .hidden = true},
    {.name = "RefusalBringsBackEvenOneThatStaysHidden",
     .options = kStayHidden,
     .answer = Refusal,
     .hidden = true},
    {.name = "RefusalReadByTheMember",
     .options = kRefusalCloses,
     .answer = Refusal,
     .member = LedgerWindow::Member::Response,
     .refusals = 1},
    // By default a failure is the request object's: its popup, and back to the title.
    {.name = "FailureGoesToTheTitleByDefault", .options = {}, .answer = Failure, .title = true},
    {.name = "FailedOpeningGoesToTheTitleByDefault",
     .options = {},
     .answer = Failure,
     .opened = false,
     .title = true},
    {.name = "FailureGoesToTheTitleWhateverTheRefusalDoes",
     .options = kRefusalCloses,
     .answer = Failure,
     .title = true},
    {.name = "FailureOfAHiddenWindowGoesToTheTitle",
     .options = kStayHidden,
     .answer = Failure,
     .hidden = true,
     .title = true},
    // Otherwise it shows the network failure popup first.
    {.name = "FailedOpeningCloses",
     .options = kFailureResumes,
     .answer = Failure,
     .opened = false,
     .stays_open = false,
     .popup = true},
    {.name = "FailureResumes", .options = kFailureResumes, .answer = Failure, .popup = true},
    {.name = "FailureResumesWhatARefusalWouldClose",
     .options = kOnlyRefusalCloses,
     .answer = Failure,
     .popup = true},
    {.name = "FailureCloses",
     .options = kFailureCloses,
     .answer = Failure,
     .stays_open = false,
     .popup = true},
    {.name = "FailureBringsAHiddenWindowBack",
     .options = kFailureResumes,
     .answer = Failure,
     .hidden = true,
     .popup = true},
    {.name = "FailureToTheTitle", .options = kToTitleOption, .answer = Failure, .title = true},
    {.name = "FailureTakenByItsMember",
     .options = kFailureCloses,
     .answer = Failure,
     .member = LedgerWindow::Member::ReplyAndFailure,
     .failures = 1},
    // A reply reaches the member.
    {.name = "ReplyBringsAHiddenWindowBack",
     .options = {},
     .answer = Reply,
     .hidden = true,
     .replies = 1},
    {.name = "ReplyLeavesAWindowThatStaysHiddenToItsMember",
     .options = kStayHidden,
     .answer = Reply,
     .hidden = true,
     .in_view = false,
     .replies = 1},
};

class WindowRequestTable : public WindowRequestTest, public testing::WithParamInterface<Case> {};

TEST_P(WindowRequestTable, Settles) {
  const Case& one = GetParam();
  SignIn();
  const Fault fault = one.answer == Refusal ? Fault::Refuse("Not today.") : Fault::Fail();
  if (!one.opened && one.answer != Reply) server.Break("building.info", fault);
  auto& window =
      OpenAndKeep<LedgerWindow>(&scene(), one.opened ? AwaitOptions{} : one.options, one.member);
  if (one.opened) {
    ASSERT_TRUE(window.IsInView());
    window.replies = 0;
    if (one.hidden) {
      window.HideWindow();
      player.Settle();
      ASSERT_FALSE(window.IsInView());
    }
    if (one.answer != Reply) server.Break("building.info", fault);
    window.Send(one.options);
    EXPECT_TRUE(window.IsBusy());
    player.Settle();
  }
  EXPECT_EQ(window.IsBusy(), one.title);  // Until the title takes the window away.
  EXPECT_EQ(player.Sees("Not today."), one.answer == Refusal);
  EXPECT_EQ(CustomPopupWin::IsExistSinglePopUp(), one.popup || one.title);
  if (one.title) {
    EXPECT_TRUE(player.Sees(kUnreachable));
    EXPECT_TRUE(player.Sees(kToTitle));
    const auto ok = player.Find("OK");  // Not Tap, which would let the title scene run on.
    ASSERT_TRUE(ok);
    player.TouchDown(ok->bounds.Center());
    player.TouchUp(ok->bounds.Center());
    player.WaitUntil("the title", [] { return Scenes().current_kind() == SCENE_TITLE; });
    return;
  }
  EXPECT_FALSE(player.Sees(kToTitle));
  if (one.popup) player.Tap("OK");
  player.Settle();
  EXPECT_EQ(open_windows(), one.stays_open ? 1 : 0);
  if (one.stays_open) EXPECT_EQ(window.IsInView(), one.in_view);
  EXPECT_EQ(window.replies, one.replies);
  EXPECT_EQ(window.refusals, one.refusals);
  EXPECT_EQ(window.failures, one.failures);
}

INSTANTIATE_TEST_SUITE_P(, WindowRequestTable, testing::ValuesIn(kCases),
                         testing::PrintToStringParamName());

TEST_F(WindowRequestTest, ALaterRequestHoldsTheInputUntilItsAnswer) {
  SignIn();
  const auto& window = Open<LedgerWindow>(&scene());
  EXPECT_EQ(window.replies, 1);

  server.Break("building.info", Fault::Stall());
  player.Tap("Count");
  player.WaitForThread("the stall", [this] { return server.IsStalling(); });
  player.Tap("Count");  // Taken by nobody: the window is busy.
  server.Release();
  player.WaitForThread("the reply", [&window] { return window.replies == 2; });
  player.Settle();
  EXPECT_EQ(server.Count("building.info"), 2);
  player.Tap("Count");
  EXPECT_EQ(window.replies, 3);
  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);
}

TEST_F(WindowRequestTest, AnOpeningReplyWhoseMemberForgetsToOpenOpensTheWindow) {
  SignIn();
  const auto& window =
      OpenAndKeep<LedgerWindow>(&scene(), AwaitOptions{}, LedgerWindow::Member::Reply, false);
  EXPECT_EQ(window.replies, 1);
  EXPECT_TRUE(window.IsInView());
}

// A flow that sends for a window: the window is busy with it and the policy is the window's; and
// one that has gone before its answer leaves the window free.
class LedgerFlow : public CallbackTarget {
 public:
  explicit LedgerFlow(RequestLife& life, AwaitOptions options = {}) {
    SvNetAPI::Create({.lock_touch = false})
        .building_info({.type_buildings = {"WAREHOUSE"}},
                       life.Await(this, &LedgerFlow::OnInfo, options));
  }
  int replies = 0;

 private:
  void OnInfo(const MsgBuildingInfoResponse& /*reply*/) { ++replies; }
};

TEST_F(WindowRequestTest, AFlowSharesItsWindowsLife) {
  SignIn();
  auto& window = OpenAndKeep<LedgerWindow>(&scene());
  window.replies = 0;

  auto flow = std::make_unique<LedgerFlow>(window.requests());
  EXPECT_TRUE(window.IsBusy());
  player.Settle();
  EXPECT_EQ(flow->replies, 1);
  EXPECT_FALSE(window.IsBusy());

  server.Break("building.info", Fault::Stall());
  flow = std::make_unique<LedgerFlow>(window.requests());
  player.WaitForThread("the stall", [this] { return server.IsStalling(); });
  flow.reset();
  server.Release();
  player.WaitUntil("the answer", [&window] { return !window.IsBusy(); });
  EXPECT_EQ(window.replies, 0);

  server.Break("building.info", Fault::Refuse("Not today."));
  flow = std::make_unique<LedgerFlow>(window.requests(), AwaitOptions{.refusal = OnRefusal::Close});
  player.Settle();
  EXPECT_EQ(open_windows(), 0);
}

TEST_F(WindowRequestTest, ARefusalMemberTakesTheRefusalOverAndTheReplyStillReachesItsMember) {
  SignIn();
  server.Break("building.info", Fault::Refuse("Not today."));
  auto& window = OpenAndKeep<LedgerWindow>(&scene(), AwaitOptions{.refusal = OnRefusal::Close},
                                           LedgerWindow::Member::ReplyAndRefusal);
  player.Settle();
  EXPECT_EQ(window.refusals, 1);
  EXPECT_EQ(window.replies, 0);
  EXPECT_FALSE(window.IsBusy());
  EXPECT_EQ(open_windows(), 1);  // The member's to decide, whatever the option says.

  server.Mend();
  window.Send();
  player.Settle();
  EXPECT_EQ(window.replies, 1);
  EXPECT_EQ(window.refusals, 1);
}

TEST_F(WindowRequestTest, AFlowOfNoWindowThatResumesIsFreedAndShowsTheFailure) {
  SignIn();
  RequestLife life;
  server.Break("building.info", Fault::Fail());
  const LedgerFlow flow(life, kFailureResumes);
  EXPECT_TRUE(life.busy());
  player.Settle();
  EXPECT_FALSE(life.busy());
  EXPECT_EQ(flow.replies, 0);
  EXPECT_TRUE(CustomPopupWin::IsExistSinglePopUp());
  EXPECT_FALSE(player.Sees(kToTitle));
  player.Tap("OK");
}

TEST_F(WindowRequestTest, AFlowOfNoWindowStaysBusyOnItsWayToTheTitle) {
  SignIn();
  RequestLife life;
  server.Break("building.info", Fault::Fail());
  const LedgerFlow flow(life);
  player.Settle();
  EXPECT_TRUE(life.busy());  // So that nothing moves under the popup.
  EXPECT_EQ(flow.replies, 0);
  EXPECT_TRUE(player.Sees(kUnreachable));
  EXPECT_TRUE(player.Sees(kToTitle));
}

}  // namespace
