// The life of a window's requests, as the base keeps it: busy until the answer, and a refusal or a
// failure that closes a window only if it was to open it.
#include "Common/Windows/WindowView.h"
#include "Network/SvNetAPI.h"
#include "messages/BuildingMessages.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

// Asks for the warehouse's figures to open, and again at each tap of "Count". Its requests leave
// the touches free, so that only the window's being busy holds them.
class LedgerWindow : public WindowView {
 public:
  explicit LedgerWindow(engine::Node* parent) {
    Init(parent, window_frames::kDialog, 10);
    count_ = MakeButton(content(), ButtonSpot(), "Count");
    _Send();
  }

  int ProcLogic() {
    if (ProcTransition()) return IsClosed();
    if (!TouchExit() && count_->Clicked()) _Send();
    return 0;
  }

  int replies = 0;

 private:
  void _Send() {
    SvNetAPI::Create({.lock_touch = false})
        .building_info({.type_buildings = {"WAREHOUSE"}}, Await(&LedgerWindow::OnInfo));
  }
  void OnInfo(const MsgBuildingInfoResponse& /*reply*/) {
    ++replies;
    OpenWindow();
  }

  Button count_;
};

using WindowRequestTest = support::Stage;

TEST_F(WindowRequestTest, ARefusedOrFailedOpeningClosesTheWindow) {
  SignIn();
  server.Break("building.info", Fault::Refuse("The ledger is lost."));
  const auto& refused = OpenAndKeep<LedgerWindow>(&scene());
  EXPECT_TRUE(player.Sees("The ledger is lost."));
  EXPECT_EQ(open_windows(), 0);

  server.Break("building.info", Fault::Fail());
  const auto& failed = OpenAndKeep<LedgerWindow>(&scene());
  player.Tap("OK");  // Of the network's popup.
  EXPECT_EQ(open_windows(), 0);
  EXPECT_EQ(refused.replies + failed.replies, 0);
}

TEST_F(WindowRequestTest, ALaterRequestHoldsTheInputUntilItsAnswerAndARefusalLeavesItOpen) {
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

  server.Break("building.info", Fault::Refuse("Not today."));
  player.Tap("Count");
  player.WaitUntilGone("Not today.");
  server.Break("building.info", Fault::Fail());
  player.Tap("Count");
  player.Tap("OK");
  EXPECT_EQ(open_windows(), 1);
  player.Tap("Count");
  EXPECT_EQ(window.replies, 3);
  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);
}

}  // namespace
