#include <fmt/core.h>

#include "Common/Models/GameController.h"
#include "Conquest/ConquestMapField.h"
#include "menu/MenuBar.h"
#include "support/Stage.h"

namespace {

constexpr float kViewTop = 80;      // The map's view, from the menu bar's top ...
constexpr float kStripBelow = 148;  // ... to the strip of the camps button.

class ConquestMapFieldTest : public support::Stage, public testing::WithParamInterface<int> {
 protected:
  void OpenMap() {
    phone.SetScreenSize({720, GetParam()});
    Restart();
    SignIn();
    Game().memory.conquest_setup_help_seen = true;
    auto bar = std::make_shared<MenuBar>(&scene(), MenuBarKind::Conquest, 2, 3, 40);
    auto map = std::make_shared<ConquestMapField>(&scene(), 1, *bar);
    Poll([bar, map] { return bar->ProcLogic() == MenuBar::kFree && map->ProcLogic() != 0; });
    player.WaitFor("Redwall");
    player.Settle();
  }
};

// Zoomed to the view's height and more, the map covers its whole view on every phone, with its
// foot 77 points below the view's as it first stands; the forts stand at their places on it,
// Redwall's foot 435 points of the map below its top.
TEST_P(ConquestMapFieldTest, TheMapFillsItsViewWithTheFortsAtTheirPlaces) {
  OpenMap();
  const float height = static_cast<float>(GetParam());
  const auto map = player.Find("conquer_map:0:0");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->bounds.y, kViewTop);
  EXPECT_EQ(map->bounds.MaxY(), height - kStripBelow);

  const float view_height = height - kViewTop - kStripBelow;
  const float zoom = view_height / 1100 + 0.2f;
  const float map_top = height - kStripBelow + 77 - 1100 * zoom;
  // The name's plate is centred 10 points of the map below the fort's foot.
  const auto redwall = player.Find("Redwall");
  ASSERT_TRUE(redwall);
  EXPECT_NEAR(redwall->bounds.Center().y, map_top + (435 + 10) * zoom, 2);
  player.Screenshot(fmt::format("conquest-map-{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryHeight, ConquestMapFieldTest, testing::Values(1080, 1280, 1440));

}  // namespace
