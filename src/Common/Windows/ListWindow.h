// The dialog in which the player picks one of a few rows, such as a sort order, and confirms it.
// The owner adds the rows with AddList, polls it, and reads selected().
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Windows/WindowView.h"

class ScrollViewEx;

class ListWindow : public WindowView {
 public:
  static constexpr int kCancelled = -1;

  // Opens on the scene layer, with a frame that suits `count` rows.
  ListWindow(int count, std::string_view title, int selected, bool scrolled = false);
  ~ListWindow() override;

  // Before the rows are added. `top` is from the frame's top to the middle of the first row.
  void SetBaseData(int top, int row_height);
  void AddList(std::string_view text, int index, engine::RefPtr<engine::Sprite> icon = nullptr);

  int ProcLogic();
  // ProcLogic, also writing the result once there is one.
  int LogicProc(int* result);
  int selected() const { return selected_; }

 private:
  void _CreateMarker();
  engine::Sprite* _CreateRow(int index);
  void _Select(int row);
  void _PollRows();
  Point _RowCenter(int row) const;

  int count_;
  int selected_;
  int top_ = 160;
  int row_height_ = 80;

  std::unique_ptr<ScrollViewEx> list_;  // Null in the plain layout.
  CommonBtnArr row_buttons_;            // The scrolled layout's rows.
  std::vector<Point> row_centers_;      // The plain layout's.
  engine::RefPtr<engine::Sprite> marker_;
  Button ok_;
};
