// The engine's scroll view for polled screens: placed in design space, with tagged items, scroll
// bars, culling and paging. For an ordinary list of rows, ScrollList does the sums.
//
// Content y is measured down from the content's top. Give the content's size first, then place the
// view with one of the ScrollViewInitSize forms, then add the items.
#pragma once

#include <vector>

#include "Common/Widgets/ScrollBand.h"
#include "animation/Attached.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

// Stops a fling sooner than the engine does. Nearly every list has these.
inline constexpr engine::ScrollSpeeds kListScrollSpeeds{.deceleration_rate = 0.75f};
inline constexpr engine::ScrollSpeeds kTightScrollSpeeds{.deceleration_rate = 0.75f,
                                                         .inset_ratio = 0.1f};

struct ScrollBars {
  bool vertical = true;
  bool horizontal = false;
};

class ScrollViewEx {
 public:
  // The items to create after paging has grown the list: from `first` up to, but not, `end`.
  struct Page {
    int first = 0;
    int end = 0;
  };

  ScrollViewEx(engine::Node* parent, int z, ScrollBars bars = {});
  ScrollViewEx();  // Not attached, and without bars.
  ScrollViewEx(const ScrollViewEx&) = delete;
  ScrollViewEx& operator=(const ScrollViewEx&) = delete;
  virtual ~ScrollViewEx();

  void SetScrollSpeeds(engine::ScrollSpeeds speeds) { view_->SetScrollSpeeds(speeds); }

  // Sizing.

  // SetHeight and ScrollViewInitSize in one.
  void SetView(Rect view, int content_height, bool bounce = true);
  // `rest` is the screen's height less the view's, and `left` the same across.
  void SetHeight(int content_height, int rest);
  void SetHeight(int content_height);  // With the `rest` given before.
  void SetWidth(int content_width, int left);
  void SetSize(int content_width, int left, int content_height, int rest);
  // These show the content's top left: scrolling up and down, sideways, or both ways.
  void ScrollViewInitSize(Rect view, bool bounce = true);
  void ScrollViewInitSizeW(Rect view, bool bounce = true);
  void ScrollViewInitSizeWH(Rect view, bool bounce = true);
  // How far the content reaches beyond the view.
  Size overflow() const { return overflow_; }

  // Items. Culling goes by their tags, which should count from 0.

  // Where it already is; with its top-left corner at a point of the content; a sprite height lower.
  void AddSprite(engine::RefPtr<engine::Sprite> sprite, int z, int tag);
  void AddSprite(engine::RefPtr<engine::Sprite> sprite, Point at, int z, int tag);
  void AddSprite2(engine::RefPtr<engine::Sprite> sprite, Point at, int z, int tag);
  void DelSprite();
  void DelSprite(int tag);
  engine::Sprite* GetSprite(int index) const;   // Null when there is none.
  engine::Sprite* GetSpriteTag(int tag) const;  // Likewise.
  int GetSpriteAll() const { return static_cast<int>(items_.size()); }

  // The parent for buttons, timers and gauges, which are placed at ContentPoint() with
  // Coords::Engine. Buttons are polled with Band().
  engine::ScrollView* GetScrollview() const { return view_.get(); }
  Point ContentPoint(Point at) const { return {at.x, GetChangeScrollPosY(at.y)}; }
  ScrollBand Band() const;

  // Scrolling.

  engine::Vec2 GetOffset() const { return view_->GetContentOffset(); }
  // A y of 0 shows the top, and one of overflow().height the bottom.
  void SetContentOffset(int x, int y, bool animated = false);
  // A content y as the distance below the view's top, at this moment.
  int GetChangePosY(int content_y) const;
  int GetOffsetScroll(int view_top, int content_y) const {
    return view_top + GetChangePosY(content_y);
  }
  // A content y as the engine's y inside the content.
  int GetChangeScrollPosY(int content_y) const;
  engine::Vec2 GetDistance() const { return view_->GetScrollDistance(); }
  void SetTouchEnabled(bool enabled) { view_->SetTouchEnabled(enabled); }
  void SetVisible(bool visible);

  // Culling and paging.

  void SetAutoLoadParam(long long total, int step, int rest, int left);
  // Once a frame. True when the items of page() must be created, tagged with their index.
  bool ProcScrollView(int item_height);
  bool ProcScrollViewWidth(int item_width);
  Page page() const { return page_; }

 private:
  struct Item {
    Attached<engine::Sprite> sprite;
    int tag;
  };
  struct Bar {
    Attached<engine::Sprite> track;
    Attached<engine::Sprite> thumb;
    bool needed = false;

    void Create(engine::Node& parent, int z);
    void Place(Point corner, Size size, Scale thumb_share);
    void Show(bool visible);
  };

  void _Init(Rect view, bool bounce, engine::ScrollView::Direction direction);
  void _PlaceBars(Size overflow);
  void ProcScrollBar();
  bool _Proc(float engine::Vec2::* axis, bool page_due, int item_size, int screen_size);

  Attached<engine::ScrollView> view_;
  Rect rect_;
  std::vector<Item> items_;
  Size overflow_;
  int rest_ = 0;
  int last_offset_ = -1;
  Page page_;
  int page_step_ = 0;
  int page_total_ = 0;
  Bar vertical_bar_;
  Bar horizontal_bar_;
  engine::Subscription bar_update_;
};

// A vertical list with a bar and the usual speeds, `x` in from both sides of the screen.
std::unique_ptr<ScrollViewEx> CreateScrollViewEx(engine::Node* parent, int x, int y, int height);
