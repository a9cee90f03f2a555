/*
 * Builds the rows of a scrolled list on demand and maps clicks back to a row and an action. A
 * timer runs _BuildRowsInView, which makes the sprites that the view has reached and hands each to
 * the stored builder, and the builder adds buttons through Row. A button's id is its position in
 * clicks_, so buttons_ and clicks_ have to grow and be emptied together. Poll uses that id to find
 * the Click.
 */
#include "Common/Widgets/ScrollList.h"

#include <algorithm>

#include "animation/SpriteFunctions.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

engine::Sprite* ScrollList::Row::AddFrame(const AniFileData* file, Frame frame, Point at) const {
  return SpriteAddSprite(sprite, file, frame, at);
}

CommonBtnText& ScrollList::Row::AddButton(AniFileData* file, ButtonFrames frames, Point at,
                                          int action, ButtonOptions options) const {
  options.coords = Coords::Engine;
  list.clicks_.push_back({index, action});
  return list.buttons_.AddBtn(
      std::make_unique<CommonBtnText>(list.content(), file, frames, ContentPoint(at), options),
      static_cast<int>(list.clicks_.size()) - 1);
}

CommonBtnText& ScrollList::Row::AddTapArea(Rect area, int action) const {
  CommonBtnText& button = AddButton(nullptr, {}, area.corner(), action, {.pos = BTN_POS::TopLeft});
  button.SetTouchSize(area.size());
  return button;
}

Point ScrollList::Row::ContentPoint(Point at) const {
  return list.view_.ContentPoint(at + Point(0, list._RowTop(index)));
}

// update_ is the last member, so it is set up after the view and buttons that its callback uses,
// and destroyed before them. The callback holds `this`, so the list has to stay at one address.
ScrollList::ScrollList(engine::Node* parent, Rect view, int row_height,
                       const ScrollListOptions& options)
    : rect_(view),
      row_height_(std::max(row_height, 1)),
      padding_(options.padding),
      view_(parent, options.z),
      // Not left to Poll(): the list goes on gliding while its window waits for a reply.
      update_(
          engine::Director::Get().GetScheduler().AddTimer([this](float) { _BuildRowsInView(); })) {
  view_.SetScrollSpeeds(options.speeds);
  view_.SetView(rect_, 0);
}

void ScrollList::SetRows(std::vector<int> heights, RowBuilder build, Scroll scroll) {
  // Heights of {100, 50} give tops of {0, 100, 150}, the last being the content's end.
  std::vector<int> tops{0};
  for (const int height : heights) tops.push_back(tops.back() + std::max(height, 1));
  const int count = std::ssize(heights);
  tops_ = std::move(tops);
  SetRows(count, std::move(build), scroll);
}

void ScrollList::SetRows(int count, RowBuilder build, Scroll scroll) {
  if (std::ssize(tops_) != count + 1) tops_.clear();
  // Read before the old rows go. The clamp below fits it to the new content: 500 scrolled with an
  // overflow of 300 becomes 300.
  const int scrolled = scroll == Scroll::Keep ? -view_.GetChangePosY(0) : 0;
  const bool touchable = view_.GetScrollview()->IsTouchEnabled();
  buttons_.Clear();
  clicks_.clear();
  view_.DelSprite();
  count_ = count;
  build_ = std::move(build);
  view_.SetView(rect_, _RowTop(count) + padding_);
  view_.SetTouchEnabled(touchable);
  view_.SetContentOffset(0, std::clamp(scrolled, 0, view_.overflow().height));
  _BuildRowsInView();
}

void ScrollList::RebuildRow(int row) {
  for (int id = 0; Click & click : clicks_) {
    if (click.row == row) {
      buttons_.DelBtn(id);
      click.row = -1;  // The entry stays, since a button's id is its place here.
    }
    ++id;
  }
  view_.DelSprite(row);
  _BuildRowsInView();
}

void ScrollList::ScrollTo(int row) {
  view_.SetContentOffset(0, std::clamp(_RowTop(row), 0, view_.overflow().height));
  _BuildRowsInView();
}

std::optional<ScrollList::Click> ScrollList::Poll() {
  const std::optional<int> id = buttons_.Clicked(view_.Band());
  return id ? std::optional(clicks_[*id]) : std::nullopt;
}

void ScrollList::SetTouchEnabled(bool enabled) {
  view_.SetTouchEnabled(enabled);
  buttons_.InitBtnScroll();
}

CommonBtnText* ScrollList::RowButton(int row, int action) const {
  // Without a match the id becomes clicks_.size(), which no button has.
  const auto click = std::ranges::find_if(
      clicks_, [&](const Click& each) { return each.row == row && each.action == action; });
  return buttons_.GetBtn(static_cast<int>(click - clicks_.begin()));
}

// A row is built a row ahead of the view, and then stays.
void ScrollList::_BuildRowsInView() {
  // With rows of 140, a view of 700 and 300 scrolled, rows 2 to 7 are in view, so first is 1 and
  // end is 9, unless count_ is smaller.
  const int scrolled = -view_.GetChangePosY(0);
  const int first = std::max(_RowAt(scrolled) - 1, 0);
  const int end = std::min(_RowAt(scrolled + rect_.height) + 2, count_);
  for (int index = first; index < end; ++index) {
    if (RowSprite(index)) continue;
    const auto sprite = engine::MakeRef<engine::Sprite>();
    // The index is also the tag by which RowSprite finds the row, which keeps it from being built
    // twice.
    view_.AddSprite(sprite, {0, _RowTop(index)}, 0, index);
    build_({*this, index, sprite});
  }
  for (int i = 0; engine::Sprite* sprite = view_.GetSprite(i); ++i) {
    const float top = sprite->GetPosition().y + view_.GetOffset().y;  // Above the view's bottom.
    sprite->SetVisible(-_Tallest() <= top && top <= rect_.height + 2 * _Tallest());
  }
}

int ScrollList::_RowTop(int row) const {
  if (tops_.empty()) return row * row_height_;
  return tops_[std::clamp(row, 0, static_cast<int>(tops_.size()) - 1)];
}

int ScrollList::_RowAt(int y) const {
  if (tops_.empty()) return y / row_height_;
  // For tops of {0, 100, 150}, y = 99 gives row 0 and y = 100 gives row 1. A negative y gives -1,
  // which _BuildRowsInView raises to 0.
  return static_cast<int>(std::ranges::upper_bound(tops_, y) - tops_.begin()) - 1;
}

int ScrollList::_Tallest() const {
  int tallest = row_height_;
  for (size_t row = 1; row < tops_.size(); ++row)
    tallest = std::max(tallest, tops_[row] - tops_[row - 1]);
  return tallest;
}
