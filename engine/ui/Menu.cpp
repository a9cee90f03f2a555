/*
 * Follows one finger at a time, until a press on an item by another takes over. The press selects
 * the item, moving shifts the selection to whatever item lies beneath, and release activates the
 * one still selected.
 */
#include "engine/ui/Menu.h"

#include <cmath>

namespace engine {

Menu::Menu() {
  SetPosition(GetContentSize().Center());
  EnableTouch({.priority = kDefaultTouchPriority});
}

Menu::Menu(std::initializer_list<RefPtr<MenuItem>> items) : Menu() {
  for (const RefPtr<MenuItem>& item : items) AddChild(item);
}

void Menu::AlignVertically(float padding) { Align({0, -1}, padding); }

void Menu::AlignHorizontally(float padding) { Align({1, 0}, padding); }

void Menu::Align(Vec2 direction, float padding) {
  const auto extent = [direction](const Node& item) {
    const Rect box = item.GetBoundingBox();
    return std::abs(box.width * direction.x + box.height * direction.y);
  };
  // Starts at minus one padding because n items have n - 1 gaps. Two items 40 high with padding 5
  // make 85, so start is -42.5 and their centres lie at 22.5 and -22.5, the first on top.
  float total = -padding;
  for (const RefPtr<Node>& item : GetChildren()) total += extent(*item) + padding;

  float start = -total / 2;
  for (const RefPtr<Node>& item : GetChildren()) {
    const float length = extent(*item);
    item->SetPosition(direction * (start + length / 2));
    start += length + padding;
  }
}

// The latest finger takes over, so a press whose release never arrived cannot lock the menu.
bool Menu::OnTouchBegan(const Touch& touch) {
  MenuItem* item = ItemAt(touch.position);
  if (!item) return false;
  finger_ = touch.id;
  Select(item);
  return true;
}

void Menu::OnTouchMoved(const Touch& touch) {
  if (finger_ == touch.id) Select(ItemAt(touch.position));
}

void Menu::OnTouchEnded(const Touch& touch) {
  if (finger_ != touch.id) return;
  // Locked before the next call clears selected_. Finger and highlight are reset by the time
  // Activate runs the callback, which may change the menu.
  const RefPtr<MenuItem> item = selected_.Lock();
  OnTouchCancelled(touch);
  if (item && enabled_ && item->GetParent() == this) item->Activate();
}

void Menu::OnTouchCancelled(const Touch& touch) {
  if (finger_ != touch.id) return;
  finger_.reset();
  Select(nullptr);
}

MenuItem* Menu::ItemAt(Vec2 world) const {
  if (!enabled_ || !IsVisibleInTree()) return nullptr;
  if (const auto clip = GetWorldClipRect(); clip && !clip->Contains(world)) return nullptr;
  for (const RefPtr<Node>& child : GetChildren()) {
    auto* item = dynamic_cast<MenuItem*>(child.get());
    if (!item || !item->IsVisible() || !item->IsEnabled()) continue;
    const Rect bounds = item->GetWorldBounds();
    if (!bounds.IsEmpty() && bounds.Contains(world)) return item;
  }
  return nullptr;
}

void Menu::Select(MenuItem* item) {
  // The old item is deselected first, so selecting the same item again leaves it selected.
  if (selected_) selected_->SetSelected(false);
  selected_ = item;
  if (item) item->SetSelected(true);
}

}  // namespace engine
