/*
 * Draws legion cards from records made by hand and measures what appears on the screen. One test
 * reads the rank change as text; the other finds the rank's digits by picture source and the
 * labels by their text, then compares bounds. Each pass removes its card at the end, so that
 * nothing drawn earlier can satisfy or disturb the next.
 */
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "animation/SpriteFunctions.h"
#include "engine/text/Label.h"
#include "legion/LegionCard.h"
#include "messages/Constants.h"
#include "messages/Records.h"
#include "support/Sight.h"
#include "support/Stage.h"

namespace {

class LegionCardTest : public support::Stage {};

// The change is the server's figure, and may be as large as its field holds.
TEST_F(LegionCardTest, ARankChangeShowsItsSizeWhateverItIs) {
  // The expected text holds the size without a sign. INT_MIN is the hard case: its size,
  // 2147483648, is one more than a 32-bit int can hold, so negating it as an int would overflow.
  const struct {
    int delta;
    const char* shown;
  } kCases[] = {{5, "5)"}, {-3, "3)"}, {INT_MAX, "2147483647)"}, {INT_MIN, "2147483648)"}};
  for (const auto& test : kCases) {
    MsgLegion legion;
    legion.name = "Ashen Vow";
    legion.rank = 12;
    legion.rank_delta = test.delta;
    const auto card = engine::MakeRef<engine::Sprite>();
    LayerAddSprite(&scene(), card, {40, 100});
    CreateLegionCard(card.get(), legion, 0, LegionCardKind::Listed);
    EXPECT_TRUE(player.SeesExactly(test.shown)) << test.delta;
    scene().RemoveChild(card.get());
  }
}

// The name fits 250 x 50, the rank's digits stand 18 apart with the mark 18 after the last, and
// the kind's text keeps its size in a column of 260 x 200 that no figure reaches.
TEST_F(LegionCardTest, EachTextKeepsToItsBoxAndTheRankToItsStep) {
  for (const LegionCardKind kind : {LegionCardKind::Own, LegionCardKind::Listed}) {
    MsgLegion legion;
    legion.name = "Order of the Long Twilight Watch";
    // Two different digits, so that each is found by its own picture and neither is taken for the
    // mark.
    legion.rank = 38;
    legion.leader_name = "Ravenna";
    legion.auto_join = false;
    legion.might = 103700;
    legion.type_legion =
        kind == LegionCardKind::Own ? g_api_constants.LEGION_USER : g_api_constants.LEGION_REGULAR;
    legion.desc = "Sworn to hold the northern passes. We raid every evening; all levels welcome.";
    const auto card = engine::MakeRef<engine::Sprite>();
    LayerAddSprite(&scene(), card, {40, 100});
    CreateLegionCard(card.get(), legion, 42, kind);

    std::vector<engine::Rect> digits;
    std::optional<engine::Rect> mark;
    for (const support::Seen& seen : support::Look()) {
      if (seen.source == "Legion_Language:2:3" || seen.source == "Legion_Language:2:8")
        digits.push_back(seen.bounds);
      if (seen.source == "Legion_Language:2:10") mark = seen.bounds;
    }
    ASSERT_EQ(digits.size(), 2u);
    ASSERT_TRUE(mark);
    EXPECT_NEAR(digits[1].x - digits[0].x, 18, 0.5);
    // With the first digit's left edge at x, the second stands at x + 18 and the mark at x + 9 +
    // 36 = x + 45.
    EXPECT_NEAR(mark->x - (digits[0].x + 9), 2 * 18, 0.5);

    const engine::Label* name = nullptr;
    const engine::Label* kind_text = nullptr;
    std::vector<engine::Rect> figures;
    for (const auto& child : card->GetChildren()) {
      const auto* label = dynamic_cast<const engine::Label*>(child.get());
      if (!label) continue;
      // Labels are told apart by their text alone. The name has 32 characters, so the limit of 40
      // below cannot catch it, while the description is well over that.
      if (label->GetText() == legion.name)
        name = label;
      else if (label->GetText().size() > 40)
        kind_text = label;
      else if (label->GetText() == "Ravenna" || label->GetText() == "103,700") {
        figures.push_back(label->GetWorldBounds());
      }
    }
    // Ends the test if either label is missing, before the pointers are followed. They do not own
    // the labels, so they are good only while the card lives.
    ASSERT_TRUE(name && kind_text);
    EXPECT_LE(name->GetWorldBounds().width, 250);
    EXPECT_LE(name->GetWorldBounds().height, 50);
    EXPECT_EQ(kind_text->GetFontSize(), 21);
    EXPECT_LE(kind_text->GetWorldBounds().width, 260);
    EXPECT_LE(kind_text->GetWorldBounds().height, 200);
    ASSERT_EQ(figures.size(), 2u);
    for (const engine::Rect& figure : figures)
      EXPECT_FALSE(figure.Intersects(kind_text->GetWorldBounds()));
    scene().RemoveChild(card.get());
  }
}

}  // namespace
