/*
 * Tests scrolling lists through a scripted player's drags and taps. The ScrollList fixture polls
 * its list once a frame and records clicks as pairs of row and action, so a test acts first and
 * compares the record afterwards. The later tests work on ScrollViewEx directly: loading by pages,
 * the scroll thumb, and buttons on content that scrolls both ways. Touch locks are tried over the
 * same list.
 */
#include <gmock/gmock.h>

#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/SvTouchLockLayer.h"
#include "Common/Widgets/TouchLockLayer.h"
#include "animation/CommonAniFiles.h"
#include "support/Stage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr Rect kView{30, 300, 660, 500};
constexpr int kRowHeight = 100;
constexpr int kClaim = 1;

class ScrollListTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    LayerAddSprite(&scene(), file(), window_frames::kMediumDialog, {10, 180});
    // The frame callback shares ownership and so keeps the list alive; list_ is a plain pointer to
    // the same object.
    const auto list = std::make_shared<ScrollList>(&scene(), kView, kRowHeight);
    list_ = list.get();
    EveryFrame([this, list] {
      if (const auto click = list->Poll()) clicks_.emplace_back(click->row, click->action);
    });
    Fill(1000);
  }

  void Fill(int count, ScrollList::Scroll scroll = ScrollList::Scroll::ToTop) {
    // The list keeps this function and calls it again as rows come into reach, so what it captures
    // must outlive the list's use of it.
    const auto build = [this](const ScrollList::Row& row) {
      ++built_;
      row.AddFrame(file(), window_frames::kListRow, {245, 50});
      SpriteAddText(row.sprite, "Gift " + std::to_string(row.index), {30, 34}, {});
      row.AddButton(file(), window_frames::kSmallButton, {570, 50}, kClaim).SetText("Claim");
      // Ends at 480, left of the button's middle at 570, so that a tap on the button does not
      // count as one on the row. A tap here reports action 0.
      row.AddTapArea({0, 0, 480, kRowHeight});
    };
    list_->SetRows(count, build, scroll);
  }

  static AniFileData* file() { return GetAniFile(AniFile::WindowCommon); }

  ScrollList* list_ = nullptr;
  int built_ = 0;
  std::vector<std::pair<int, int>> clicks_;
};

TEST_F(ScrollListTest, ADragOnlyScrollsAndATapClicksTheRowThatIsThere) {
  // Of 1000 rows only those near the view are built; five fit into it.
  EXPECT_LT(built_, 10);
  player.Drag({200, 750}, {200, 320});
  EXPECT_THAT(clicks_, IsEmpty());
  // The drag of about 430 takes row 1, at 100 to 200, out above the view. The exact match matters
  // because "Gift 10" begins the same way.
  EXPECT_FALSE(player.SeesExactly("Gift 1"));

  player.Tap("Gift 7");
  player.TapBeside("Claim", "Gift 8");
  player.TapAt({200, kView.y - 20});  // A row lies there, cut off.
  EXPECT_THAT(clicks_, ElementsAre(Pair(7, 0), Pair(8, kClaim)));
  player.Screenshot("scroll-list");
}

TEST_F(ScrollListTest, ARefillKeepsThePlaceAsFarAsTheListStillReaches) {
  list_->ScrollTo(500);
  Fill(999, ScrollList::Scroll::Keep);
  player.TapAt({200, kView.y + 50});
  // Twenty rows are 2000 high and the view 500, so the offset can be 1500 at most, which puts row
  // 15 at the top.
  Fill(20, ScrollList::Scroll::Keep);
  player.TapAt({200, kView.y + 50});
  // Two rows do not fill the view, so the list returns to its start. The tap at 250 falls where
  // row 2 would be and must give no click.
  Fill(2, ScrollList::Scroll::Keep);
  player.TapAt({200, kView.y + 50});
  player.TapAt({200, kView.y + 250});
  EXPECT_THAT(clicks_, ElementsAre(Pair(500, 0), Pair(15, 0), Pair(0, 0)));
}

TEST_F(ScrollListTest, ARebuiltRowReplacesTheOldOneAndItsButtons) {
  const int before = built_;
  const size_t buttons = player.FindAll("Claim").size();
  list_->RebuildRow(1);
  EXPECT_EQ(built_, before + 1);
  // An old button left in place would show up as one more here, or as a second click below.
  EXPECT_EQ(player.FindAll("Claim").size(), buttons);
  player.TapBeside("Claim", "Gift 1");
  EXPECT_THAT(clicks_, ElementsAre(Pair(1, kClaim)));
}

