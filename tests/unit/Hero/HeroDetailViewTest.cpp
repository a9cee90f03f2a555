#include <ranges>

#include "Common/Models/GameController.h"
#include "Hero/HeroDetailView.h"
#include "animation/SZ_Math.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "standins/server/Account.h"
#include "support/DrawnRecord.h"
#include "support/Stage.h"

namespace {

using standins::Account;

constexpr int kZ = 6;

class HeroDetailViewTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    // The size is set before the restart, so the app comes up at 720 by 1440, which the fixed drag
    // and tap points below rely on.
    phone.SetScreenSize({720, 1440});
    Restart();
  }

  // Signs in after `edit` has changed Aldric on the server.
  template <class Edit>
  void SignInWith(Edit edit) {
    server.Edit([&](Account& account) { edit(account.HeroNamed("Aldric")); });
    SignIn();
  }
  void SignInAsIs() {
    SignInWith([](MsgHero&) {});
  }

  // This is the client's hero, looked up again at each call, so a test that signs in again does
  // not keep an old reference. Writing to it leaves the server's account alone.
  static HeroModel& Aldric() { return *Game().GetHeroCard("ALDRIC"); }
  HeroDetailView& Show(const HeroDetailOptions& options = {}) {
    return OpenAndKeep<HeroDetailView>(&scene(), Aldric(), kZ, options);
  }
  // The traits lie further down the page, so tests call this before tapping anything in them.
  void ScrollToTraits() { player.Drag({360, 1300}, {360, 300}); }
};

TEST_F(HeroDetailViewTest, TheOwnersPageShowsTheHeroAndProtectsIt) {
  SignInWith([](MsgHero& hero) { hero.levelup_event_count = 2; });
  const HeroDetailView& page = Show();
  EXPECT_TRUE(player.Sees("Steadfast") && player.Sees("Max Level") && player.Sees("Rename"));
  EXPECT_TRUE(player.Sees(SZ_NumberChangeCommain(Aldric().atk)));
  player.Screenshot("hero-page");

  // The button is labelled with the present state: tapping "Off" turns the protection on, and
  // tapping "On" turns it off again.
  player.Tap("Off");
  EXPECT_TRUE(server.Last<MsgHeroProtectRequest>().is_protected);
  EXPECT_TRUE(Aldric().is_protected && player.Sees("On"));
  player.Tap("On");
  EXPECT_FALSE(server.Last<MsgHeroProtectRequest>().is_protected);
  EXPECT_EQ(server.Count<MsgHeroProtectRequest>(), 2);
  // The protection is back where it began, yet the page still counts as changed.
  EXPECT_TRUE(page.changed());

  player.TapBeside("?", "ATK");
  player.WaitFor("The damage that this hero's army deals.");
  player.Screenshot("hero-page-attack-help");
  player.TapAt({360, 300});
  player.WaitUntilGone("The damage that this hero's army deals.");

  player.PressBack();
  player.WaitUntil("the page to finish", [&] { return open_windows() == 0; });
}

TEST_F(HeroDetailViewTest, AReadOnlyPageHidesTheActionsAndTheNumbers) {
  // Two skill points are there to spend, so a missing "+" below comes from the read-only option
  // and not from a lack of points.
  SignInWith([](MsgHero& hero) { hero.levelup_event_count = 2; });
  const std::string attack = SZ_NumberChangeCommain(Aldric().atk);
  Show({.buttons = VIEW_BTN_READONLY, .info = VIEW_INFO_HIDDEN});
  for (const char* action : {"Rename", "Off", "Upgrade", "Reset", "+"}) {
    EXPECT_FALSE(player.SeesExactly(action)) << action;
  }
  EXPECT_FALSE(player.Sees(attack));
  // Question marks stand where the numbers would be.
  EXPECT_TRUE(player.SeesExactly("?") && player.SeesExactly("/ ?"));
  player.Screenshot("hero-page-hidden");
}

