#include <chrono>

#include "legion/LegionTargetView.h"
#include "messages/LegionMessages.h"
#include "standins/server/services/Battlefield.h"
#include "support/Stage.h"

namespace {

using namespace std::chrono_literals;

class LegionTargetViewTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    // Kyra's peace shield outlasts the fortress by an hour.
    server.Edit([](standins::Account& account) {
      account.State<standins::Battlefield>().enemies[3].legion_member.peace_expires_in =
          4 * 60 * 60;
    });
    standins::Account account = server.account();
    const auto& field = account.State<standins::Battlefield>();
    pair_.legion = field.own;
    pair_.opp_legion = field.enemy;
    Open<LegionTargetView>(&scene(), nullptr, pair_, 10);
    player.WaitFor("Ashen Crows(5)");
  }

  MsgLegionPair pair_;
};

// The fortress falls to time while its attack button is held: the page is built again without it,
// and the lords' list takes taps at once.
TEST_F(LegionTargetViewTest, TheFortressFallingUnderAFingerLeavesTheListWorking) {
  const auto attack = player.Find("Attack")->bounds.Center();
  player.TouchDown(attack);
  player.WaitFrames(2);
  clock.Advance(3h);
  player.WaitFor("Practice");
  player.TouchUp(attack);
  player.Settle();
  EXPECT_EQ(server.Count("legion.fortress"), 0);

  player.Tap("Practice");
  player.WaitFor("this is a practice battle");
}

// A peace shield that ends while a question stands is not forgotten: the list comes again once the
// question has been answered.
TEST_F(LegionTargetViewTest, APeaceEndingUnderAQuestionReloadsTheListOnceItIsAnswered) {
  clock.Advance(3h);
  player.WaitFor("Practice");
  player.Settle();
  // The shield's row, first built now, counts its hour from the reply three hours ago.
  EXPECT_TRUE(player.Sees("Peace shield"));
  EXPECT_FALSE(player.Sees("3h"));
  const int loads = server.Count("legion.opplegionmember");
  player.Tap("Practice");
  player.WaitFor("this is a practice battle");
  clock.Advance(2h);
  player.Settle();
  EXPECT_EQ(server.Count("legion.opplegionmember"), loads);

  player.Tap("Cancel");
  player.WaitUntil("the list again",
                   [&] { return server.Count("legion.opplegionmember") == loads + 1; });
}

}  // namespace
