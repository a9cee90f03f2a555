// Turns touches into presses of the MenuItems among its children, and swallows those touches.
// Items are measured from the menu's position, which starts at the centre of the canvas.
#pragma once

#include <initializer_list>
#include <optional>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class Menu : public Layer {
 public:
  static constexpr int kDefaultTouchPriority = -100;
  static constexpr float kDefaultPadding = 5;

  Menu();
  // Null items are skipped.
  explicit Menu(std::initializer_list<RefPtr<MenuItem>> items);
  explicit Menu(RefPtr<MenuItem> item) : Menu({std::move(item), nullptr}) {}

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Top to bottom, or left to right, centred on the menu's position.
  void AlignVertically(float padding = kDefaultPadding);
  void AlignHorizontally(float padding = kDefaultPadding);

 protected:
  bool OnTouchBegan(const Touch& touch) override;
  void OnTouchMoved(const Touch& touch) override;
  void OnTouchEnded(const Touch& touch) override;
  void OnTouchCancelled(const Touch& touch) override;
  void OnExit() override { Select(nullptr); }

 private:
  MenuItem* ItemAt(Vec2 world) const;
  void Select(MenuItem* item);
  void Align(Vec2 direction, float padding);

  bool enabled_ = true;
  std::optional<int> finger_;
  WeakPtr<MenuItem> selected_;
};

}  // namespace engine
