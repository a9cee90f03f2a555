// The corner of a trader's page, as the trading shop and the goblin peddler show it: his portrait,
// and beside it the balloon in which he says a line. A tap on either asks him for another.
#pragma once

#include <string_view>

#include "Common/Widgets/StandardButtons.h"

class AniSpriteArr;
class SvLabelTTF;
namespace engine {
class Node;
}

class TraderTalk {
 public:
  TraderTalk() = default;
  // The pictures go into the page's `sprites`, and go with them.
  TraderTalk(engine::Node* layer, AniSpriteArr& sprites, const char* portrait, int frame_top);

  // Nothing while he is not shown.
  void Say(std::string_view line);
  bool Tapped() const { return Clicked(area_); }

 private:
  SvLabelTTF* line_ = nullptr;
  Button area_;
};
