// A scrolled list of rows of one height, with their buttons: what most windows show.
// Rows are built as they come into view, so a long list opens as fast as a short one.
//
//   list_ = std::make_unique<ScrollList>(layer, Rect(30, top + 105, 660, 700), 140);
//   list_->SetRows(count, [this](const ScrollList::Row& row) {
//     engine::Sprite* plate = row.AddFrame(file, kPlate, {10, 4});
//     SpriteAddSvLabeTTF(plate, gifts_[row.index].name, {140, 20}, kName);
//     row.AddButton(file, kClaimButton, {550, 70}).SetText("Claim");
//   });
//   ...
//   if (const auto click = list_->Poll()) SendNet_Receive(click->row);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/ScrollViewEx.h"

struct ScrollListOptions {
  int z = 1;
  engine::ScrollSpeeds speeds = kListScrollSpeeds;
  int padding = 0;  // Content below the last row.
};

class ScrollList {
 public:
  struct Click {
    int row = 0;
    int action = 0;  // As given to AddButton.
  };

  // A row being built. Points are measured from its top-left corner, y down.
  struct Row {
    ScrollList& list;
    int index;
    engine::Sprite* sprite;  // Empty, at that corner: a parent for texts, icons and frames.

    engine::Sprite* AddFrame(const AniFileData* file, Frame frame, Point at = {}) const;
    // `action` tells a row's buttons apart; of overlapping ones the first added gets the click.
    CommonBtnText& AddButton(AniFileData* file, ButtonFrames frames, Point at, int action = 0,
                             ButtonOptions options = {}) const;
    // An invisible button.
    CommonBtnText& AddTapArea(Rect area, int action = 0) const;
    // For timers and gauges: give them list.content(), this point and Coords::Engine.
    Point ContentPoint(Point at) const;
  };
  using RowBuilder = std::function<void(const Row&)>;

  enum class Scroll { ToTop, Keep };

  // `view` is the part of the screen in which the rows show.
  ScrollList(engine::Node* parent, Rect view, int row_height,
             const ScrollListOptions& options = {});

  // Replaces all rows. The builder is kept and called as rows are scrolled to, so call this again
  // whenever the data that it reads changes.
  void SetRows(int count, RowBuilder build, Scroll scroll = Scroll::ToTop);
  // Rows of their own heights, in order.
  void SetRows(std::vector<int> heights, RowBuilder build, Scroll scroll = Scroll::ToTop);
  void Clear() { SetRows(0, {}); }
  // For one row whose data has changed.
  void RebuildRow(int row);
  // Brings the row to the top of the view, or as near as the list's end allows.
  void ScrollTo(int row);

  // Once a frame while the window takes input. A drag only scrolls.
  std::optional<Click> Poll();
  // Off while a dialog lies over the list.
  void SetTouchEnabled(bool enabled);

  int size() const { return count_; }
  // Null until the row has been built.
  engine::Sprite* RowSprite(int row) const { return view_.GetSpriteTag(row); }
  CommonBtnText* RowButton(int row, int action = 0) const;
  engine::Node* content() const { return view_.GetScrollview(); }
  ScrollViewEx& view() { return view_; }

 private:
  void _BuildRowsInView();
  int _RowTop(int row) const;
  // The first row that reaches below `y` of the content.
  int _RowAt(int y) const;
  int _Tallest() const;

  Rect rect_;
  int row_height_;
  std::vector<int> tops_;  // Of rows of their own heights, and the end of the last; else empty.
  int padding_;
  int count_ = 0;
  RowBuilder build_;
  ScrollViewEx view_;
  CommonBtnArr buttons_;
  std::vector<Click> clicks_;  // By button id.
  engine::Subscription update_;
};
