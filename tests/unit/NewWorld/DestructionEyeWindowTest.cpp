#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Common/Models/WonderEventModel.h"
#include "NewWorld/DestructionEyeWindow.h"
#include "standins/server/services/NewWorld.h"
#include "support/DrawnRecord.h"
#include "unit/NewWorld/NewWorldWindowStage.h"

namespace {

constexpr int kZ = 10;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.MaxX() && b.x < a.MaxX() && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The eye while the wonders are cleaned; the fifth of them is lost, the third won.
class DestructionEyeWindowTest : public NewWorldWindowStage {
 protected:
  void SetUp() override {
    server.Edit(
        [](standins::Account& account) { standins::StartNewWorldPhase(account, "PHASE1"); });
    NewWorldWindowStage::SetUp();
    standins::Account account = server.account();
    MsgWorldmapIndexResponse index;
    index.wonder_event = standins::NewWorldEvent(account);
    event_ = std::make_unique<WonderEventModel>(index);
  }

  std::unique_ptr<WonderEventModel> event_;
};

// A won or lost wonder's mark beside its gauge leaves the gauge's own icons to be seen.
TEST_F(DestructionEyeWindowTest, AFinishedWondersMarkStandsClearOfItsGauge) {
  OpenAndKeep<DestructionEyeWindow>(&scene(), *event_, *map_, art_.get(), kZ);
  player.WaitFor("Destruction Eye: Cleaning");
  player.Settle();
  for (const char* mark : {"Won", "Lost"}) {
    player.Tap(mark);  // The mark on the wonder's picture in the grid.
    player.Settle();
    const std::vector<support::Seen> marks = player.FindAll(mark);
    ASSERT_EQ(marks.size(), 2u) << "on the grid and beside the gauge";
    const engine::Rect pollution = player.Find("SpwanIcon/S_1905.png")->bounds;
    for (const support::Seen& seen : marks) {
      EXPECT_FALSE(Overlap(seen.bounds, pollution)) << mark;
    }
  }
}

// Asleep, the eye's gauge fills 399 points at a full thousandth: 35.0 % of them for 350.
TEST_F(DestructionEyeWindowTest, TheSleepingEyesGaugeFillsItsShare) {
  server.Edit([](standins::Account& account) { standins::StartNewWorldPhase(account, "QUIET"); });
  standins::Account account = server.account();
  MsgWorldmapIndexResponse index;
  index.wonder_event = standins::NewWorldEvent(account);
  const WonderEventModel quiet(index);
  ASSERT_EQ(quiet.event().progress_permil, 350);
  OpenAndKeep<DestructionEyeWindow>(&scene(), quiet, *map_, art_.get(), kZ);
  player.WaitFor("35.0 %");
  player.Settle();
  // The fill is a cut of the bar's sheet, which no frame names, drawn from the bar's left.
  std::optional<float> fill_width;
  for (const support::DrawnNode& node : support::DrawnNodes()) {
    if (node.at("source").starts_with("Common/world_Battlefield_sheet0.png@"))
      fill_width = std::stof(node.at("width"));
  }
  ASSERT_TRUE(fill_width);
  EXPECT_NEAR(*fill_width, 399 * 350 / 1000, 1);
}

}  // namespace
