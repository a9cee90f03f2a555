/*
 * Lets the player type a tile's x and y into two boxes and hands the result back through x_, y_
 * and go_chosen_. ProcLogic serves the typing while input_ exists and the buttons otherwise. Typed
 * characters are at first merely drawn in their box; x_ or y_ changes when the input ends and
 * TakeCoordinate accepts the text, so a refused entry leaves the old tile standing.
 */
#include "NewWorld/MapJumpWindow.h"

#include <cstdlib>
#include <string>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/PollDialog.h"
#include "NewWorld/SvTileMap.h"

namespace {

constexpr Frame kWindow{13, 0};
constexpr ButtonFrames kGoButton{97, 2, 3};
constexpr ButtonFrames kValueBox{109, 0, 1};
constexpr int kGoFromBottom = 80;
constexpr int kTextY = 200;
constexpr int kBoxY = 300;
constexpr int kXBoxX = 200;
constexpr int kYBoxX = 500;
constexpr int kMaxDigits = 9;
constexpr TextStyle kText{.size = 31,
                          .color = {255, 168, 73},
                          .align = Align::Center,
                          .valign = VAlign::Center,
                          .fit = {600, 80}};
constexpr CaptionStyle kGoCaption{.size = 32};
constexpr CaptionStyle kValue{.size = 31};
constexpr engine::Size kCaret{3, 34};
constexpr float kCaretGap = 3;

}  // namespace

// Looks at the characters and not at their order, so "1-2" or "." passes too; TakeCoordinate then
// relies on strtol to find the number.
bool isStringDouble(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// strtol stops at the first character that does not fit: "12.5" gives 12, "1-2" gives 1, and a
// lone "+" gives 0, which is refused. With a map_size of 500, 499 is taken and 500 is not. A
// number too long for a long comes back as its limit and fails the range check as well.
std::optional<int> TakeCoordinate(std::string_view text, int map_size) {
  if (!isStringDouble(text)) return std::nullopt;
  const long value = std::strtol(std::string(text).c_str(), nullptr, 10);
  if (value <= 0 || value >= map_size) return std::nullopt;
  return static_cast<int>(value);
}

MapJumpWindow::MapJumpWindow(engine::Node* parent, AniFileData* /*battlefield_art*/,
                             const SvTileMap& map, int x, int y, int z)
    : map_(map), x_(x), y_(y) {
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("POS_MOVE"));
  labels().AddSvLabelTTF(XeLocalizedString("POS_MOVE_TEXT"),
                         BelowFrameTop({kScreenCenterX, kTextY - kText.fit.height / 2}),
                         kText.Fitted({frame().width - 100, kText.fit.height}));
  go_ = MakeButton(content(), {kScreenCenterX, frame_bottom() - kGoFromBottom},
                   XeLocalizedString("MAP_POS_GO"), kGoButton, kGoCaption);
  x_box_ = std::make_unique<CommonBtnText>(content(), window_file(), kValueBox,
                                           InFrame({kXBoxX, kBoxY}));
  y_box_ = std::make_unique<CommonBtnText>(content(), window_file(), kValueBox,
                                           InFrame({kYBoxX, kBoxY}));
  _ShowValues();
  OpenWindow();
}

// The argument counts while input_ exists; without it both boxes show the stored tile. The caret
// comes last because SetText replaces the label it hangs on.
void MapJumpWindow::_ShowValues(std::string_view typing) {
  const bool typing_x = input_ && !editing_y_;
  const bool typing_y = input_ && editing_y_;
  x_box_->SetText(typing_x ? std::string(typing) : std::to_string(x_), kValue);
  y_box_->SetText(typing_y ? std::string(typing) : std::to_string(y_), kValue);
  _PlaceCaret();
}

// The box's label is made anew with each key: the caret goes after its last character, where the
// centred text ends rather than where the label's box does.
void MapJumpWindow::_PlaceCaret() {
  if (caret_) caret_->RemoveFromParent();
  caret_ = nullptr;
  if (!input_) return;
  SvLabelTTF* label = (editing_y_ ? y_box_ : x_box_)->label();
  if (!label) return;
  caret_ = engine::Sprite::Box(kCaret, palette::kWhite);
  caret_->SetAnchor(engine::anchor::kLeft);
  const engine::Rect text = label->GetTextRect();
  const engine::Size box = label->GetContentSize();
  // An empty text has no last character to follow, so the caret stands in the middle of the label.
  caret_->SetPosition(text.IsEmpty() ? box.width / 2 : text.MaxX() + kCaretGap,
                      text.IsEmpty() ? box.height / 2 : text.Center().y);
  label->AddChild(caret_);
}

int MapJumpWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (input_) {
    _PollInput();
  } else {
    _PollButtons();
  }
  return 0;
}

void MapJumpWindow::_PollButtons() {
  if (!TouchExit()) _PollTaps();
}

void MapJumpWindow::_PollTaps() {
  if (go_->Clicked()) {
    go_chosen_ = true;
    return CloseWindow();
  }
  const bool x_box = x_box_->Clicked();
  if (!x_box && !y_box_->Clicked()) return;
  editing_y_ = !x_box;
  input_ = std::make_unique<InputBoxWindow>(
      content(),
      InputOptions{.max_length = kMaxDigits, .z = z_order() + 2, .numeric = true, .hidden = true});
  _ShowValues();
}

void MapJumpWindow::_PollInput() {
  const std::string typed = input_->text();
  if (typed != shown_typing_) _ShowValues(shown_typing_ = typed);
  if (!PollDialog(input_)) return;
  // The value must be stored before _PollTaps, since the same tap may close the window with this
  // tile or turn editing_y_ to the other box.
  _ProcInputBox(typed);
  shown_typing_.clear();
  _ShowValues();
  // The tap that ended the typing goes on to what it landed on, such as "Go there"; a back key
  // that ended it does no more.
  _PollTaps();
}

// X is bounded by the map's width and y by its height.
void MapJumpWindow::_ProcInputBox(std::string_view text) {
  const engine::Size size = map_.getMapSize();
  const int bound = static_cast<int>(editing_y_ ? size.height : size.width);
  const std::optional<int> value = TakeCoordinate(text, bound);
  if (!value) return;
  (editing_y_ ? y_ : x_) = *value;
}
