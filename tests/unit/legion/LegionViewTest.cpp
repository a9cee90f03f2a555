#include "Common/Models/GameController.h"
#include "Common/Models/LegionEditApi.h"
#include "legion/LegionView.h"
#include "messages/LegionMessages.h"
#include "standins/server/services/LegionHome.h"
#include "support/Stage.h"

namespace {

using namespace std::chrono_literals;

TEST(LegionFormTest, ANewLegionNeedsATypedNameAndAnyIntroduction) {
  LegionEditApi form;
  form.Clear();
  EXPECT_EQ(CreateFormRefusal(form), "LEGION_NO_TEXT");  // The prompt is not a name.
  form.SetName("");
  EXPECT_EQ(CreateFormRefusal(form), "LEGION_NO_TEXT");
  form.SetName("Iron Oath");
  EXPECT_EQ(CreateFormRefusal(form), std::nullopt);  // The introduction's prompt will do.
  form.SetDesc("");
  EXPECT_EQ(CreateFormRefusal(form), "LEGION_INTRO_NO_TEXT");
  EXPECT_EQ(EditFormRefusal(form), "LEGION_INTRO_NO_TEXT");
  form.SetDesc("We raid at dusk.");
  form.name.clear();
  EXPECT_EQ(EditFormRefusal(form), std::nullopt);  // An edit keeps the legion's own name.
}

class LegionViewTest : public support::Stage {
 protected:
  void OpenLegion() {
    Open<LegionView>(&scene(), 0, 10);
    player.WaitFor("My Legion");
  }
};

// The buttons that the meeting's end builds again take taps as the first ones did.
TEST_F(LegionViewTest, AMeetingThatEndsTurnsItsButtonOffAndThePageStaysUsable) {
  server.EditReply<MsgLegionMylegionResponse>(
      [](auto& reply) { reply.allience_meeting_expires_in = 3; });
  SignIn();
  OpenLegion();
  EXPECT_FALSE(player.Sees("No meeting has been called."));
  player.Wait(4s);
  EXPECT_TRUE(player.Sees("No meeting has been called."));
  EXPECT_EQ(server.Count("legion.alliencemeeting"), 0);
  player.Tap("Edit");
  player.WaitFor("Save these changes to the legion?");
}

TEST_F(LegionViewTest, AMemberWithoutRankFindsTheFoundingFormOnTheThirdTab) {
  server.Edit([](standins::Account& account) { standins::JoinTrainingLegion(account); });
  SignIn();
  OpenLegion();
  EXPECT_FALSE(player.Sees("Applicants"));
  EXPECT_FALSE(player.Sees("Edit"));
  EXPECT_FALSE(player.Sees("Manage"));
  player.Tap("Found");
  player.WaitFor("Found the legion?");
  EXPECT_EQ(server.Count("legion.applylist"), 0);
  EXPECT_TRUE(player.Sees("Enter the legion's name"));
  player.Screenshot("legion-create-form");
}

TEST_F(LegionViewTest, TheTabCountsTheApplicantsLeft) {
  SignIn();
  OpenLegion();
  player.Tap("Applicants");
  player.WaitFor("Edda");
  player.TapBeside("Decide", "Finn");
  player.Tap("Refuse");
  player.WaitFor("The application was refused.");
  EXPECT_EQ(server.Last<MsgLegionRejectRequest>().apply_lord_id, "lord-finn");
  EXPECT_FALSE(player.Sees("Finn"));
  EXPECT_TRUE(player.SeesExactly("1"));
}

}  // namespace
