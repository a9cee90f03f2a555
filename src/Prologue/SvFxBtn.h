// The button that ends an event of the prologue: the whole screen, or a sparkling spot of the
// picture, with or without an arrow. A kind that it does not know leaves it empty.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Layer.h"

struct PrologueInfo;

class SvFxBtn : public engine::Layer {
 public:
  // `on_click` is called once at most, and may remove the button.
  static engine::RefPtr<SvFxBtn> Create(const PrologueInfo& row, std::function<void()> on_click);

  SvFxBtn(const PrologueInfo& row, std::function<void()> on_click);

 private:
  void _CreateScreenButton(const PrologueInfo& row);
  void _CreateSpotButton();
  engine::Node* _AddItem(std::string_view picture);
  engine::Node* _AddEffect(std::string_view file, engine::Vec2 at);

  std::function<void()> on_click_;
};
