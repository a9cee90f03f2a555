/*
 * Places an engine scroll view in design coordinates and gives it tagged sprites, scroll bars,
 * culling and paging. SetHeight and SetWidth store the overflow, which _Init turns into content
 * size, start offset and bar lengths, so sizes must come first. AddSprite uses the same overflow_
 * and rest_ to turn a y counted downwards into the engine's upward one. A timer moves the thumbs,
 * while the owner calls ProcScrollView or ProcScrollViewWidth, which ask for the next page or hide
 * items off the screen.
 */
#include "Common/Widgets/ScrollViewEx.h"

#include <algorithm>

#include "Common/Settings/SvPathGetter.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;
using Direction = engine::ScrollView::Direction;

namespace {

constexpr int kBarThickness = 8;
constexpr float kBarImageSide = 4;

// A failed load yields an empty sprite, so Place and Show need no test for each image. The
// top-left anchor keeps a scaled thumb's starting corner fixed.
RefPtr<Sprite> CreateBarSprite(std::string_view image) {
  auto sprite = Sprite::FromFile(SvPathGetter::Get()->GetFullPath(image));
  if (!sprite) sprite = engine::MakeRef<Sprite>();
  sprite->SetAnchor(engine::anchor::kTopLeft);
  return sprite;
}

// How much of the content the view shows.
float Share(int view, int overflow) { return overflow > 0 ? 1.0f * view / (view + overflow) : 1; }

}  // namespace

void ScrollViewEx::Bar::Create(engine::Node& parent, int z) {
  track = parent.AddChild(CreateBarSprite("Common/side_scroll_bg.png"), z);
  thumb = parent.AddChild(CreateBarSprite("Common/side_scroll.png"), z + 1);
  Show(false);
}

void ScrollViewEx::Bar::Place(Point corner, Size size, Scale thumb_share) {
  if (!track) return;
  const Vec2 scale(size.width / kBarImageSide, size.height / kBarImageSide);
  track->SetPosition(ToEngine(corner));
  track->SetScale(scale.x, scale.y);
  thumb->SetPosition(ToEngine(corner));
  thumb->SetScale(scale.x * thumb_share.x, scale.y * thumb_share.y);
}

void ScrollViewEx::Bar::Show(bool visible) {
  if (!track) return;
  track->SetVisible(visible && needed);
  thumb->SetVisible(visible && needed);
}

ScrollViewEx::ScrollViewEx()
    : view_(engine::MakeRef<engine::ScrollView>(engine::Size(kScreenWidth, ScreenHeight()))),
      rect_(0, 0, kScreenWidth, ScreenHeight()) {}

ScrollViewEx::ScrollViewEx(engine::Node* parent, int z, ScrollBars bars) : ScrollViewEx() {
  parent->AddChild(view_.get(), z);
  if (bars.vertical) vertical_bar_.Create(*parent, z);
  if (bars.horizontal) horizontal_bar_.Create(*parent, z);
  if (bars.vertical || bars.horizontal) {
    // The callback captures this. Its subscription is the last member declared and so the first
    // destroyed, before the view and the bars.
    bar_update_ =
        engine::Director::Get().GetScheduler().AddTimer([this](float) { ProcScrollBar(); });
  }
}

ScrollViewEx::~ScrollViewEx() { DelSprite(); }

// No overflow is known yet, so the content is as large as the view until SetView, or SetHeight and
// then ScrollViewInitSize, give its length.
std::unique_ptr<ScrollViewEx> CreateScrollViewEx(engine::Node* parent, int x, int y, int height) {
  auto view = std::make_unique<ScrollViewEx>(parent, 1);
  view->SetScrollSpeeds(kListScrollSpeeds);
  view->ScrollViewInitSize({x, y, kScreenWidth - 2 * x, height});
  return view;
}

void ScrollViewEx::SetView(Rect view, int content_height, bool bounce) {
  SetHeight(content_height, ScreenHeight() - view.height);
  ScrollViewInitSize(view, bounce);
}

// On a screen 960 high, a rest of 160 leaves a view of 800: content of 1000 overflows by 200,
// content of 500 by 0.
void ScrollViewEx::SetHeight(int content_height, int rest) {
  rest_ = rest;
  overflow_.height = std::max(content_height - (ScreenHeight() - rest), 0);
}

