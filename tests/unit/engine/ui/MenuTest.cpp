/*
 * Moves a finger over a menu of two items and checks their colours and callbacks. The callbacks
 * and a listener beside the menu write to the same events string, so it shows who received each
 * touch. The listener returns false and claims nothing; its word appears only for touches the menu
 * let through.
 */
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Color kNormal{0, 255, 0};
constexpr Color kSelected{255, 0, 0};
// Items 50 high with a gap of 10 have centres 60 apart, 30 to either side of 640.
constexpr Vec2 kUpper{360, 670};
constexpr Vec2 kLower{360, 610};
constexpr Vec2 kNowhere{20, 20};

class MenuTest : public support::EngineTest {
 protected:
  MenuTest() {
    menu->AlignVertically(10);
    const auto listen = [this](const Touch&) {
      events += "below ";
      return false;
    };
    below = director().GetInput().GetTouchDispatcher().Add({}, {.began = listen});
  }

  MenuItem* Item(const std::string& name) {
    return Create<MenuItem>(
        MenuItem::Images{Sprite::Box({100, 50}, kNormal), Sprite::Box({100, 50}, kSelected)},
        [this, name](MenuItem&) { events += name + " "; });
  }

  std::string events;
  MenuItem* upper = Item("upper");
  MenuItem* lower = Item("lower");
  // Must stay declared after upper and lower, since members are initialised in that order and this
  // one uses both.
  Menu* menu = Add<Menu>(std::initializer_list<RefPtr<MenuItem>>{upper, lower});
  Subscription below;
};

TEST_F(MenuTest, TheItemUnderTheFingerLightsUpAndFiresOnRelease) {
  Press(kUpper);
  EXPECT_EQ(PixelAt(kUpper), kSelected);
  Move(kLower);
  EXPECT_EQ(PixelAt(kUpper), kNormal);
  Release(kLower);
  EXPECT_EQ(PixelAt(kLower), kNormal);
  Drag(kUpper, kNowhere);
  EXPECT_EQ(events, "lower ");
}

TEST_F(MenuTest, TouchesThatHitNoUsableItemPassThrough) {
  Tap(kNowhere);
  upper->SetEnabled(false);
  Tap(kUpper);
  menu->SetEnabled(false);
  Tap(kLower);
  // Enabled again so that the hidden scene alone explains why the last tap passes through.
  menu->SetEnabled(true);
  scene().SetVisible(false);
  Tap(kLower);
  EXPECT_EQ(events, "below below below below ");
}

TEST_F(MenuTest, ACallbackMayDestroyItsMenu) {
  const WeakPtr<Menu> watch = menu;
  // The callback drops the menu, then replaces its own function while still running, and uses the
  // captured this afterwards. The caller has to keep the item and the function alive until it
  // returns.
  upper->SetCallback([this](MenuItem& item) {
    menu->RemoveFromParent();
    item.SetCallback({});
    events += "closed";
  });
  Tap(kUpper);
  EXPECT_EQ(events, "closed");
  EXPECT_FALSE(watch);
}

}  // namespace
}  // namespace engine
