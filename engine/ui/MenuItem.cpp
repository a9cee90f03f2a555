/*
 * Keeps all the pictures as children and shows at most one, chosen again whenever the pictures,
 * the enabled flag or the selected flag change.
 */
#include "engine/ui/MenuItem.h"

namespace engine {
namespace {

// Behind whatever is added to the item, also after the pictures have been replaced.
constexpr int kImageZ = -1;

}  // namespace

MenuItem::MenuItem(Images images, Callback on_activate) : on_activate_(std::move(on_activate)) {
  SetAnchor(anchor::kCenter);
  SetImages(std::move(images));
}

void MenuItem::SetImages(Images images) {
  for (Node* old : {images_.normal.get(), images_.selected.get(), images_.disabled.get()}) {
    RemoveChild(old);
  }
  images_ = std::move(images);
  for (Node* image : {images_.normal.get(), images_.selected.get(), images_.disabled.get()}) {
    if (image) AddChild(image, kImageZ)->SetAnchor(anchor::kBottomLeft);
  }
  // Without a normal picture the item keeps the size it had.
  if (images_.normal) SetContentSize(images_.normal->GetContentSize());
  ShowCurrentImage();
}

void MenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  ShowCurrentImage();
}

void MenuItem::SetSelected(bool selected) {
  selected_ = selected;
  ShowCurrentImage();
}

void MenuItem::Activate() {
  if (!enabled_ || !on_activate_) return;
  // Holds the item until the callback has returned, even if the callback takes it out of its menu.
  const RefPtr<MenuItem> keep_alive = this;
  const Callback callback = on_activate_;  // It may replace itself.
  callback(*this);
}

void MenuItem::ShowCurrentImage() {
  // Disabled wins over selected: an item that is both shows its disabled picture, or the normal
  // one if it has none.
  const Node* current = !enabled_   ? images_.disabled.get()
                        : selected_ ? images_.selected.get()
                                    : nullptr;
  if (!current) current = images_.normal;
  for (Node* image : {images_.normal.get(), images_.selected.get(), images_.disabled.get()}) {
    if (image) image->SetVisible(image == current);
  }
}

}  // namespace engine