void ScrollViewEx::SetHeight(int content_height) {
  // A rest of 0 counts as not given, so a view of full height needs the other form.
  if (rest_ == 0) return;
  view_->SetContentOffset({});
  SetHeight(content_height, rest_);
}

void ScrollViewEx::SetWidth(int content_width, int left) {
  overflow_.width = std::max(content_width - (kScreenWidth - left), 0);
}

void ScrollViewEx::SetSize(int content_width, int left, int content_height, int rest) {
  SetWidth(content_width, left);
  SetHeight(content_height, rest);
}

void ScrollViewEx::ScrollViewInitSize(Rect view, bool bounce) {
  _Init(view, bounce, Direction::Vertical);
}

void ScrollViewEx::ScrollViewInitSizeW(Rect view, bool bounce) {
  _Init(view, bounce, Direction::Horizontal);
}

void ScrollViewEx::ScrollViewInitSizeWH(Rect view, bool bounce) {
  _Init(view, bounce, Direction::Both);
}

void ScrollViewEx::_Init(Rect view, bool bounce, Direction direction) {
  const Size overflow(direction == Direction::Vertical ? 0 : overflow_.width,
                      direction == Direction::Horizontal ? 0 : overflow_.height);
  rect_ = view;
  // Forgets the last culled offset, as the items need a new pass even if the offset comes out the
  // same.
  last_offset_ = -1;
  view_->SetViewSize(ToEngineSize(view.size()));
  view_->SetAnchor(engine::anchor::kBottomLeft);
  view_->SetPosition(ToEngine({view.x, view.bottom()}));
  view_->SetContentSize({view.width + overflow.width, view.height + overflow.height});
  // The engine counts y upwards, so offset 0 shows the bottom; with an overflow of 200, -200 shows
  // the top.
  view_->SetContentOffset({0, -overflow.height});
  view_->SetTouchEnabled(true);
  view_->SetDirection(direction);
  view_->SetBounceable(bounce);
  _PlaceBars(overflow);
}

// The bars lie just outside the view, unless that is off the screen.
void ScrollViewEx::_PlaceBars(Size overflow) {
  const int right = rect_.right() - (rect_.width == kScreenWidth ? kBarThickness : 0);
  vertical_bar_.needed = overflow.height > 0;
  vertical_bar_.Place({right, rect_.y}, {kBarThickness, rect_.height},
                      {1, Share(rect_.height, overflow.height)});

  const int bottom = rect_.height == ScreenHeight() ? ScreenHeight() : rect_.bottom();
  horizontal_bar_.needed = overflow.width > 0;
  horizontal_bar_.Place({rect_.x, bottom}, {rect_.width, kBarThickness},
                        {Share(rect_.width, overflow.width), 1});
  SetVisible(view_->IsVisible());
}

// Scrolling covers the overflow, the thumb only the track that its own length leaves free. A view
// of 800 with an overflow of 200 has a share of 0.8: scrolling 200 moves the thumb 160, which is
// 800 - 640. The clamp keeps it on the track while the content bounces.
void ScrollViewEx::ProcScrollBar() {
  const auto travel = [](float scrolled, int view, int overflow) {
    return std::clamp<float>(scrolled, 0, overflow) * Share(view, overflow);
  };
  if (vertical_bar_.thumb) {
    const float down = travel(overflow_.height + GetOffset().y, rect_.height, overflow_.height);
    vertical_bar_.thumb->SetPositionY(vertical_bar_.track->GetPosition().y - down);
  }
  if (horizontal_bar_.thumb) {
    const float across = travel(-GetOffset().x, rect_.width, overflow_.width);
    horizontal_bar_.thumb->SetPositionX(horizontal_bar_.track->GetPosition().x + across);
  }
}

void ScrollViewEx::AddSprite(RefPtr<Sprite> sprite, int z, int tag) {
  if (sprite) items_.push_back({view_->AddChild(sprite, z), tag});
}

void ScrollViewEx::AddSprite(RefPtr<Sprite> sprite, Point at, int z, int tag) {
  if (!sprite) return;
  sprite->SetAnchor(engine::anchor::kTopLeft);
  sprite->SetPosition(at.x, GetChangeScrollPosY(at.y));
  AddSprite(std::move(sprite), z, tag);
}

