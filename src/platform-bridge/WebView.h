// A web page that the activity shows over the game.
// A screen keeps one while its page is open and polls it like a window.
#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

class WebView {
 public:
  bool init() { return true; }

  // `area` is in design points from the top-left corner.
  void createWebView(std::string_view address, engine::Rect area, std::string_view close_caption,
                     std::string_view back_caption);
  // Over the whole screen, with the usual captions.
  void createWebView(std::string_view address);

  // The activity's view takes all input and closes itself, so the game has nothing to wait for.
  bool isEnd() const { return true; }
};
