/*
 * Keeps a stack of rows that grows at the bottom for new lines and at the top for older ones. Both
 * ways build the rows first to learn their heights, then make room with _Grow, then fill it with
 * _PlaceRows. _Grow shifts the rows already in the view, so placing new ones before it would move
 * them too.
 */
#include "menu/chat/ChatList.h"

#include <algorithm>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/StandardButtons.h"

namespace {

constexpr int kListZ = 1;
constexpr int kRowLeft = 20;
constexpr int kRowGap = 6;
constexpr int kPageGap = 25;  // Above a page of older rows.
constexpr int kNearTheEnd = 100;
constexpr int kPullDistance = 300;
constexpr Point kReplayAt{566, 61};  // Down from the row's top.
constexpr int kNoMessageRise = 150;
constexpr TextStyle kNoMessage{.size = 25, .color = palette::kBody, .align = Align::Center};

int HeightOf(const std::vector<ChatRow>& rows) {
  int height = 0;
  for (const ChatRow& row : rows) height += row.height + kRowGap;
  return height;
}

}  // namespace

ChatList::ChatList(engine::Node* parent, Rect area)
    : ScrollViewEx(parent, kListZ),
      area_(area),
      no_message_(CreateLabelEx(parent, XeLocalizedString("NO_MESSAGE"),
                                ScreenCenter() - Point(0, kNoMessageRise), kNoMessage)) {
  SetScrollSpeeds(kListScrollSpeeds);
  // Asking for older lines takes a pull of more than 300 past the top, so dragging beyond the edge
  // must stay unlimited.
  GetScrollview()->SetOverDragLimited(false);
  SetView(area_, 0);
  no_message_->SetVisible(false);
}

void ChatList::Append(const SvMessageContainer::Lines& lines, ChatRowLayout layout, bool follow) {
  // _CreateRows hides this notice at the first line with text, so it stays up when no such line
  // came.
  if (content_height_ == 0) no_message_->SetVisible(true);
  if (lines.empty()) return;
  // Measured before the content grows, or the new rows would count as distance. With 800 of
  // overflow, 720 scrolled leaves 80 and the list follows; 700 leaves 100 and it stays.
  const bool near_the_end = overflow().height - _Scrolled() < kNearTheEnd;
  const int top = content_height_;
  const std::vector<ChatRow> rows = _CreateRows(lines, layout);
  _Grow(0, HeightOf(rows));
  _PlaceRows(lines, rows, top);
  if (follow || near_the_end) SetContentOffset(0, overflow().height);
}

void ChatList::Prepend(const SvMessageContainer::Lines& lines, ChatRowLayout layout) {
  if (lines.empty()) return ScrollToTop();
  const std::vector<ChatRow> rows = _CreateRows(lines, layout);
  // Rows of 30 and 50 take 36 + 56 = 92, and the gap makes 117. They go to 25 and 61, and the old
  // top lies at 117.
  _Grow(kPageGap + HeightOf(rows), 0);
  _PlaceRows(lines, rows, kPageGap);
}

void ChatList::ClearPage() {
  replay_buttons_.Clear();
  DelSprite();
  content_height_ = 0;
  _Grow(0, 0);
}

std::vector<ChatRow> ChatList::_CreateRows(const SvMessageContainer::Lines& lines,
                                           ChatRowLayout layout) {
  std::vector<ChatRow> rows;
  for (const SvMsgChat* line : lines) {
    rows.push_back(CreateChatRow(line->chat, layout));
    if (!line->chat.message.empty()) no_message_->SetVisible(false);
  }
  return rows;
}

void ChatList::_PlaceRows(const SvMessageContainer::Lines& lines, const std::vector<ChatRow>& rows,
                          int top) {
  for (size_t index = 0; const ChatRow& row : rows) {
    AddSprite(row.sprite, {kRowLeft, top}, 0, GetSpriteAll());
    if (row.report_link) {
      replay_buttons_.AddBtn(MakeButton(GetScrollview(), ContentPoint(kReplayAt + Point(0, top)),
                                        XeLocalizedString("REPLAY"), window_frames::kRowButton,
                                        {.size = 25}, {.coords = Coords::Engine}),
                             *row.report_link, lines[index]->chat.from_user_id);
    }
    top += row.height + kRowGap;
    ++index;
  }
}

// The content is measured from its bottom, so making room moves everything that is in it.
void ChatList::_Grow(int above, int below) {
  const int scrolled = _Scrolled();
  const int old_top = GetChangeScrollPosY(0);
  content_height_ += above + below;
  SetView(area_, content_height_);
  SetTouchEnabled(scrollable_);
  // Adding the new height above keeps the same lines in view: 40 scrolled and 117 added give 157.
  // A list still pulled 320 past its top would come to -203 and is set to 0.
  SetContentOffset(0, std::clamp(scrolled + above, 0, overflow().height));

  // The old top now lies `above` down in the content, and the distance it moved is the shift for
  // the rows and their buttons.
  const int up = GetChangeScrollPosY(above) - old_top;
  for (int index = 0; engine::Sprite* row = GetSprite(index); ++index) {
    row->SetPositionY(row->GetPosition().y + up);
  }
  replay_buttons_.SetScrollPosY(up);
}

std::optional<ChatList::Replay> ChatList::PollReplay() {
  if (!replay_buttons_.TouchBtnScroll(Band())) return std::nullopt;
  const CommonBtnText* button = replay_buttons_.ProcBtn();
  if (!button) return std::nullopt;
  return Replay{.link_id = button->tag_name(), .sender = button->tag_name2()};
}

bool ChatList::IsPulledDown() const { return _Scrolled() < -kPullDistance; }

void ChatList::SetScrollable(bool scrollable) {
  scrollable_ = scrollable;
  SetTouchEnabled(scrollable);
}
