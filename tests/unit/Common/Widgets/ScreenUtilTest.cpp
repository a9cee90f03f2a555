/*
 * Covers small drawing helpers in two ways. The gauge width and the digit layout are plain
 * calculations, checked by their numbers without a scene; badges and emblems are drawn together
 * into one scene and then looked for by picture name or text.
 */
#include "Common/Widgets/AlertBadge.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/ScreenUtil.h"
#include "Common/Widgets/SimpleNumber.h"
#include "messages/Records.h"
#include "support/Stage.h"

namespace {

TEST(GaugeWidth, IsTheValuesShareOfTheFrame) {
  // A third of 200 is 66.67 and is rounded down. Values beyond the maximum fill the frame, and a
  // negative value or a maximum of 0 gives 0.
  EXPECT_EQ(GaugeWidth(200, 1, 3), 66);
  EXPECT_EQ(GaugeWidth(200, 9, 3), 200);
  // The product of width and value, 600 trillion, needs more than 32 bits.
  EXPECT_EQ(GaugeWidth(200, 3'000'000'000'000, 6'000'000'000'000), 100);
  EXPECT_EQ(GaugeWidth(200, -1, 3), 0);
  EXPECT_EQ(GaugeWidth(200, 5, 0), 0);
}

TEST(LayOutDigits, AlignsAndPartsTheThousands) {
  const auto lay_out = [](std::int64_t value, Align align, int separator) {
    std::string text;
    for (const DigitPlace& place :
         LayOutDigits(value, {.zero = {4, 0}, .step = 20, .align = align, .separator = separator}))
      text += std::to_string(place.frame.frame) + "@" + std::to_string(place.x) + " ";
    return text;
  };
  // Frame 10, just after the nine, is the separator. Digits step by 20 and a separator adds 10, so
  // 2 stands at 30, with the separator halfway at 15.
  EXPECT_EQ(lay_out(1234567, Align::Left, 10), "1@0 10@15 2@30 3@50 4@70 10@85 5@100 6@120 7@140 ");
  // The last digit stays at 0 and the others go left; three digits need no separator.
  EXPECT_EQ(lay_out(905, Align::Right, 10), "9@-40 0@-20 5@0 ");
  EXPECT_EQ(lay_out(905, Align::Center, 0), "9@-10 0@10 5@30 ");
}

using BadgesAndEmblems = support::Stage;

TEST_F(BadgesAndEmblems, AreDrawnFromThePack) {
  const auto spot = [this](int x) {
    engine::Node* node = scene().AddChild(engine::MakeRef<engine::Node>());
    node->SetPosition(ToEngine({x, 200}));
    return node;
  };
  CreateAlert(spot(0), 150);
  CreateAlert(spot(100), 7);
  CreateAlert(spot(200), 0);
  CreateAlertNew(spot(300), {70, -30}, 0);
  CreateAlertComplete(spot(400), {70, -30}, 0);
  // Takes a place on the screen, where the two calls above take an offset from their node.
  CreateAlertNewLayer(&scene(), {570, 170}, 0);
  MsgLegion legion;
  legion.name = "The Iron Pact";
  legion.emblem3 = 4;
  CreateConquestLegionEmblem(&scene(), legion, {.emblem = {200, 400}, .name = {200, 460}});
  CreateEmblem(spot(450), {.background = 1, .pattern = 6, .symbol = 3}, {0, 200}, 1.5f);
  player.WaitFrames(2);
  player.Screenshot("badges-and-emblems");

  EXPECT_EQ(player.FindAll("Menu_Common:23:9").size(), 2u);
  EXPECT_EQ(player.FindAll("Menu_Common:23:1").size(), 0u);
  EXPECT_EQ(player.FindAll("New").size(), 2u);
  EXPECT_TRUE(player.Sees("Emblem/Mark_305.png"));
}

}  // namespace
