#include <climits>

#include "animation/SpriteFunctions.h"
#include "legion/LegionCard.h"
#include "messages/Records.h"
#include "support/Stage.h"

namespace {

class LegionCardTest : public support::Stage {};

// The change is the server's figure, and may be as large as its field holds.
TEST_F(LegionCardTest, ARankChangeShowsItsSizeWhateverItIs) {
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

}  // namespace
