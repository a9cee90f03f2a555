// What one tab of the production view shows. It is in the window for as long as it lives.
// Its points have their y measured from the top of the window's frame.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Widgets/Labels.h"
#include "animation/Attached.h"

class ProductPage {
 public:
  virtual ~ProductPage() = default;

  // Once a frame.
  virtual void Update() {}

 protected:
  ProductPage(engine::Node* parent, int top);

  engine::Node* layer() const { return layer_.get(); }
  void AddBackground(Frame frame);
  // Returns the width that the text covers.
  int AddText(std::string_view text, Point at, const TextStyle& style);

 private:
  Attached<engine::Node> layer_;
};

// `top` is that of the window's frame.
std::unique_ptr<ProductPage> CreateInfoText(engine::Node* parent, int top);
std::unique_ptr<ProductPage> CreateBattleInfoText(engine::Node* parent, int top);
std::unique_ptr<ProductPage> CreateArmyInfoText(engine::Node* parent, int top);
