#include <gtest/gtest.h>

#include "Common/Models/WonderEventModel.h"
#include "NewWorld/DestructionEyeWindow.h"
#include "standins/server/services/NewWorld.h"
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

}  // namespace