TEST_F(HeroDetailViewTest, ASkillPointRaisesATrait) {
  SignInWith([](MsgHero& hero) { hero.levelup_event_count = 1; });
  const HeroDetailView& page = Show();
  ScrollToTraits();
  EXPECT_TRUE(player.Sees("Skill points: 1"));
  player.Screenshot("hero-page-traits");
  player.TapBeside("+", "Cleave (Lv.1)");
  // The slot sent must be that of the trait beside the tapped "+", here Cleave in slot 0.
  EXPECT_EQ(server.Last<MsgHeroTraitpointRequest>().slot_id, "0");
  player.WaitFor("Cleave Lv.2 reached!");
  player.Settle();
  player.Screenshot("hero-trait-raised");
  // The trait's icon stands under the popup's banner and over its text, covering neither: the
  // banner is the first picture of its frame (a burst copies it), the icon the last of its own.
  const auto span = [](const support::DrawnNode& node) {
    // Gives the top and bottom edges, with y growing downwards.
    return std::pair{std::stof(node.at("top")),
                     std::stof(node.at("top")) + std::stof(node.at("height"))};
  };
  const std::vector<support::DrawnNode> banners = support::DrawnFrames(
      "Window_Common:35:0", {.match = support::SourceMatch::Prefix, .kind = "picture"});
  const std::vector<support::DrawnNode> icons = support::DrawnFrames(
      "SkillIcon/SKILL0001", {.match = support::SourceMatch::Prefix, .kind = ""});
  const support::DrawnNode text = support::DrawnLabel("Cleave Lv.2 reached!");
  ASSERT_TRUE(!banners.empty() && !icons.empty() && !text.empty());
  // The icon has to begin at or below the banner's lower edge.
  EXPECT_GE(span(icons.back()).first, span(banners.front()).second);
  // The icon has to end at least 10 above the middle of the text's box. The middle is used because
  // the box may be taller than the letters.
  EXPECT_LE(span(icons.back()).second,
            std::stof(text.at("top")) + std::stof(text.at("height")) / 2 - 10);
  player.WaitFor("Cleave (Lv.2)");
  EXPECT_TRUE(player.Sees("Skill points: 0"));
  // The single point is spent, so no trait offers to be raised any more.
  EXPECT_FALSE(player.SeesExactly("+"));
  EXPECT_TRUE(page.changed());
}

TEST_F(HeroDetailViewTest, AnEmptySlotTakesABookAndThenAChoice) {
  SignInWith([](MsgHero& hero) {
    // An unlocked slot without a trait name is what the page shows with "Unlock".
    MsgTrait& empty = hero.traits.emplace_back();
    empty.slot_id = "3";
    empty.is_unlocked = true;
  });
  Show();
  ScrollToTraits();
  player.Tap("Unlock");
  player.Tap("Use");
  // The book opens slot 3 first; the trait itself is chosen afterwards and goes out in a second
  // request.
  EXPECT_EQ(server.Last<MsgHeroOpentraitRequest>().slot_id, "3");
  player.WaitFor("New Trait");
  player.Screenshot("hero-trait-choice");
  player.TapBeside("Select", "Iron Skin Lv.1");
  player.Tap("OK");
  EXPECT_EQ(server.Last<MsgHeroTraitRequest>().trait_id, "SKILL0007");
  player.WaitUntilGone("New Trait");
  EXPECT_EQ(player.FindAll("Iron Skin (Lv.1)").size(), 2u);
}

TEST_F(HeroDetailViewTest, WithoutABookOrWithAnotherOfferTheSlotOnlyTells) {
  SignInWith([](MsgHero& hero) {
    MsgTrait& empty = hero.traits.emplace_back();
    empty.slot_id = "3";
    empty.is_unlocked = true;
  });
  // With the count at 0 the tap on "Unlock" ends in a message, and no request to open the slot may
  // follow.
  server.Edit([](Account& account) { account.Item("ITEM012").count = 0; });
  Show();
  ScrollToTraits();
  player.Tap("Unlock");
  EXPECT_TRUE(player.Sees("You have no Trait Book."));
  player.Tap("OK");
  EXPECT_EQ(server.Count<MsgHeroOpentraitRequest>(), 0);

  // The offer is put straight into the client's hero while the page is open, and the next tap must
  // already take notice of it.
  Aldric().option_traits.emplace_back().slot_id = "1";
  player.Tap("Unlock");
  EXPECT_TRUE(player.Sees("Choose the trait waiting in another slot first."));
  player.Tap("OK");
  // The second tap is turned away by the waiting offer before the books are looked up, so the
  // inventory is not asked for again.
  EXPECT_EQ(server.Count("item.inventory"), 1);
}

// Runes buy a reset only of traits that were raised; with none, the hero page says so and nothing
// is spent.
TEST_F(HeroDetailViewTest, TheTraitResetTakesRunesOnlyForRaisedTraits) {
  const struct {
    int level;
    bool asked;
  } cases[] = {{1, false}, {3, true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.level);
    SignInWith([&](MsgHero& hero) {
      // All traits go back to level 1 before the first is set, so the points returned depend on
      // that one alone: level 3 gives back 2.
      for (MsgTrait& trait : hero.traits) trait.level = 1;
      hero.traits.front().level = test.level;
      hero.levelup_event_count = 0;
    });
    // Runes and requests are read anew in each round and compared as differences, because the
    // server keeps its counts from the round before.
    const int runes = Game().lord().rune;
    const int resets = server.Count<MsgHeroResettraitpointRequest>();
    Show();
    ScrollToTraits();
    player.Tap("Reset");
    if (!test.asked) {
      player.WaitFor("No trait has been raised, so there is nothing to reset.");
      player.Screenshot("hero-trait-reset-nothing");
      player.WaitUntilGone("No trait has been raised, so there is nothing to reset.");
    } else {
      player.WaitFor("Reset for runes?");
      player.Tap("50");
      player.WaitFor("The traits have been reset.");
      EXPECT_EQ(Aldric().levelup_event_count, test.level - 1);
    }
    EXPECT_EQ(server.Count<MsgHeroResettraitpointRequest>(), resets + (test.asked ? 1 : 0));
    EXPECT_EQ(Game().lord().rune, runes - (test.asked ? 50 : 0));
    // Brings the app back to its start, so that the next round can sign in with its own edit of
    // the hero.
    Restart();
  }
}

