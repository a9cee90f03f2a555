/*
 * Checks the rules behind a hero draw as plain functions, with no scene or server. Hand-built
 * results go through the choice of hero, the draw list's selection and order, the list's height
 * and the wording of a raised level cap.
 */
#include <gtest/gtest.h>

#include "Hero/HeroGetRules.h"
#include "messages/Records.h"

namespace {

// Without merged_into, merged_hero stays as constructed, and that has to read as no merge. With
// it, both heroes carry the same card.
MsgPickResult Drawn(std::string id, std::string card, std::string merged_into = {}) {
  MsgPickResult result;
  result.picked_hero.id = std::move(id);
  result.picked_hero.card_id = card;
  if (!merged_into.empty()) {
    result.merged_hero.id = std::move(merged_into);
    result.merged_hero.card_id = std::move(card);
  }
  return result;
}

TEST(HeroGetRulesTest, AResultGivesTheMergedHeroWhenItWasADuplicate) {
  EXPECT_EQ(ResultHero(Drawn("hero-1", "ALDRIC")).id, "hero-1");
  EXPECT_EQ(ResultHero(Drawn("hero-2", "ALDRIC", "hero-1")).id, "hero-1");
  EXPECT_FALSE(IsMerge(Drawn("hero-1", "ALDRIC")));
}

TEST(HeroGetRulesTest, TheListKeepsTheLatestResultOfEachCardFromTheLast) {
  // Four results on three cards: hero-4 repeats hero-1's card and takes its place, so the list
  // runs 4, 3, 2.
  const std::vector<MsgPickResult> draw = {Drawn("hero-1", "ALDRIC"), Drawn("hero-2", "BRENNA"),
                                           Drawn("hero-3", "CORVIN"),
                                           Drawn("hero-4", "ALDRIC", "hero-1")};
  const auto entries = DrawListEntries(draw);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].picked_hero.id, "hero-4");  // The duplicate, merged.
  EXPECT_TRUE(IsMerge(entries[0]));
  EXPECT_EQ(entries[1].picked_hero.id, "hero-3");
  EXPECT_EQ(entries[2].picked_hero.id, "hero-2");
  EXPECT_TRUE(DrawListEntries({}).empty());
}

// A last row that is not full can still be scrolled to.
TEST(HeroGetRulesTest, TheListIsTallEnoughForItsLastRow) {
  const int bottom_of_ten = DrawListLayout::Place(9).y + DrawListLayout::kCell.height;
  EXPECT_GE(DrawListLayout::ContentHeight(10), bottom_of_ten);
  // Both checks fit three cells to a row: cards 7 to 9 share the third row, and a tenth opens the
  // fourth.
  EXPECT_EQ(DrawListLayout::ContentHeight(9), DrawListLayout::ContentHeight(7));
  EXPECT_EQ(DrawListLayout::Place(4).x, DrawListLayout::Place(1).x);
}

TEST(HeroGetRulesTest, ALevelCapTextNamesTheOldAndTheNewMaximum) {
  MsgHero drawn, merged;
  drawn.level_max = 50;
  merged.level_max = 60;
  const std::string text = LevelCapText(drawn, merged);
  // Only the first line is compared, so the text after it may change freely.
  EXPECT_EQ(text.substr(0, text.find('\n')), "MAX Lv.50 ▶ MAX Lv.60");
}

}  // namespace
