/*
 * Checks who may write on a legion's statue, first as a bare rule and then through the window. The
 * rule's test needs only a lord and a legion; the window's test signs in, opens the statue, edits
 * its inscription and waits for the write to reach the server before it looks at the redrawn
 * block.
 */
#include <gtest/gtest.h>

#include "NewWorld/StatueWindow.h"
#include "support/Stage.h"

namespace {

constexpr int kZ = 10;
constexpr char kNotice[] = "The leader of the legion may write on its statue.";

TEST(StatueWriterTest, OnlyTheLeaderOfTheStatuesLegionMayWrite) {
  struct Case {
    const char* what;
    std::string lord_legion;
    bool leader;
    std::string statue_legion;
    bool may_write;
  };
  // The lord must lead, and lead the statue's own legion. The last row has equal ids on both
  // sides, but without a legion that equality gives no right.
  const Case cases[] = {
      {"its leader", "legion-1", true, "legion-1", true},
      {"a member who does not lead it", "legion-1", false, "legion-1", false},
      {"the leader of another legion", "legion-2", true, "legion-1", false},
      {"a lord without a legion, before a statue without one", "", true, "", false},
  };
  for (const Case& c : cases) {
    MsgLord lord;
    lord.legion_id = c.lord_legion;
    lord.is_leader = c.leader;
    MsgLegion legion;
    legion.id = c.statue_legion;
    EXPECT_EQ(MayWriteStatue(lord, legion), c.may_write) << c.what;
  }
}

// The statue of the player's own legion, which the player leads.
class StatueWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    statue_.type_object = "STATUE";
    statue_.x = 66;
    statue_.y = 56;
    statue_.building_level = 1;
  }

  MsgWorldMapObject statue_;
};

// The notice says who may write; it stays while the legion's block is drawn from each reply.
TEST_F(StatueWindowTest, TheLeadersNoticeStaysBesideEachInscription) {
  OpenAndKeep<StatueWindow>(&scene(), statue_, kZ);
  player.WaitFor("Hold fast, and the north is ours.");
  player.Settle();
  EXPECT_TRUE(player.Sees(kNotice));
  player.Tap("Hold fast, and the north is ours.");
  player.Type(" Ever onward.");
  player.PressEnter();
  player.WaitUntil("the inscription", [this] { return server.Count("worldmap.statuewrite") == 1; });
  player.WaitFor("Ever onward.");
  player.Settle();
  EXPECT_TRUE(player.Sees(kNotice));
  // The reply to the write draws the legion's block again, so a block that was not cleared first
  // would show the name twice.
  EXPECT_EQ(player.FindAll("Iron Oath").size(), 1u) << "one legion name, drawn again";
}

}  // namespace