TEST_F(ScrollListTest, TouchLocksKeepTapsAwayAndLeaveNoStalePress) {
  constexpr int kTag = 151;
  TouchLockLayer::Lock(kTag);
  // Locking twice with one tag still needs a single unlock. The press begins under the lock and
  // ends after it, so row 0 must not report a click.
  TouchLockLayer::Lock(kTag);
  player.TouchDown({200, 350});
  TouchLockLayer::Unlock(kTag);
  player.TouchUp({200, 350});

  // This lock ends by itself after 0.3 seconds: the first tap, on row 1, falls within them and the
  // second, on row 2, after them.
  scene().AddChild(SvTouchLockLayer::Create(0.3f));
  player.TapAt({200, 450});
  player.TapAt({200, 550});
  EXPECT_THAT(clicks_, ElementsAre(Pair(2, 0)));
}

using ScrollViewExTest = support::Stage;

TEST_F(ScrollViewExTest, PagingGrowsTheListAStepAtATimeAndCullingHidesWhatIsFarOff) {
  ScrollViewEx view(&scene(), 1);
  view.SetView(kView, 25 * kRowHeight);
  view.SetAutoLoadParam(25, 10, ScreenHeight() - kView.height, 0);
  const auto add_page = [&] {
    // The page range moves on when ProcScrollView returns true, so the new rows must be added
    // after that and before the next step. The index serves as tag too.
    for (int i = view.page().first; i < view.page().end; ++i) {
      view.AddSprite(engine::Sprite::Box({600, 90}), {0, i * kRowHeight}, 0, i);
    }
  };
  add_page();

  std::vector<std::pair<int, int>> growth;
  for (int y = 0; y <= view.overflow().height; y += 50) {
    view.SetContentOffset(0, y);
    if (!view.ProcScrollView(kRowHeight)) continue;
    add_page();
    growth.emplace_back(y, view.GetSpriteAll());
  }
  // Ten rows are 1000 high, and at offset 450 the view's lower edge, 950, has come within 50 of
  // their end. The same happens at 1450 with twenty rows; the last page stops at the total of 25.
  EXPECT_THAT(growth, ElementsAre(Pair(450, 20), Pair(1450, 25)));
  EXPECT_FALSE(view.GetSpriteTag(0)->IsVisible());
  EXPECT_TRUE(view.GetSpriteTag(24)->IsVisible());
}

TEST_F(ScrollViewExTest, TheThumbStaysOnItsTrackAndAListThatFitsHasNone) {
  const auto holder = scene().AddChild(engine::MakeRef<engine::Node>());
  ScrollViewEx view(holder, 1);
  // Taken straight after the view is made, while the thumb is still the holder's last child.
  const engine::Node* thumb = holder->GetChildren().back();
  view.SetView(kView, 4 * kView.height);
  // Scrolls 80 past the end; the thumb must still rest on the track's bottom. Its 125 is a quarter
  // of the 500 high view, as the content is four times as high.
  view.SetContentOffset(0, view.overflow().height + 80);
  player.WaitFrames(2);
  EXPECT_EQ(thumb->GetWorldBounds(), engine::Rect(690, ScreenHeight() - kView.bottom(), 8, 125));

  view.SetView(kView, kView.height);
  EXPECT_FALSE(thumb->IsVisible());
}

TEST_F(ScrollViewExTest, AButtonIsTappedWhereContentScrolledBothWaysShowsIt) {
  struct Map {
    // View and buttons live in one object, so the frame callback keeps both alive by holding a
    // single pointer.
    explicit Map(engine::Node* parent) : view(parent, 1, {.horizontal = true}) {}
    ScrollViewEx view;
    CommonBtnArr buttons;
  };
  const auto map = std::make_shared<Map>(&scene());
  map->view.SetSize(1500, kScreenWidth - kView.width, 1500, ScreenHeight() - kView.height);
  map->view.ScrollViewInitSizeWH(kView);
  // The result is already in engine coordinates, which is why the button is made with
  // Coords::Engine; otherwise it would be converted twice.
  const Point at = map->view.ContentPoint({1300, 1300});
  map->buttons.AddBtn(MakeButton(map->view.GetScrollview(), at, "Far", window_frames::kButton, {},
                                 {.coords = Coords::Engine}),
                      7);
  std::vector<int> clicks;
  EveryFrame([map, &clicks] {
    if (const auto id = map->buttons.Clicked(map->view.Band())) clicks.push_back(*id);
  });

  for (int drag = 0; drag < 4; ++drag) player.Drag({600, 750}, {200, 350});
  // The drags add up to 1600 both ways, more than the content can move, so it stops at its far
  // corner: 660 - 1500 = -840 across, and 0 for the bottom.
  EXPECT_EQ(map->view.GetOffset(), engine::Vec2(kView.width - 1500, 0));
  EXPECT_THAT(clicks, IsEmpty());
  player.Tap("Far");
  EXPECT_THAT(clicks, ElementsAre(7));
}

}  // namespace
