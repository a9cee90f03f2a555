#include "Common/Models/GameController.h"
#include "Conquest/ConquestHeroSelView.h"
#include "messages/LegionMessages.h"
#include "standins/server/Account.h"
#include "standins/server/services/Conquest.h"
#include "support/Stage.h"

namespace {

using standins::Account;

class ConquestHeroSelViewTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    Account account = server.account();
    ctf_ = standins::ConquestRecord(account);
    fort_ = standins::FindFort(account, "F06");
  }

  MsgCtf ctf_;
  MsgFort fort_;
};

// A free slot opens with the line-up already made, and OK sends the filled places in their order.
TEST_F(ConquestHeroSelViewTest, AFreeSlotSendsTheLineUpWithItsPlaces) {
  auto& view = OpenAndKeep<ConquestHeroSelView>(&scene(), 10, ConquestPartyView::Empty, ctf_,
                                                nullptr, fort_, 2);
  player.WaitFor("Recommend");
  player.Screenshot("conquest-party-pick");
  EXPECT_EQ(view.result(), 1);
  player.Tap("OK");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  const auto& sent = server.Last<MsgLegionSetctfpartyRequest>();
  EXPECT_EQ(sent.fort_id, "F06");
  EXPECT_EQ(sent.slot_id, 2);
  ASSERT_FALSE(sent.hero_ids.empty());
  EXPECT_EQ(sent.hero_ids.size(), sent.party_slot_ids.size());
  for (size_t i = 0; i < sent.party_slot_ids.size(); ++i) {
    EXPECT_EQ(sent.party_slot_ids[i], static_cast<int>(i));
  }
  EXPECT_EQ(view.result(), 2);
  EXPECT_EQ(ctf_.my_party_count, 1);
  EXPECT_EQ(fort_.ally_members.size(), 1u);
}

// A refused party closes the window, and nothing is changed.
TEST_F(ConquestHeroSelViewTest, ARefusedPartyClosesTheWindow) {
  server.Break("legion.setctfparty", standins::Fault::Refuse("The fort's gates are shut."));
  Open<ConquestHeroSelView>(&scene(), 10, ConquestPartyView::Empty, ctf_, nullptr, fort_, 2);
  player.WaitFor("Recommend");
  player.Tap("OK");
  player.WaitFor("The fort's gates are shut.");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  EXPECT_EQ(ctf_.my_party_count, 0);
}

}  // namespace
