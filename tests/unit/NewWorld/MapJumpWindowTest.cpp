#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "NewWorld/MapJumpWindow.h"
#include "animation/DesignSpace.h"
#include "engine/text/Label.h"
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

// The label that shows `text`, under `node`.
const engine::Label* FindLabel(const engine::Node& node, std::string_view text) {
  const auto* label = dynamic_cast<const engine::Label*>(&node);
  if (label && label->GetText() == text && node.IsVisibleInTree()) return label;
  for (const auto& child : node.GetChildren()) {
    if (const engine::Label* found = FindLabel(*child, text)) return found;
  }
  return nullptr;
}

// Where the label's letters end, in design points: its box may reach well beyond them.
float TextEndOnScreen(const engine::Label& label) {
  const engine::Rect box = label.GetWorldBounds();
  const engine::Rect text = label.GetTextRect();
  return box.x + text.MaxX() * box.width / label.GetContentSize().width;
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
  const engine::Label* label = FindLabel(scene(), "12");
  ASSERT_TRUE(label);
  const float text_end = TextEndOnScreen(*label);
  // The caret is a bar of flat colour, the only sprite right of the typed digits on their line.
  std::vector<engine::Rect> sprites;
  FindShown<engine::Sprite>(scene(), sprites);
  const bool caret = std::ranges::any_of(sprites, [&](const engine::Rect& each) {
    return each.width < 6 && each.x >= text_end - 1 && each.x < text_end + 10 &&
           each.y < typed.Center().y && each.MaxY() > typed.Center().y;
  });
  EXPECT_TRUE(caret) << "the caret follows the typed value, not the edge of its box";
  player.PressEnter();
  player.WaitFor("12");
}

// The tap on "Go there" that ends the typing also goes there, with the value typed.
TEST_F(MapJumpWindowTest, OneTapOnGoThereEndsTheTypingAndGoes) {
  auto& window = OpenAndKeep<MapJumpWindow>(&scene(), art_.get(), *map_, 64, 70, 10);
  player.Tap("64");
  player.Type("12");
  player.Settle();
  player.Tap("Go there");
  player.WaitUntil("the window closes", [&] { return open_windows() == 0; });
  EXPECT_TRUE(window.go_chosen());
  EXPECT_EQ(window.x(), 12);
  EXPECT_EQ(window.y(), 70);
}

}  // namespace
