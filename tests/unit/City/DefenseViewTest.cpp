// The defence and the assembly with what the server may send that they have no place for.
#include "City/CityWindowMission.h"
#include "City/CityWindowMissionRules.h"
#include "City/DefenseView.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "messages/HeroMessages.h"
#include "messages/MissionMessages.h"
#include "support/Sight.h"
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

// A tactic's boosters are counted in digit pictures on its icon, and the party's bonus is painted
// on the stage above the heroes' names.
TEST_F(DefenseViewTest, ABoosterCountIsInDigitsOnItsIconAndTheBonusAboveTheNames) {
  SignIn();
  Open<DefenseView>(&scene(), 10);
  const std::vector<support::Seen> screen = support::Look();
  int icons = 0;
  for (const support::Seen& icon : screen) {
    if (!icon.source.starts_with("TacticsIcon/")) continue;
    ++icons;
    const auto digit = std::ranges::find_if(screen, [&](const support::Seen& seen) {
      return seen.source.starts_with("Menu_Common:20:") &&
             icon.bounds.Contains(seen.bounds.Center());
    });
    ASSERT_NE(digit, screen.end()) << icon.source << " has no count in digits";
    EXPECT_NEAR(digit->bounds.Center().x, icon.bounds.x + 66, 1) << icon.source;
    EXPECT_NEAR(digit->bounds.Center().y, icon.bounds.y + 74, 1) << icon.source;
  }
  EXPECT_EQ(icons, static_cast<int>(Game().setting().defend_tactics.size()));

  // The stage is drawn in three pieces, top, middle and foot.
  std::optional<engine::Rect> stage;
  for (const support::Seen& seen : screen) {
    if (seen.source != "Window_Common:65:3") continue;
    stage = stage ? stage->Union(seen.bounds) : seen.bounds;
  }
  const support::Sighting bonus = player.Find("Defence bonus");
  ASSERT_TRUE(stage && bonus);
  EXPECT_NEAR(bonus->bounds.x, stage->x + 315, 1);
  EXPECT_NEAR(bonus->bounds.y, stage->MaxY() - 65, 1);
  player.PressBack();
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
