/*
 * Opens the prison's popups on one prepared prisoner and checks the sums they show, the answers
 * they keep and what reaches the server. The fixture sets a price and a duration both for a single
 * persuasion and for an automatic one, and the tests derive the expected texts from these. Popups
 * whose answer matters are opened with OpenAndKeep, so that confirmed(), count() and extended()
 * can be read after the window is gone.
 */
#include "City/EscapeInfoView.h"
#include "City/PrisonAutoPersuade.h"
#include "City/PrisonerExtensionWindow.h"
#include "Common/Models/GameController.h"
#include "animation/CommonAniFiles.h"
#include "messages/PrisonMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/services/Prison.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

class PrisonPopupsTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    prisoner_.hero = standins::MakeHero("MAGNUS", 25);
    prisoner_.hero.id = server.account().State<standins::Prison>().captives[1].prisoner.hero.id;
    prisoner_.need_gold = 1000;
    prisoner_.need_gold_auto = 1200;
    prisoner_.need_time = 600;
    prisoner_.need_time_auto = 900;
    prisoner_.extension_need_artifact = 1;
    prisoner_.extension_type_cost = "GOLD";
    prisoner_.extension_need_cost = 5000;
  }

  MsgPrisoner prisoner_;
};

TEST_F(PrisonPopupsTest, TheCountOfPersuasionsStaysWithinItsBounds) {
  Game().config.setting.auto_persuade_max_count = 3;
  auto& popup = OpenAndKeep<PrisonAutoPersuade>(&scene(), prisoner_, 10);
  // The count starts at 2: 2 * 1200 = 2,400 gold, which is 400 more than two single persuasions at
  // 1000. The time is 2 * 900 seconds, 30 minutes, against 20.
  EXPECT_TRUE(player.SeesExactly("2,400(+400)"));
  EXPECT_TRUE(player.SeesExactly("30m(+10m)"));
  EXPECT_FALSE(player.Sees("Minus"));
  player.Tap("Plus");
  EXPECT_TRUE(player.SeesExactly("3,600(+600)"));
  EXPECT_FALSE(player.Sees("Plus"));
  player.Screenshot("prison-auto-persuade");

  player.Tap("Info");
  EXPECT_TRUE(player.Sees("one persuasion after another"));
  player.Tap("OK");
  player.WaitUntilGone("one persuasion after another");

  player.Tap("OK");
  EXPECT_EQ(open_windows(), 0);
  EXPECT_TRUE(popup.confirmed());
  EXPECT_EQ(popup.count(), 3);
}

TEST_F(PrisonPopupsTest, TooLittleGoldEndsTheCountWithoutAnAnswer) {
  Game().config.setting.auto_persuade_max_count = 2;
  // One gold short of the two persuasions at 1200 that the popup starts with. With a maximum of 2
  // there is no other count to choose, so neither button shows.
  Game().lord().gold = 2399;
  auto& popup = OpenAndKeep<PrisonAutoPersuade>(&scene(), prisoner_, 10);
  EXPECT_FALSE(player.Sees("Plus"));
  EXPECT_FALSE(player.Sees("Minus"));
  player.Tap("OK");
  EXPECT_EQ(open_windows(), 0);
  EXPECT_TRUE(player.Sees("You do not have enough gold."));
  EXPECT_FALSE(popup.confirmed());
}

TEST_F(PrisonPopupsTest, AnExtensionIsToldByThePrisonersCard) {
  MsgItem artifact = server.account().Item("ARTIFACT");
  auto& popup = OpenAndKeep<PrisonerExtensionWindow>(&scene(), prisoner_, artifact, 10);
  EXPECT_TRUE(player.Sees("Holds a prisoner in his cell"));
  player.Screenshot("prison-extension");
  const int gold = Game().lord().gold;
  player.Tap("OK");
  EXPECT_EQ(server.Last<MsgPrisonExtensionRequest>().prisoner_id, prisoner_.hero.id);
  EXPECT_TRUE(player.Sees("The chains hold Magnus for another day."));
  EXPECT_EQ(Game().lord().gold, gold - 5000);
  player.TapAt({360, 640});
  player.WaitUntil("the card to go", [&] { return open_windows() == 0; });
  EXPECT_TRUE(popup.extended());
}

TEST_F(PrisonPopupsTest, ARefusedExtensionClosesThePopupUnextended) {
  server.Break("prison.extension", Fault::Refuse("The chains are rusty."));
  // An empty item stands for an artifact that the lord does not own.
  auto& popup = OpenAndKeep<PrisonerExtensionWindow>(&scene(), prisoner_, MsgItem(), 10);
  EXPECT_TRUE(player.Sees("owned 0"));
  player.Tap("OK");
  player.Tap("The chains are rusty.");
  player.WaitUntil("the popup to close", [&] { return open_windows() == 0; });
  EXPECT_FALSE(popup.extended());
}

TEST_F(PrisonPopupsTest, TheEscapesKeepTheirPlacesAndAnEmptyLogOpensToo) {
  std::vector<MsgPrisonHistory> histories(3);
  histories[0].hero_name = "Quill";
  histories[0].hero_lv = 18;
  histories[0].type_prison_action = "ESCAPE";
  histories[0].registered_ago = 7200;
  // An entry without an action and with a negative age gets no text, but its row stays free.
  histories[1].hero_name = "Lost";
  histories[1].registered_ago = -1;
  histories[2] = histories[0];
  histories[2].hero_name = "Kael";
  histories[2].type_prison_action = "SURRENDER";
  Open<EscapeInfoView>(&scene(), GetAniFile(AniFile::CityCommon), histories);
  EXPECT_TRUE(player.SeesExactly("Quill (Lv18) escaped"));
  EXPECT_FALSE(player.Sees("Lost"));
  const auto first = player.Find("Quill (Lv18) escaped");
  const auto third = player.Find("Kael (Lv18) joined your side");
  ASSERT_TRUE(first && third);
  // Two rows of 76 apart, not one: the entry between them still takes up its place.
  EXPECT_EQ(third->bounds.y - first->bounds.y, 2 * 76);
  EXPECT_TRUE(player.SeesExactly("2h ago"));
  player.Screenshot("prison-escapes");
  player.Tap("OK");
  EXPECT_EQ(open_windows(), 0);

  Open<EscapeInfoView>(&scene(), GetAniFile(AniFile::CityCommon), std::vector<MsgPrisonHistory>());
  player.PressBack();
  EXPECT_EQ(open_windows(), 0);
}

}  // namespace
