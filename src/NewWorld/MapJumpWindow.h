// Typed coordinates on the new world's map: the player enters a tile and goes there. It sends
// nothing; its owner reads go_chosen() and the tile once it has closed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Common/Windows/WindowView.h"

class SvTileMap;

// A text made only of digits, signs and points, and not empty.
bool isStringDouble(std::string_view text);
// The typed value that a coordinate takes, when it is one: its leading whole number, above 0 and
// below the map's size along that axis.
std::optional<int> TakeCoordinate(std::string_view text, int map_size);

class MapJumpWindow : public WindowView {
 public:
  MapJumpWindow(engine::Node* parent, AniFileData* battlefield_art, const SvTileMap& map, int x,
                int y, int z);

  // Non-zero once it has closed.
  int ProcLogic();

  bool go_chosen() const { return go_chosen_; }
  int x() const { return x_; }
  int y() const { return y_; }

 private:
  void _PollButtons();
  void _PollTaps();
  void _PollInput();
  void _ProcInputBox(std::string_view text);
  void _ShowValues(std::string_view typing = {});
  void _PlaceCaret();

  const SvTileMap& map_;
  Button go_;
  Button x_box_;
  Button y_box_;
  std::unique_ptr<InputBoxWindow> input_;
  // Stands after the typed value, in its box, while it is typed.
  engine::RefPtr<engine::Sprite> caret_;
  std::string shown_typing_;
  bool editing_y_ = false;
  int x_;
  int y_;
  bool go_chosen_ = false;
};
