#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "NewWorld/MapJumpWindow.h"
#include "animation/DesignSpace.h"
#include "engine/ui/EditBox.h"
#include "unit/NewWorld/NewWorldWindowStage.h"

namespace {

// The visible nodes of a kind under `node`, with their bounds in design points, y down.
template <class Kind>
void FindShown(const engine::Node& node, std::vector<engine::Rect>& found) {
  if (!node.IsVisibleInTree()) return;
  if (dynamic_cast<const Kind*>(&node)) {
    engine::Rect bounds = node.GetWorldBounds();
    bounds.y = static_cast<float>(ScreenHeight()) - bounds.MaxY();
    found.push_back(bounds);
  }
  for (const auto& child : node.GetChildren()) FindShown<Kind>(*child, found);
}

class MapJumpWindowTest : public NewWorldWindowStage {};

// What is typed shows in the box that it goes to, with the caret after it, and nowhere else.
TEST_F(MapJumpWindowTest, TheCaretStandsAfterTheValueTypedInItsBox) {
  OpenAndKeep<MapJumpWindow>(&scene(), art_.get(), *map_, 64, 70, 10);
  player.Tap("64");
  player.Type("12");
  player.Settle();
  std::vector<engine::Rect> boxes;
  FindShown<engine::EditBox>(scene(), boxes);
  EXPECT_TRUE(boxes.empty()) << "no other line of typing shows";
  const engine::Rect typed = player.Find("12")->bounds;
  // The caret is a bar of flat colour, the only sprite right of the typed digits on their line.
  std::vector<engine::Rect> sprites;
  FindShown<engine::Sprite>(scene(), sprites);
  const bool caret = std::ranges::any_of(sprites, [&](const engine::Rect& each) {
    return each.width < 6 && each.x >= typed.MaxX() - 1 && each.x < typed.MaxX() + 10 &&
           each.y < typed.Center().y && each.MaxY() > typed.Center().y;
  });
  EXPECT_TRUE(caret) << "the caret follows the typed value";
  player.PressEnter();
  player.WaitFor("12");
}

}  // namespace
