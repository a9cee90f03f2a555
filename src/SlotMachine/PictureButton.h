// A button made of pictures, hung on a node of a timeline: it moves and zooms with the node, and
// takes the taps that land on its picture wherever that stands.
#pragma once

#include <string>

#include "Common/Widgets/CommonBtnText.h"
#include "Common/Widgets/TextStyle.h"
#include "animation/Attached.h"
#include "engine/scene/Sprite.h"

struct PictureButtonLooks {
  std::string normal;
  std::string pressed;
  std::string disabled{};  // Empty: the normal picture, greyed.
};

class PictureButton {
 public:
  // `at` is from the node's origin, y up.
  PictureButton(engine::Node* node, engine::Node* layer, const PictureButtonLooks& looks,
                engine::Vec2 at = {});
  ~PictureButton();

  // Once a frame. True when the button was clicked.
  bool Clicked();
  void SetEnabled(bool enabled);
  // A text on the button, which shows and hides with it.
  void SetCaption(std::string_view text, const TextStyle& style);
  void SetVisible(bool visible);
  engine::Sprite* sprite() const { return normal_.get(); }

 private:
  void _ShowLook();

  Attached<engine::Sprite> normal_;
  Attached<engine::Sprite> pressed_;
  Attached<engine::Sprite> disabled_;
  Attached<engine::Node> caption_;
  CommonBtnText area_;
  engine::Vec2 at_;
  bool enabled_ = true;
  bool visible_ = true;
};

// A fitted text on a node of a timeline, centred `at` from its origin, y up.
SvLabelTTF* AddNodeLabel(engine::Node* node, std::string_view text, engine::Vec2 at,
                         TextStyle style);
// A picture or effect on such a node.
void AddNodeChild(engine::Node* node, engine::RefPtr<engine::Node> child, engine::Vec2 at,
                  float scale = 1);
