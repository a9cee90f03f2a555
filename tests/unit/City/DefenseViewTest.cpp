// The defence and the assembly with what the server may send that they have no place for.
#include "City/CityWindowMission.h"
#include "City/CityWindowMissionRules.h"
#include "City/DefenseView.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "messages/HeroMessages.h"
#include "messages/MissionMessages.h"
#include "support/Stage.h"

namespace {

using DefenseViewTest = support::Stage;

TEST_F(DefenseViewTest, ShowsFourTacticsAndFiveGuardsAndBuysNothingWithoutATactic) {
  SignIn();
  std::vector<MsgTactic>& tactics = Game().config.setting.defend_tactics;
  while (tactics.size() < 6) tactics.push_back(tactics.back());
  std::vector<std::string> ids;
  for (const MsgHero& hero : server.account().heroes) ids.push_back(hero.id);
  server.EditReply<MsgHeroDefendinfoResponse>([ids](auto& reply) {
    reply.hero_ids = ids;
    reply.slot_ids = {0, 1};  // The others have no place: they take the first.
  });
  Open<DefenseView>(&scene(), 10);
  EXPECT_EQ(player.FindAll("TacticsIcon/CARTE_BLANCHE.PNG").size(), 2u);  // The third and fourth.
  const std::vector<MsgHero>& heroes = server.account().heroes;
  EXPECT_TRUE(player.Sees(heroes[4].name));
  EXPECT_FALSE(player.Sees(heroes[5].name));
  player.PressBack();
  EXPECT_EQ(open_windows(), 0);

  tactics.clear();
  Open<DefenseView>(&scene(), 10);
  player.Tap("Buy");
  player.TapBeside("Buy", "Cancel");
  player.Settle();
  EXPECT_EQ(server.Count("item.buytactic"), 0);
  player.PressBack();
  EXPECT_EQ(open_windows(), 0);
}

// The first tactic costs nothing and offers no booster to buy; a priced one does.
TEST_F(DefenseViewTest, AFreeTacticOffersNothingToBuy) {
  SignIn();
  ASSERT_EQ(Game().setting().defend_tactics.at(0).need_rune, 0);
  Open<DefenseView>(&scene(), 10);
  EXPECT_FALSE(player.Sees("Buy"));
  player.Tap("TacticsIcon/ALL_OUT.PNG");
  player.Tap("Buy");
  EXPECT_TRUE(player.Sees("Buy one booster"));
}

TEST_F(DefenseViewTest, AnEmptyBoardHasNoButtonAndAMissionsPictureStaysInItsFolder) {
  SignIn();
  server.EditReply<MsgMissionIndexResponse>([](auto& reply) { reply.missions.clear(); });
  Open<CityWindowMission>(CityWindowPlace{
      .parent = &scene(), .slot = CitySlot::Assembly, .kind = CityWindowKind::Missions, .z = 4});
  EXPECT_FALSE(player.Sees("Set Out"));
  player.PressBack();
  EXPECT_EQ(open_windows(), 0);

  EXPECT_TRUE(SvPathGetter::Get()->IsFile(GetMissionIconName("01")));
  EXPECT_FALSE(SvPathGetter::Get()->IsFile(GetMissionIconName("../../Common/NotFound")));
}

}  // namespace
