// The player's legion at home: its page and members, its applicants, and the legions to join.
#include "Common/Models/GameController.h"
#include "messages/LegionMessages.h"
#include "standins/server/services/LegionHome.h"
#include "support/CityJourney.h"

namespace {

using standins::Fault;

class LegionJourney : public support::CityJourney {
 protected:
  void OpenLegion() {
    player.Tap("Legion");
    player.WaitFor("My Legion");
    player.Settle();
  }
};

TEST_F(LegionJourney, TheLeaderTakesAnApplicantIn) {
  OpenLegion();
  EXPECT_TRUE(player.Sees("Iron Oath"));
  EXPECT_TRUE(player.Sees("Aldwyn"));
  player.Screenshot("legion-own-page");

  player.Tap("Applicants");
  player.WaitFor("Edda");
  player.Settle();
  player.Screenshot("legion-applicants");
  player.TapBeside("Decide", "Edda");
  player.WaitFor("Take Edda into the legion?");
  player.Tap("Accept");
  player.WaitFor("The lord has joined the legion.");
  EXPECT_EQ(server.Last<MsgLegionAcceptRequest>().apply_lord_id, "lord-edda");
  player.Settle();
  player.TapAt({360, 200});
  player.WaitUntilGone("The lord has joined the legion.");
  EXPECT_FALSE(player.Sees("Edda"));
  EXPECT_TRUE(player.Sees("Finn"));

  player.Tap("My Legion");
  player.WaitFor("Members");
  EXPECT_EQ(server.Count("legion.mylegion"), 2);
  player.Drag({360, 1000}, {360, 400});
  player.WaitFor("Edda");
  player.PressBack();
  player.WaitUntilGone("My Legion");
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

TEST_F(LegionJourney, LegionsAreFoundByName) {
  OpenLegion();
  player.Tap("Legions");
  player.WaitFor("Silver Spears");
  player.Settle();
  player.Screenshot("legion-list");

  // The box stands left of its button.
  const auto search = player.Find("Search");
  ASSERT_TRUE(search.has_value());
  player.TapAt({430, search->bounds.y + search->bounds.height / 2});
  player.Type("새벽의");
  player.PressEnter();
  player.Tap("Search");
  player.WaitUntilGone("Silver Spears");
  EXPECT_EQ(server.Last<MsgLegionSearchRequest>().keyword, "새벽의");
  EXPECT_TRUE(player.Sees("새벽의 기사단"));
  player.Screenshot("legion-search-korean");
  player.PressBack();
  player.WaitUntilGone("Legions");
}

// Without its legion the view has nothing to show: it goes, and the bar takes taps again.
TEST_F(LegionJourney, ARefusedPageClosesTheView) {
  server.Break("legion.mylegion", Fault::Refuse("The legion hall is closed."));
  player.Tap("Legion");
  player.WaitUntilGone("The legion hall is closed.");
  EXPECT_FALSE(player.Sees("My Legion"));
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

}  // namespace
