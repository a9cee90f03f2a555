// The rating page of a hero card, its comments and likes, and who appears in a hero's event.
#include <gmock/gmock.h>

#include <map>

#include "Common/Models/GameController.h"
#include "Hero/HeroDetailView.h"
#include "Hero/HeroRatingRules.h"
#include "Hero/HeroRatingView.h"
#include "Table/HeroWikiTable.h"
#include "Table/Trigger/TriggerTalkTable.h"
#include "messages/HeroMessages.h"
#include "support/Stage.h"

namespace {

constexpr int kZ = 6;

TEST(HeroRatingRulesTest, TheWalkOverAnEventsLinesEndsAtAGapOrALoop) {
  // The transparent std::less<> lets find take a string_view without building a string first.
  std::map<std::string, TalkInfo, std::less<>> lines;
  const auto add = [&](std::string id, std::string name, std::string next) {
    TalkInfo& line = lines[id];
    line.key = id;
    line.name_plate = std::move(name);
    line.next_id = std::move(next);
  };
  // These three lines form a loop in which Aldric speaks twice. The walk has to stop on coming
  // back to "a" and name each speaker once, in order of first appearance.
  add("a", "Aldric", "b");
  add("b", "Brenna", "c");
  add("c", "Aldric", "a");  // Back to the start.
  add("d", "", "gone");
  // "Ann" is the start of "Anna", so names must be compared whole; a search for the name in the
  // text joined so far would drop the second speaker.
  add("e", "Anna", "f");
  add("f", "Ann", "");
  // The walk reaches the lines only through this lookup. An id without a line gives null, as
  // "gone" does after a first step and "nowhere" does at the start, and both must end the walk
  // quietly.
  const auto line = [&](std::string_view id) -> const TalkInfo* {
    const auto found = lines.find(id);
    return found == lines.end() ? nullptr : &found->second;
  };
  EXPECT_EQ(AppearanceText(line, "a"), "Aldric, Brenna");
  EXPECT_EQ(AppearanceText(line, "d"), "");
  EXPECT_EQ(AppearanceText(line, "nowhere"), "");
  EXPECT_EQ(AppearanceText(line, "e"), "Anna, Ann");
  // Ten comments count as a full page, after which there may be more; nine mean the list has
  // ended.
  EXPECT_TRUE(OffersMoreComments(10));
  EXPECT_FALSE(OffersMoreComments(9));
  HeroWikiInfo entry;
  // All six sources are set but four kinds are expected, so a source does not always add a kind of
  // its own. ElementsAre also fixes their order.
  entry.sources = {true, true, true, true, true, true};
  EXPECT_THAT(GainKindsOf(entry), testing::ElementsAre(HeroGain::Tavern, HeroGain::CityGuards,
                                                       HeroGain::Tolmero, HeroGain::ThiefGuild));
}

class HeroRatingViewTest : public support::Stage {
 protected:
  // The size is set before the restart so that the game starts on the tall screen, and signing in
  // has to follow the restart. The drags in the tests reach down to y 1300, which a shorter screen
  // would not hold.
  void SetUp() override {
    Stage::SetUp();
    phone.SetScreenSize({720, 1440});
    Restart();
    SignIn();
  }
};

TEST_F(HeroRatingViewTest, CommentsAreLikedPagedAndPosted) {
  const HeroWikiInfo* aldric = HeroWikiTable::Get()->GetHeroWikiInfo("ALDRIC");
  // Stops the test on a missing entry, since the page is opened on this very pointer.
  ASSERT_NE(aldric, nullptr);
  OpenAndKeep<HeroRatingView>(&scene(), VIEW_BTN_READONLY, aldric, kZ, true, nullptr);
  player.WaitFor("What lords say");
  EXPECT_TRUE(player.Sees("Yours, at Lv.50"));
  player.Screenshot("hero-rating");
  // Other comments may carry the same count, so the heart is picked by the name beside it. The
  // request must name that comment, and the count goes from 100 to 101.
  player.TapBeside("♥ 100", "Halvard (Lv.19)");
  EXPECT_EQ(server.Last<MsgHeroLikecommentRequest>().comment_id, "ALDRIC-0");
  player.WaitFor("♥ 101");

  player.Drag({360, 1200}, {360, 200});
  player.Drag({360, 1200}, {360, 200});
  player.Tap("More");
  // Pages count from 0: the one shown at opening is 0, so the first "More" asks for 1.
  EXPECT_EQ(server.Last<MsgHeroCommentpageRequest>().page_idx, 1);
  player.Settle();
  EXPECT_FALSE(player.Sees("More"));  // Three came, not ten.

  player.Tap("Tap to say what you think");
  player.Type("Never lost a duel.");
  player.PressEnter();
  player.Tap("Send");
  EXPECT_EQ(server.Last<MsgHeroCommentRequest>().comment, "Never lost a duel.");
  player.Settle();
  // The list is its first page again, shorter than the view's old offset: the view stands at its
  // new bottom, the last rows and "More" in sight, not empty space below them.
  EXPECT_TRUE(player.Sees("More"));
  player.Screenshot("hero-rating-posted");
  // Page 1 was already fetched before the post, so a page counter that was not reset would ask for
  // 2 here.
  player.Tap("More");
  EXPECT_EQ(server.Last<MsgHeroCommentpageRequest>().page_idx, 1) << "paging starts over";
  player.Settle();
  player.Drag({360, 300}, {360, 1300});
  player.Drag({360, 300}, {360, 1300});
  player.WaitFor("Ravenna (Lv.24)");
  EXPECT_TRUE(player.Sees("Tap to say what you think"));
}

TEST_F(HeroRatingViewTest, TheDetailsOfAHeroNotOwnedAreReadOnlyAndHidden) {
  // The hero is removed from the server's account, so the restart and sign-in that follow are
  // needed for the game to load the list without her.
  server.Edit([](standins::Account& account) {
    std::erase_if(account.heroes, [](const MsgHero& hero) { return hero.card_id == "FENNA"; });
  });
  Restart();
  SignIn();
  const HeroWikiInfo* fenna = HeroWikiTable::Get()->GetHeroWikiInfo("FENNA");
  OpenAndKeep<HeroRatingView>(&scene(), VIEW_BTN_READONLY, fenna, kZ, false, nullptr);
  player.WaitFor("Not yours yet");
  EXPECT_FALSE(player.Sees("Tap to say what you think"));
  EXPECT_TRUE(player.Sees("Prison mark") && player.Sees("Item/CITYGUARDS.png"));
  EXPECT_FALSE(player.Sees("Replay"));  // Fenna has no event.
  player.Tap("Details");
  player.WaitFor("Base Stats");
  player.Screenshot("hero-rating-details");
  EXPECT_FALSE(player.Sees("Rename"));
  // An exact match, because a question mark inside a longer text would not show that a value is
  // hidden.
  EXPECT_TRUE(player.SeesExactly("?"));
  // Opened from here, the page's own way to the ratings leads back, not to a second page.
  player.Tap("Ratings");
  player.WaitUntilGone("Base Stats");
  // The count covers the whole test: opening a second rating page would have asked for the entry
  // again.
  EXPECT_EQ(server.Count<MsgHeroWikisingleRequest>(), 1);
  player.TapBeside("?", "The tavern");
  player.WaitFor("The tavern searches the land");
  player.Screenshot("hero-gain-help");
  player.Tap("Close");
  player.Settle();
  EXPECT_TRUE(player.Sees("What lords say"));
}

TEST_F(HeroRatingViewTest, ALordBelowTheCommentLevelCannotSayAnything) {
  Game().config.setting.need_hero_comment_level = 60;  // Aldric is at 50.
  OpenAndKeep<HeroRatingView>(&scene(), VIEW_BTN_READONLY,
                              HeroWikiTable::Get()->GetHeroWikiInfo("ALDRIC"), kZ, true, nullptr);
  player.WaitFor("What lords say");
  // The same steps as for a lord who may post, so the raised level is what has to stop the text
  // and the "Send" button from appearing.
  player.Tap("Tap to say what you think");
  player.Type("First!");
  player.PressEnter();
  EXPECT_FALSE(player.Sees("First!") || player.Sees("Send"));
}

}  // namespace
