// The friend window's points tab: the points, the price of a box, what a box may hold, and the
// button that opens one.
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "animation/SpriteFunctions.h"
#include "menu/FriendBoxPickView.h"
#include "menu/FriendView.h"

namespace {

// Measured from the frame's top-left corner.
constexpr Point kBox{190, 420};
constexpr Point kLid{190, 270};  // Resting on the box, as in the box that opens.
constexpr Point kContents{42, 567};
// x on the screen, y below the frame's top.
constexpr Point kPoints{540, 290};
constexpr Point kOpenButton{540, 430};

// Measured from the contents' panel.
constexpr Point kContentsHeading{30, 20};
constexpr int kContentsTop = 100;
constexpr int kContentsPitch = 36;
constexpr int kContentsColumns[] = {40, 350};

constexpr Frame kContentsPanel{60, 4};
constexpr ButtonFrames kOpenFrames{12, 0, 1};
// A box needs this many points before the button shows, whatever a box costs.
constexpr int kPointsToOpen = 100;

constexpr TextStyle kPointsStyle{.size = 25, .align = Align::Center, .valign = VAlign::Center};
constexpr TextStyle kHeadingStyle{.size = 25, .color = palette::kAmber};
constexpr TextStyle kContentStyle{.size = 21, .color = palette::kOrange, .fit = {280, 35}};

}  // namespace

void FriendView::CreateFriendBox() {
  if (list_) list_->Clear();
  sprites().AddSprite(content(), "Common/Pick/QPBox_01.png", InFrame(kBox),
                      {.z = 10, .centered = true});
  sprites().AddSprite(content(), "Common/Pick/QPBox_02.png", InFrame(kLid),
                      {.z = 11, .centered = true});
  engine::Sprite* panel =
      sprites()
          .AddSprite(content(), window_file(), kContentsPanel, InFrame(kContents), {.z = 2})
          .GetSprite();
  SpriteAddSvLabeTTF(panel, XeLocalizedString("SARVOTHSHIP_POINT_BOX", text_table::kFriend),
                     kContentsHeading, kHeadingStyle);
  const auto& contents = Game().setting().friend_setting.sarvoth_point_rewards;
  for (int i = 0; i < std::ssize(contents); ++i) {
    SpriteAddSvLabeTTF(panel, contents[i],
                       {kContentsColumns[i % 2], kContentsTop + kContentsPitch * (i / 2)},
                       kContentStyle);
  }
  CreateFriendRefreshInfo();
}

void FriendView::CreateFriendRefreshInfo() {
  const int points = Game().lord().sarvoth_point;
  labels().AddLabel(
      CreateSvLabelEx(content(),
                      XeLocalizedString("SARVOTHSHIP_POINT_NUM", text_table::kFriend) + "\n" +
                          std::to_string(points),
                      BelowFrameTop(kPoints), kPointsStyle));
  main_button_ =
      MakeButton(content(), BelowFrameTop(kOpenButton),
                 StringFormat("%s\n%s %d", XeLocalizedString("OPEN_BOX", text_table::kFriend),
                              XeLocalizedString("SARVOTHSHIP_POINT", text_table::kFriend),
                              Game().setting().friend_setting.sarvoth_point_pick),
                 kOpenFrames, {.size = 21});
  main_button_->SetUnVisibleSprite(window_frames::kDisabledButton, {.color = palette::kRed});
  main_button_->SetVisible(points >= kPointsToOpen);
}

void FriendView::ProcFriendBox() {
  if (!Clicked(main_button_)) return;
  box_ = std::make_unique<FriendBoxPickView>(parent(), z_order() + 1);
  state_ = State::InBox;
}

void FriendView::_AfterBox() {
  state_ = State::Idle;
  CreateTabInfo();
  labels().Clear();
  main_button_.reset();
  SetDesc();
  CreateFriendRefreshInfo();
}