TEST_F(HeroDetailViewTest, TheThirdSlotOfAHeroWithOneArmourSlotIsLocked) {
  SignInWith([](MsgHero& hero) { hero.slot_count_armor = 1; });
  Show();
  EXPECT_TRUE(player.Sees("Locked slot"));
  player.Tap("Locked slot");
  player.WaitFor("This slot opens when the hero reaches level 100.");
  player.Tap("OK");
  player.WaitUntilGone("This slot opens when the hero reaches level 100.");
  // This heading is on the hero page, so seeing it shows that closing the notice did not close the
  // page too.
  EXPECT_TRUE(player.Sees("Base Stats"));
}

void Hurt(MsgHero& hero) {
  hero.status_hero = "INJURY";
  // Ten minutes is long enough that the hero cannot recover unaided during a test.
  hero.recovery_remain_time = 600;
}

TEST_F(HeroDetailViewTest, AHurtHeroIsHealedWithAnItem) {
  SignInWith(Hurt);
  const HeroDetailView& page = Show();
  player.Screenshot("hero-page-injured");
  player.Tap("Recovery");
  EXPECT_TRUE(player.Sees("You have 2."));
  player.Tap("Use Item");
  // Healing with an item and with runes share one request, told apart by this flag.
  EXPECT_FALSE(server.Last<MsgHeroRecoverRequest>().use_rune);
  player.WaitFor("The hero is well again.");
  player.Settle();
  player.Screenshot("hero-healed");
  player.WaitFor("Ready");
  EXPECT_TRUE(page.changed());
  // The button goes away with the injury.
  EXPECT_FALSE(player.Sees("Recovery"));
}

TEST_F(HeroDetailViewTest, WithoutItemsOnlyRunesHealAndTheyAreAskedFor) {
  // Without bandages the popup must leave out "Use Item" and offer the runes alone.
  server.Edit([](Account& account) { account.Item("BANDAGE").count = 0; });
  SignInWith(Hurt);
  const int runes = Game().lord().rune;
  Show();
  player.Tap("Recovery");
  EXPECT_FALSE(player.Sees("Use Item"));
  player.Tap("Runes");
  EXPECT_TRUE(player.Sees("Heal for 20 runes?"));
  player.Tap("Cancel");
  // Cancelling the question about the price must send nothing, so the 20 runes are spent just once
  // in this test.
  EXPECT_EQ(server.Count<MsgHeroRecoverRequest>(), 0);

  player.Tap("Recovery");
  player.Tap("Runes");
  player.Tap("OK");
  EXPECT_TRUE(server.Last<MsgHeroRecoverRequest>().use_rune);
  player.WaitFor("The hero is well again.");
  EXPECT_EQ(Game().lord().rune, runes - 20);
}

TEST_F(HeroDetailViewTest, ARecoveryThatEndsRefreshesTheHeroOnce) {
  SignInWith([](MsgHero& hero) {
    hero.status_hero = "INJURY";
    hero.recovery_remain_time = 30;
  });
  const HeroDetailView& page = Show();
  // The server's hero is well before the client's time runs out, so the refresh that follows has a
  // new status to bring back.
  server.Edit([](Account& account) { account.HeroNamed("Aldric").status_hero = "USUAL"; });
  const int before = server.Count<MsgHeroIndexRequest>();
  // One second more than the 30 s that remained.
  clock.Advance(31s);
  player.WaitFor("Ready");
  // Leaves room for a repeated request to show itself before the count is compared.
  player.Settle();
  EXPECT_EQ(server.Count<MsgHeroIndexRequest>(), before + 1);
  EXPECT_TRUE(page.changed());
}

TEST_F(HeroDetailViewTest, ANewNickTakesAStone) {
  SignInAsIs();
  const HeroDetailView& page = Show();
  player.Tap("Rename");
  EXPECT_TRUE(player.Sees("1 owned"));
  // The button to confirm appears after a nick has been typed.
  EXPECT_FALSE(player.Sees("Change"));
  player.Tap("Tap to type");
  player.Type("Oakheart");
  player.PressEnter();
  player.Screenshot("hero-rename");
  player.Tap("Change");
  EXPECT_EQ(server.Last<MsgHeroRenameRequest>().new_nick, "Oakheart");
  player.WaitFor("The hero has a new nick.");
  player.WaitUntilGone("Change");
  EXPECT_TRUE(player.Sees("Oakheart"));
  EXPECT_EQ(Aldric().nick, "Oakheart");
  EXPECT_FALSE(page.changed());  // A nick changes no card of the picker.
}

}  // namespace
