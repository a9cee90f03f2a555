// The battle, laid out at each phone height: what the window walk checks of a window, checked of
// the battle scene.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/BattleStage.h"
#include "support/Layout.h"

namespace {

namespace reports = standins::reports;

class BattleLayoutTest : public support::BattleStage, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    phone.SetScreenSize({720, GetParam()});
    BattleStage::SetUp();
  }

  // The enemy's bar stands 16 below the top edge, and its frame, 1.9 times the bar's height of a
  // 35.5th of the screen, reaches 0.45 of that height above it: past the edge on a screen taller
  // than 1,262, by as much as the rule makes it and no more.
  bool IsEnemyBarsFrame(const support::LayoutFault& fault) const {
    const float height = static_cast<float>(GetParam());
    const float overrun = 0.45f * height / 35.5f - 16;
    const engine::Rect& seen = fault.first.rect;
    return fault.problem == "runs off the screen" && !fault.second && overrun > 0 &&
           std::abs(seen.x - (720 - 1.08f * 720 / 1.3f) / 2) < 1 && seen.y < 0 &&
           seen.y > -overrun - 0.5f;
  }

  void ExpectLaidOut(const support::LayoutWatch& watch, std::string_view what) {
    // The field's cards stand at 0.65 and 0.4 of their size, and their names shrink with them.
    std::vector<support::LayoutFault> faults = watch.Check({.smallest_text = 4});
    std::erase_if(faults,
                  [&](const support::LayoutFault& fault) { return IsEnemyBarsFrame(fault); });
    if (what == "options") std::ranges::move(watch.CheckTaps(player), std::back_inserter(faults));
    const std::string screenshot = fmt::format("battle-{}-{}", what, GetParam());
    if (faults.empty()) {
      player.Screenshot(screenshot);
      return;
    }
    support::SaveOutlined(phone, screenshot, faults);
    for (const support::LayoutFault& fault : faults) {
      ADD_FAILURE() << what << " at 720x" << GetParam() << ": " << fault.Describe() << "; see "
                    << screenshot << ".png";
    }
  }
};

TEST_P(BattleLayoutTest, TheFieldLiesInsideTheScreen) {
  const support::LayoutWatch watch;
  StartBattle(reports::kSiege);
  player.WaitFrames(240);
  ExpectLaidOut(watch, "field");
}

TEST_P(BattleLayoutTest, TheOptionBoxLiesInsideTheScreen) {
  const support::LayoutWatch watch;
  StartBattle(reports::kSiege);
  // Once the cards have come to rest, and before the first message takes the touches.
  player.WaitFrames(40);
  player.TouchDown({100, 100});
  player.TouchUp({100, 100});
  player.WaitFrames(30);
  ExpectLaidOut(watch, "options");
}

INSTANTIATE_TEST_SUITE_P(EveryHeight, BattleLayoutTest, testing::Values(1080, 1280, 1440));

}  // namespace
