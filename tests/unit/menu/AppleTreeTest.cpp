/*
 * Tests how the apple tree draws, stores and shows its places, then how its window answers shakes,
 * renewals and refusals. The rule tests feed fixed draws to plain functions. The window tests
 * prepare stored places or edited server replies first and open the tree afterwards, because
 * opening is what reads them. They then judge the result by what the player sees, by the recorded
 * drawing or by the saved user data.
 */
#include "Common/Settings/SvClientUserDataManager.h"
#include "menu/AppleTree.h"
#include "messages/ItemMessages.h"
#include "support/DrawnRecord.h"
#include "support/Layout.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

class AppleTreeTest : public support::Stage {
 protected:
  void OpenTree() {
    Open<AppleTree>(&scene(), 10);
    player.Settle();
  }
  // Golden apples go by a caption of their own, so both captions are counted to get the apples
  // that hang on the tree.
  int Apples() const {
    return static_cast<int>(player.FindAll("Apple").size() + player.FindAll("Golden apple").size());
  }
  // Must run before OpenTree for the window to meet these places when it opens.
  void StorePlaces(const ApplePlaces& places) {
    SvClientUserDataManager::Get()->Change(
        [&](SvClientUserData& data) { data.apple_tree_pos = places; });
  }
};

TEST(AppleTreeRulesTest, PlacesAreDistinctAndOnlyTheFirstTenAppleGetOne) {
  long next = 0;
  // A draw that repeats itself: the places still come out distinct.
  const auto places = DrawApplePlaces(12, [&] { return next++ / 3; });
  EXPECT_EQ(places, (ApplePlaces{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  next = 0;
  // Draws of 13, 14 and 15 are brought into the ten places by their remainder: 3, 4 and 5.
  EXPECT_EQ(DrawApplePlaces(3, [&] { return 13 + next++; }), (ApplePlaces{3, 4, 5}));

  EXPECT_FALSE(AreApplePlacesUsable({}, 4));
  EXPECT_TRUE(AreApplePlacesUsable({3, 0, 9, 1}, 4));
  // Usable places run from 0 to 9, so a 10 or a -1 among the first four spoils the whole set.
  EXPECT_FALSE(AreApplePlacesUsable({3, 10, 9, 1}, 4));
  EXPECT_FALSE(AreApplePlacesUsable({3, -1, 9, 1}, 4));
  EXPECT_TRUE(AreApplePlacesUsable({3, 2, 9, 1, 0, 0, 0, 0, 0, 42}, 4)) << "beyond the apples";
  // The offer shows for 0, 3, 0; a one in the first or last position, or a zero in the middle,
  // hides it.
  EXPECT_TRUE(ShowsPaidRenewal(0, 3, 0));
  EXPECT_FALSE(ShowsPaidRenewal(1, 3, 0));
  EXPECT_FALSE(ShowsPaidRenewal(0, 0, 0));
  EXPECT_FALSE(ShowsPaidRenewal(0, 3, 1));
}

TEST_F(AppleTreeTest, StoredPlacesOutsideTheTreeAreDrawnAnew) {
  // The 12 lies outside 0 to 9 and stands second, well within the eight places that are checked,
  // so the whole set has to be drawn again.
  StorePlaces({4, 12, 0, 1, 2, 3, 5, 6, 0, 0});
  OpenTree();
  const ApplePlaces places = SvClientUserDataManager::Get()->data().apple_tree_pos;
  EXPECT_TRUE(AreApplePlacesUsable(places, 8));
  EXPECT_EQ(Apples(), 7);

  // Places that fit are kept.
  player.PressBack();
  player.Settle();
  OpenTree();
  // The second opening must leave the saved places as the first one drew them, or the apples would
  // move between visits.
  EXPECT_EQ(SvClientUserDataManager::Get()->data().apple_tree_pos, places);
}

// The renewal stands 80 above the frame's foot, the prize list 82, both on the city's plate.
TEST_F(AppleTreeTest, TheRenewalStandsTwoBelowThePrizeList) {
  OpenTree();
  // The map sorts by x, so begin() is the left plate and rbegin() the right one.
  std::map<float, float> plates;  // x to y: the free renewal on the left, the prize list right.
  for (const support::DrawnNode& node : support::DrawnNodes()) {
    if (node.at("kind") == "frame" && node.at("source") == "City_Common:12:0" &&
        node.at("shown") == "1")
      plates[std::stof(node.at("x"))] = std::stof(node.at("y"));
  }
  ASSERT_EQ(plates.size(), 2u);
  // y grows downwards here: 80 above the foot lies two lower than 82, which makes the left plate's
  // y the larger.
  EXPECT_EQ(plates.begin()->second - plates.rbegin()->second, 2);
}

// The shake's words end where its price begins, right of the button's middle, and are long enough
// to start in its left quarter: no third of the button stands empty.
TEST_F(AppleTreeTest, TheShakesWordsAndPriceSpanItsButton) {
  // The watch has to exist before the tree opens, so that it sees the texts laid out during the
  // opening.
  const support::LayoutWatch watch;
  OpenTree();
  const std::vector<support::DrawnNode> buttons =
      support::DrawnFrames("Window_Common:102:3", {.shown_only = true});
  ASSERT_EQ(buttons.size(), 1u);
  const std::vector<support::LaidOutText> texts = watch.Texts();
  const auto words = std::ranges::find(texts, "text \"Shake for one apple (7)\"",
                                       [](const auto& each) { return each.seen.name; });
  ASSERT_NE(words, texts.end());
  const float left = std::stof(buttons[0].at("left"));
  const float width = std::stof(buttons[0].at("width"));
  EXPECT_LT(words->seen.rect.x - left, width / 4);
  EXPECT_GT(words->seen.rect.x, left);
}

TEST_F(AppleTreeTest, ATreeOfMoreThanTenApplesShowsTheFirstTen) {
  server.EditReply<MsgItemAppletreeinfoResponse>([](auto& reply) {
    auto& apples = reply.tree.apples;
    // Clearing the marks first makes the copies of the front apple unreceived as well. All twelve
    // then count as left, while only ten are drawn.
    for (auto& apple : apples) apple.is_received = false;
    while (apples.size() < 12) apples.push_back(apples.front());
  });
  OpenTree();
  EXPECT_EQ(Apples(), 10);
  EXPECT_TRUE(player.Sees("12 apples left"));
}

TEST_F(AppleTreeTest, AnAppleWithoutAPictureBringsItsPrizeAtOnce) {
  server.EditReply<MsgItemAppletreeshakeResponse>(
      [](auto& reply) { reply.received_apple.id = "an apple beyond the ten places"; });
  OpenTree();
  player.Tap("Shake for one apple (7)");
  player.Tap("OK");
  player.WaitFor("Gold +5000");
  // The received id matches none of the drawn apples, so the prize arrives and all seven stay on
  // the tree.
  EXPECT_EQ(Apples(), 7);
}

TEST_F(AppleTreeTest, AFreeRenewalThatComesBackUnderAFingerLeavesTheTreeUsable) {
  server.EditReply<MsgItemAppletreeinfoResponse>([](auto& reply) { reply.tree.remain_time = 2; });
  OpenTree();
  // The point is taken once, so press and release hit the same spot even if the window changes in
  // between.
  const auto shake = player.Find("Shake for one apple (7)")->bounds.Center();
  player.TouchDown(shake);
  // Three seconds outlast the two left on the timer, so the free renewal returns while the finger
  // is still down.
  player.Wait(3s);
  player.TouchUp(shake);
  player.Settle();
  EXPECT_TRUE(player.Sees("Free: (2/3)"));
  player.Tap("Shake for one apple (7)");
  EXPECT_TRUE(player.Sees("Shake the tree for one apple, for 10 runes?")) << "its price named";
}

TEST_F(AppleTreeTest, AFreeShakeAsksWithoutAPrice) {
  server.EditReply<MsgItemAppletreeinfoResponse>(
      [](auto& reply) { reply.tree.shake_cost.need_count = 0; });
  OpenTree();
  player.Tap("Shake for one apple (7)");
  EXPECT_TRUE(player.SeesExactly("Shake the tree for one apple?"));
  EXPECT_FALSE(player.Sees("runes?"));
}

TEST_F(AppleTreeTest, ARefusedTreeEndsTheWindowWithNothingToPress) {
  // The refusal is set before opening, since the tree asks for its information as it opens.
  server.Break("item.appletreeinfo", Fault::Refuse("The orchard is closed."));
  OpenTree();
  EXPECT_EQ(open_windows(), 0);
  player.WaitUntilGone("The orchard is closed.");
  EXPECT_FALSE(player.Sees("Prizes"));
}

}  // namespace
