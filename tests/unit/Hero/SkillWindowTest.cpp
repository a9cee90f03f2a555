// The choice of a trait for one of a hero's slots.
#include "Common/Models/GameController.h"
#include "Hero/SkillWindow.h"
#include "messages/HeroMessages.h"
#include "standins/server/Account.h"
#include "support/Stage.h"

namespace {

using standins::Account;
using standins::Fault;

constexpr int kZ = 6;
constexpr const char* kQuestion = "Take this trait? The others are lost.";

class SkillWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    // Two of Aldric's own traits are offered for his third slot.
    server.Edit([](Account& account) {
      MsgHero& aldric = account.HeroNamed("Aldric");
      MsgTraitOption& option = aldric.option_traits.emplace_back();
      option.slot_id = "3";
      // The two offers are copies, made before the empty slot is added to the same list. Adding it
      // first could move the traits, and the copies are given the new slot's id without touching
      // the originals.
      option.traits.assign(aldric.traits.begin(), aldric.traits.begin() + 2);
      for (MsgTrait& trait : option.traits) trait.slot_id = "3";
      // An unlocked slot with no trait in it is the place the offers are meant for.
      MsgTrait& empty = aldric.traits.emplace_back();
      empty.slot_id = "3";
      empty.is_unlocked = true;
    });
    SignIn();
  }

  HeroModel& aldric() { return *Game().GetHeroCard("ALDRIC"); }
  // Refers into the hero's own data and needs at least one option there. Once a trait is taken the
  // options are empty, so it must not be called after that.
  const std::vector<MsgTrait>& offers() { return aldric().option_traits.front().traits; }
  // Puts the title together as the window writes it, name and level, to tell one offer's Select
  // from the other's.
  std::string TitleOf(int index) {
    return offers()[index].name + " Lv." + std::to_string(offers()[index].level);
  }
};

TEST_F(SkillWindowTest, OffersThatAreOnlyShownDoNotAnswer) {
  SkillWindow& window = OpenAndKeep<SkillWindow>(&scene(), aldric(), offers(), "3",
                                                 SkillWindow::Choice::ShowOnly, kZ);
  player.TapBeside("Select", TitleOf(0));
  player.Settle();
  // In this mode a touch on Select raises no question, so no request can follow from it.
  EXPECT_FALSE(player.Sees(kQuestion));
  player.PressBack();
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  EXPECT_FALSE(window.GetRefresh());
  EXPECT_EQ(server.Count<MsgHeroTraitRequest>(), 0);
}

TEST_F(SkillWindowTest, AnOfferIsTakenAfterTheQuestionAndARefusalKeepsTheWindow) {
  SkillWindow& window =
      OpenAndKeep<SkillWindow>(&scene(), aldric(), offers(), "3", SkillWindow::Choice::Allowed, kZ);
  player.Screenshot("skill-window");
  player.TapBeside("Select", TitleOf(1));
  player.WaitFor(kQuestion);
  player.Screenshot("skill-window-question");
  player.Tap("Cancel");
  EXPECT_EQ(server.Count<MsgHeroTraitRequest>(), 0);

  server.Break("hero.trait", Fault::Refuse("The trait slipped away."));
  player.TapBeside("Select", TitleOf(1));
  player.Tap("OK");
  player.WaitFor("The trait slipped away.");
  player.WaitUntilGone("The trait slipped away.");
  // The refusal is shown, but the window stays open with its offers and asks for no refresh, so
  // the same offer can be taken next.
  EXPECT_FALSE(window.GetRefresh());
  EXPECT_EQ(open_windows(), 1);

  // Copied now, because the reply empties the list it is read from.
  const std::string chosen = offers()[1].id;
  player.TapBeside("Select", TitleOf(1));
  player.Tap("OK");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  const auto& request = server.Last<MsgHeroTraitRequest>();
  EXPECT_EQ(request.trait_id, chosen);
  EXPECT_EQ(request.slot_id, "3");
  EXPECT_TRUE(window.GetRefresh());
  EXPECT_TRUE(aldric().option_traits.empty());  // The hero came back with the reply.
}

}  // namespace
