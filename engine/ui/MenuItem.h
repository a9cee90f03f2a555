// A button of a Menu, anchored at its centre: one picture for each of its states, and a callback.
// Anything else added to it, such as a label, shows in every state.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem&)>;

  // The normal picture gives the item its size, and stands in for the others when they are null.
  struct Images {
    RefPtr<Node> normal = {};
    RefPtr<Node> selected = {};
    RefPtr<Node> disabled = {};
  };

  explicit MenuItem(Images images, Callback on_activate = {});

  const Images& GetImages() const { return images_; }
  void SetImages(Images images);
  void SetCallback(Callback on_activate) { on_activate_ = std::move(on_activate); }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Selected while a finger rests on it.
  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected);

  // Calls back, unless the item is disabled. The callback may remove the item.
  void Activate();

 private:
  void ShowCurrentImage();

  Images images_;
  Callback on_activate_;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace engine
