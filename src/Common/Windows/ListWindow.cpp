/*
 * Runs a dialog of rows in one of two layouts, told apart by whether list_ exists. Plain rows are
 * sprites whose centres are kept in row_centers_ and hit-tested here; scrolled rows are buttons
 * inside a scroll view. In both, selected_ holds the choice and _Select moves the marker to it.
 * Once closed, the window yields the chosen row, or kCancelled after the exit.
 */
#include "Common/Windows/ListWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Fx/ShineEffects.h"
#include "animation/GameCtrl.h"

namespace {

constexpr int kWindowZ = 50;
constexpr int kMarkerZ = 5;
constexpr int kIconShift = -90;
constexpr int kShiftBesideIcon = 30;
// Reaches from 45 above the centre to 35 below, so rows 80 apart meet without a gap: centres at
// 160 and 240 take 115 to 195 and 195 to 275.
constexpr Rect kRowTouchArea{-240, -45, 480, 80};  // Around the row's centre.
constexpr ButtonFrames kRowButton{window_frames::kListRow.row, window_frames::kListRow.frame};
constexpr TextStyle kRowText{.size = 31,
                             .color = palette::kAmber,
                             .align = Align::Center,
                             .valign = VAlign::Center,
                             .fit = {440, 36}};

Frame FrameFor(int rows) {
  if (rows <= 4) return window_frames::kDialog;
  return rows <= 6 ? window_frames::kMediumDialog : window_frames::kTallDialog;
}

}  // namespace

ListWindow::ListWindow(int count, std::string_view title, int selected, bool scrolled)
    : count_(count), selected_(selected) {
  Init(Game().views.scene_layer, FrameFor(count), kWindowZ);
  CreateTitle(title);
  if (scrolled) {
    list_ = std::make_unique<ScrollViewEx>(content(), 1);
    list_->SetScrollSpeeds(kListScrollSpeeds);
  }
  // Needs list_, which decides the marker's parent, and must precede SetBaseData, which places the
  // marker.
  _CreateMarker();
  SetBaseData(top_, row_height_);
  ok_ = MakeOkButton(content(), ButtonSpot());
  OpenWindow();
}

ListWindow::~ListWindow() = default;

void ListWindow::_CreateMarker() {
  engine::Node* rows = list_ ? static_cast<engine::Node*>(list_->GetScrollview()) : content();
  marker_ = LayerAddSprite(rows, window_file(), window_frames::kListMarker, {}, {.z = kMarkerZ});
  if (list_) return;
  EffectShineRepeatCreate(
      SpriteAddSprite(marker_, window_file(), window_frames::kListMarkerShine, {}));
}

// Rows get their place when they are created, so a later call would move the marker but not them.
// Five scrolled rows of height 80 give a content height of 5 * 85 = 425.
void ListWindow::SetBaseData(int top, int row_height) {
  top_ = top;
  row_height_ = row_height;
  if (list_) {
    list_->SetView(ListArea(105, 148), count_ * (row_height + 5));
  }
  _Select(selected_);
}

// In design space, or in the scroll view's engine coordinates.
Point ListWindow::_RowCenter(int row) const {
  if (list_) return list_->ContentPoint({frame().width / 2 - 20, (row + 1) * row_height_});
  return BelowFrameTop({kScreenCenterX, top_ + row * row_height_});
}

void ListWindow::_Select(int row) {
  selected_ = row;
  if (!marker_) return;
  marker_->SetPosition(ToEngine(_RowCenter(row), list_ ? Coords::Engine : Coords::Design));
}

engine::Sprite* ListWindow::_CreateRow(int index) {
  if (!list_) {
    // The position in this vector is what _PollRows takes as the row, so plain rows must be added
    // in order from 0. A scrolled row is registered under its index instead.
    row_centers_.push_back(_RowCenter(index));
    return LayerAddSprite(content(), window_file(), window_frames::kListRow, _RowCenter(index));
  }
  auto button = std::make_unique<CommonBtnText>(list_->GetScrollview(), window_file(), kRowButton,
                                                _RowCenter(index),
                                                ButtonOptions{.z = 0, .coords = Coords::Engine});
  return row_buttons_.AddBtn(std::move(button), index).GetSprite();
}

void ListWindow::AddList(std::string_view text, int index, engine::RefPtr<engine::Sprite> icon) {
  engine::Sprite* row = _CreateRow(index);
  // The icon is tested here, before the next line moves it away.
  SpriteAddSvLabeTTF(row, text, {icon ? kShiftBesideIcon : 0, 0}, kRowText);
  SpriteAddSprite(row, std::move(icon), {kIconShift, 0});
}

int ListWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (TouchExit()) {
    // Replaces any row picked so far, so that the owner can tell leaving from confirming.
    selected_ = kCancelled;
  } else if (ok_->Clicked()) {
    CloseWindow();
  } else {
    _PollRows();
  }
  return 0;
}

int ListWindow::LogicProc(int* result) {
  if (!ProcLogic()) return 0;
  if (result) *result = selected_;
  return 1;
}

void ListWindow::_PollRows() {
  if (list_) {
    const engine::Vec2 offset = list_->GetOffset();
    const ScrollBand band{.offset = {0, offset.y},
                          .left = 42,
                          .top = frame_top() + 104,
                          .height = frame().height - 252};
    if (const std::optional<int> row = row_buttons_.Clicked(band)) _Select(*row);
  }
  // Does nothing in the scrolled layout, where row_centers_ stays empty.
  for (int row = 0; const Point center : row_centers_) {
    if (PolledTouch().TouchHit(kRowTouchArea.Moved(center), TOUCH_TYPE::Pressed)) _Select(row);
    ++row;
  }
}
