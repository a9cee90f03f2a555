/*
 * Shows a scrolled row for each apple of the tree, with its prize and whether it was taken. The
 * constructor sets up the frame and asks the server for the tree; nothing is listed until the
 * reply reaches OnSuccess_RewardList(), which builds the rows and then opens the window. Until
 * then list_ is null, and code that uses it has to allow for that.
 */
#include "menu/AppleTreeRewardList.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Network/SvNetAPI.h"
#include "messages/ItemMessages.h"

namespace {

constexpr Frame kWindowFrame{32, 14};
constexpr Frame kRow{60, 1};
constexpr Frame kApple{102, 1};
constexpr Frame kGoldenApple{102, 2};
constexpr Frame kHeading{102, 6};

// Measured from the frame's top-left corner.
constexpr int kHeadingTop = 160;
constexpr int kListTop = 210;
constexpr int kListBelow = 79;  // The list ends this far above the frame's bottom.
constexpr int kRowStep = 140;
constexpr int kRowTop = 4;

// Measured from a row's top-left corner; the apple's texts from its middle.
constexpr Point kAppleAt{65, 50};
constexpr Point kCardAt{144, 8};
constexpr Point kIconAt{200, 65};
constexpr float kCardScale = 0.81f;
// Multiplies the scale that comes with the icon, as kCardScale does for cards.
constexpr float kIconScale = 1.17f;
constexpr int kIconSize = 96;
constexpr Point kName{450, 37};
constexpr Point kTaken{0, 52};  // Under the apple.

constexpr TextStyle kHeadingText{.size = 31,
                                 .color = palette::kYellow,
                                 .align = Align::Center,
                                 .valign = VAlign::Center,
                                 .fit = {530, 50}};
constexpr TextStyle kNameText{
    .size = 31, .align = Align::Center, .valign = VAlign::Center, .fit = {250, 40}};
constexpr TextStyle kTakenText{
    .size = 31, .align = Align::Center, .valign = VAlign::Center, .fit = {100, 40}};

}  // namespace

AppleTreeRewardList::AppleTreeRewardList(engine::Node* parent, int z) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("APPLETREE_REWARD_LIST"));
  SendNet_RewardList();
}

AppleTreeRewardList::~AppleTreeRewardList() = default;

int AppleTreeRewardList::ProcLogic() {
  // During a transition the method returns before TouchExit(), so taps are not looked at, and the
  // result tells the owner whether the window has closed.
  if (ProcTransition()) return IsClosed();
  TouchExit();
  return 0;
}

// Builds everything from the reply alone and keeps no copy of the tree.
void AppleTreeRewardList::CreateList(const MsgAppleTree& tree) {
  const Rect view = ListArea(kListTop, kListBelow);
  list_ = std::make_unique<ScrollViewEx>(content(), 2);
  list_->SetScrollSpeeds(kListScrollSpeeds);
  const int rows = static_cast<int>(tree.apples.size());
  // The content is never shorter than the view: ten rows make 10 * 140 + 4 = 1404, while an empty
  // tree gets the height of the view.
  list_->SetView(view, std::max(rows * kRowStep + kRowTop, view.height));
  // One parent for all rows, added at the list's origin, so a row's position is also its position
  // in the scrolled content.
  const auto rows_root = engine::MakeRef<engine::Sprite>();
  list_->AddSprite(rows_root, {}, 0, 0);
  for (int i = 0; i < rows; ++i) _CreateRow(*rows_root, tree.apples[i], i);

  engine::Sprite* heading = sprites()
                                .AddSprite(content(), window_file(), kHeading,
                                           InFrame({frame().width / 2 + 13, kHeadingTop}))
                                .GetSprite();
  CreateSvLabelExSpr(heading,
                     StringFormat("Lv.%d %s %s", tree.level, tree.name,
                                  XeLocalizedString("APPLETREE_REWARD_LIST")),
                     {0, -20}, kHeadingText);
  // Comes after list_ is made, since _PauseOwnLists() has nothing to act on before that.
  RefreshOwnLists();
}

void AppleTreeRewardList::_CreateRow(engine::Sprite& content, const MsgApple& apple, int index) {
  engine::Sprite* row =
      SpriteAddSprite(&content, window_file(), kRow, {0, kRowStep * index + kRowTop}, {.z = 1});
  // Without the row's sprite there is nothing to hang the picture, icon and texts on, so the row
  // is left out; the others keep their places because these depend on the index.
  if (!row) return;
  engine::Sprite* picture = SpriteAddSprite(
      row, window_file(), apple.is_gold ? kGoldenApple : kApple, kAppleAt, {.z = 2});
  const MsgReward& reward = apple.reward;
  // Cards have their own position and scale; all other rewards share kIconAt and kIconScale.
  const bool card = reward.type_reward == "CARD";
  const RewardPicture icon = CreateRewardSpr(RewardLook::Of(reward), kIconSize);
  if (icon.sprite) {
    icon.sprite->SetScale(icon.scale * (card ? kCardScale : kIconScale));
    SpriteAddSprite(row, icon.sprite, card ? kCardAt : kIconAt, 2);
  }
  // The amount is written only above 1: a value of 5 gives the name followed by 5, a value of 1 or
  // 0 the name alone.
  const std::string name =
      reward.value > 1 ? StringFormat("%s %d", reward.name, reward.value) : reward.name;
  CreateSvLabelExSpr(row, name, kName, kNameText);
  // The text is a child of the apple's picture, not of the row, so it follows kAppleAt if that is
  // moved.
  CreateSvLabelExSpr(
      picture, apple.is_received ? XeLocalizedString("GET") + "!" : XeLocalizedString("NOT_GET"),
      kTaken, kTakenText.Colored(apple.is_received ? palette::kYellow : palette::kWhite));
}

void AppleTreeRewardList::_PauseOwnLists(bool paused) {
  // This can be called before the reply has come, when there is no list yet.
  if (list_) list_->SetTouchEnabled(!paused);
}

void AppleTreeRewardList::SendNet_RewardList() {
  // A refused list leaves the window unseen, for a tap outside or the back key to close.
  SvNetAPI::Create().item_appletreeinfo(Await(&AppleTreeRewardList::OnSuccess_RewardList));
}

void AppleTreeRewardList::OnSuccess_RewardList(const MsgItemAppletreeinfoResponse& reply) {
  // The rows are built first, so the window never opens empty and fills up later.
  CreateList(reply.tree);
  OpenWindow();
}
