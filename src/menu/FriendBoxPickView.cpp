/*
 * Plays a box opening as a chain in which each step starts the next. The body drops, its landing
 * sends the request, and the reply lifts the lid and, after a delay, brings up the reward popup.
 * ProcLogic has nothing to poll until that popup exists, and closes the window when it ends. Of
 * the rewards in a reply, only the first is shown and reported.
 */
#include "menu/FriendBoxPickView.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Windows/BonusWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "messages/Constants.h"
#include "messages/FriendMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr char kBody[] = "Common/Pick/QPBox_01.png";
constexpr char kLid[] = "Common/Pick/QPBox_02.png";
constexpr char kBase[] = "Common/Pick/QPBox_03.png";

// Above the middle of the screen, y up.
constexpr float kBoxAbove = 100;
constexpr float kBaseBelow = 150;
constexpr float kLidInBody = 275;  // Its middle, up from the body's foot.
constexpr float kDropSeconds = 0.7f;
constexpr float kLidRise = 100;
constexpr float kLidSeconds = 0.5f;
// Counted from the lid's start. The popup comes at 0.3 s, while the lid moves until 0.5 s; the
// body and base fade from 0.4 s to 0.6 s.
constexpr float kRewardAfter = 0.3f;
constexpr float kFadeAfter = 0.1f;
constexpr float kFadeSeconds = 0.2f;
constexpr int kRewardTextBelow = 220;  // In the reward popup's own terms, y down.
constexpr float kDimSeconds = 0.2f;

// A refusal has to close the window: in Animating ProcLogic offers no way out, so the box would
// otherwise stand there for good.
constexpr AwaitOptions kPick{.refusal = OnRefusal::Close};

}  // namespace

FriendBoxPickView::FriendBoxPickView(engine::Node* parent, int z) {
  Init(parent, z);
  OpenWindow(engine::ScaleTo(0, 1), kDimSeconds, kOpaqueDim);
  SetBoxDown();
}

FriendBoxPickView::~FriendBoxPickView() = default;

const char* FriendBoxPickView::RewardWord(const MsgReward& reward) {
  const auto& api = g_api_constants;
  for (const std::string& kind :
       {api.REWARD_CARD, api.REWARD_EQUIP, api.REWARD_EQUIP_BOX, api.REWARD_HERO_BOX}) {
    if (reward.type_reward == kind) return "PRESENT_SEND";
  }
  // Also the answer for a kind not known here.
  return "ADDED";
}

void FriendBoxPickView::SetBoxDown() {
  const auto height = static_cast<float>(ScreenHeight());
  const float middle_x = kScreenCenterX;
  const float rest_y = height / 2 - kBoxAbove;
  // Starts one screen height away from its resting place, the distance MoveBy then takes off: on a
  // screen 960 high, y goes from 1340 to 380.
  body_ = AddPicture(*content(), kBody, {middle_x, rest_y + height}, 1);
  const engine::Size body = body_->GetContentSize();
  // A child of the body, so it drops along with it and is placed in the body's own coordinates.
  // The base belongs to the content and stays still.
  lid_ = AddPicture(*body_, kLid, {body.width / 2, kLidInBody}, 10);
  base_ = AddPicture(*content(), kBase, {middle_x, height / 2 - kBaseBelow}, 0);
  body_->Run(engine::Sequence(engine::EaseBounceOut(engine::MoveBy(kDropSeconds, {0, -height})),
                              engine::Call([this] { SendNet_pick(); })));
}

void FriendBoxPickView::SendNet_pick() {
  SvNetAPI::Create().friend_qppick({.pick_count = 1},
                                   Await(&FriendBoxPickView::OnSuccess_Pick, kPick));
}

void FriendBoxPickView::OnSuccess_Pick(const MsgFriendQppickResponse& reply) {
  // Comes before the check for an empty box, so that the reply's lord is passed on in either case.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // Kept in the member because EntryReward reads it after the delay, when this handler has long
  // returned.
  rewards_ = reply.rewards;
  // A box that held nothing has nothing to show.
  if (rewards_.empty()) return CloseWindow();
  AnalysisQPBox(rewards_.front());
  AnalysisReward(rewards_.front(), "OPEN_QPBOX");
  SetOpenBoxCap();
}

void FriendBoxPickView::SetOpenBoxCap() {
  lid_->Run(engine::MoveBy(kLidSeconds, {0, kLidRise}));
  content()->Run(
      engine::Sequence(engine::Delay(kRewardAfter), engine::Call([this] { EntryReward(); })));
}

void FriendBoxPickView::EntryReward() {
  const MsgReward& reward = rewards_.front();
  reward_ = std::make_unique<BonusWindow>(reward, BonusWindow::Added::Hide);
  reward_->InitOpen(XeLocalizedString(RewardWord(reward)), ScreenHeight() / 2 + kRewardTextBelow);
  for (engine::Sprite* sprite : {body_, base_}) {
    sprite->Run(engine::Sequence(engine::Delay(kFadeAfter), engine::FadeTo(kFadeSeconds, 0)));
  }
  // From here ProcLogic polls reward_, which was null until now.
  state_ = State::ShowingReward;
}

int FriendBoxPickView::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Animating: break;
    case State::ShowingReward:
      if (PollDialog(reward_)) CloseWindow();
      break;
  }
  return 0;
}