void ScrollViewEx::AddSprite2(RefPtr<Sprite> sprite, Point at, int z, int tag) {
  if (sprite) AddSprite(sprite, at + Point(0, sprite->GetContentSize().height), z, tag);
}

void ScrollViewEx::DelSprite() {
  for (const Item& item : items_) item.sprite->RemoveAllChildren();
  items_.clear();
}

// Takes only the first item with the tag. Later indexes for GetSprite move down by one, and a gap
// in the tags ends the culling loop of _Proc early.
void ScrollViewEx::DelSprite(int tag) {
  const auto item = std::ranges::find(items_, tag, &Item::tag);
  if (item == items_.end()) return;
  item->sprite->RemoveAllChildren();
  items_.erase(item);
}

Sprite* ScrollViewEx::GetSprite(int index) const {
  return 0 <= index && index < GetSpriteAll() ? items_[index].sprite.get() : nullptr;
}

Sprite* ScrollViewEx::GetSpriteTag(int tag) const {
  const auto item = std::ranges::find(items_, tag, &Item::tag);
  return item == items_.end() ? nullptr : item->sprite.get();
}

ScrollBand ScrollViewEx::Band() const {
  return {.offset = {GetOffset().x, GetOffset().y},
          .left = rect_.x,
          .top = rect_.y,
          .height = rect_.height,
          .scale = view_->GetZoomScale()};
}

void ScrollViewEx::SetContentOffset(int x, int y, bool animated) {
  using Animated = engine::ScrollView::Animated;
  view_->SetContentOffset({x, y - overflow_.height}, animated ? Animated::Yes : Animated::No);
}

int ScrollViewEx::GetChangePosY(int content_y) const {
  return static_cast<int>(content_y - (overflow_.height + GetOffset().y));
}

// Overflow plus view height is the content's height, from which y is taken: 200 + 960 - 300 - 160
// = 700 for y 300.
int ScrollViewEx::GetChangeScrollPosY(int content_y) const {
  return overflow_.height + ScreenHeight() - content_y - rest_;
}

void ScrollViewEx::SetVisible(bool visible) {
  view_->SetVisible(visible);
  vertical_bar_.Show(visible);
  horizontal_bar_.Show(visible);
}

// The caller creates the first page itself, since _Proc reports only later ones. A total of 25 in
// steps of 10 gives 0 to 10, 10 to 20 and 20 to 25.
void ScrollViewEx::SetAutoLoadParam(long long total, int step, int rest, int /*left*/) {
  page_total_ = static_cast<int>(total);
  page_step_ = step;
  page_ = {0, std::min(step, page_total_)};
  rest_ = rest;
}

// If the content is as high as all its rows, a page falls due once the view's bottom passes the
// top of the last row created. For 10 of 25 rows of 100, that is an offset above -1600.
bool ScrollViewEx::ProcScrollView(int item_height) {
  const bool page_due = GetOffset().y > item_height * (page_.end - page_total_ - 1);
  return _Proc(&Vec2::y, page_due, item_height, ScreenHeight());
}

// Due once the scroll passes the width of the pages before the current one: with 20 items of 100
// made in steps of 10, below -1000.
bool ScrollViewEx::ProcScrollViewWidth(int item_width) {
  const bool page_due = GetOffset().x < item_width * (page_step_ - page_.end);
  return _Proc(&Vec2::x, page_due, item_width, kScreenWidth);
}

bool ScrollViewEx::_Proc(float Vec2::* axis, bool page_due, int item_size, int screen_size) {
  const float offset = GetOffset().*axis;
  if (items_.empty() || static_cast<int>(offset) == last_offset_) return false;
  if (page_due && page_.end < page_total_) {
    page_ = {page_.end, std::min(page_.end + page_step_, page_total_)};
    // Returns before last_offset_ is stored, so that the next call still culls if nothing has
    // moved.
    return true;
  }
  for (int tag = 0; Sprite* item = GetSpriteTag(tag); ++tag) {
    // An item of size 100 is shown at -100 and hidden at -101; the far limit is the screen's size,
    // not the view's.
    const int at = static_cast<int>(item->GetPosition().*axis + offset);
    item->SetVisible(at + item_size >= 0 && at <= screen_size);
  }
  last_offset_ = static_cast<int>(offset);
  return false;
}
