// The friend window's referral tab: a column for each step of the rewards that lords earn by being
// named as the one who brought others, the entry of the player's own recommender, and the
// invitation of friends from the social network.
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/SvWaitWindowGlobal.h"
#include "Network/SvNetAPI.h"
#include "animation/SpriteFunctions.h"
#include "menu/FbFriendBookView.h"
#include "menu/FriendRules.h"
#include "menu/FriendView.h"
#include "menu/RecommendView.h"
#include "messages/AuthMessages.h"
#include "platform-bridge/FacebookManager.h"

namespace {

// Measured from the frame's top-left corner.
constexpr Point kPanel{20, 196};
constexpr Point kPanelText{350, 214};
constexpr int kFirstColumn = 34;
// The column of index 2 starts at 34 + 128 * 2 = 290 from the frame's left edge.
constexpr int kColumnPitch = 128;
constexpr int kColumnTop = 262;
// This and the next distance count upward from the frame's bottom edge, so the two buttons follow
// the frame's height while the columns hang from its top.
constexpr int kRecommenderAbove = 230;
constexpr int kInviteAbove = 100;

// Measured from a column's top-left corner.
constexpr int kColumnMiddle = 60;
constexpr Point kThreshold{kColumnMiddle, 14};
constexpr Point kIcon{kColumnMiddle, 110};
constexpr Point kCount{110, 150};
constexpr Point kName{kColumnMiddle, 196};
constexpr Point kGauge{10, 250};
// A step's button and its mark share the foot of its column: a step shows one or neither.
constexpr Point kRedeemed{kColumnMiddle, 292};
constexpr Point kRedeemButton{kColumnMiddle, 298};

constexpr Frame kPanelFrame{101, 0};
constexpr Frame kColumnFrame{101, 10};
constexpr Frame kGaugeTrack{101, 5};
// Drawn at the same point as the track and narrowed by its x scale, so the two pictures have to
// match.
constexpr Frame kGaugeFill{101, 6};
constexpr Frame kRedeemDisabled{101, 9};
constexpr ButtonFrames kInviteFrames{101, 1, 2};
constexpr ButtonFrames kRedeemFrames{101, 3, 4};
constexpr ButtonFrames kRecommenderFrames{12, 0, 1};

constexpr TextStyle kPanelTextStyle{
    .size = 25, .color = palette::kOrange, .align = Align::Center, .fit = {540, 40}};
constexpr TextStyle kThresholdStyle{.size = 31, .align = Align::Center};
constexpr TextStyle kNameStyle{.size = 23, .align = Align::Center, .fit = {112, 28}};
constexpr TextStyle kCountStyle{.size = 25, .align = Align::Right, .fit = {80, 40}};
constexpr TextStyle kRedeemedStyle{
    .size = 31, .color = palette::kRed, .align = Align::Center, .fit = {120, 50}};
constexpr float kIconScale = 1.1f;

}  // namespace

// Draws from refer_rewards_, referral_count_ and last_reward_, so these have to be filled in
// first; OnSuccess_RewardInfo stores the reply before it calls _Open.
void FriendView::CreateFBRefer() {
  if (list_) list_->Clear();
  const MsgLord& lord = Game().lord();
  engine::Sprite* panel =
      sprites()
          .AddSprite(content(), window_file(), kPanelFrame, InFrame(kPanel), {.z = 2})
          .GetSprite();
  // Without the panel's sprite the text, both buttons and the columns are left out as well.
  if (!panel) return;
  _CreateText(StringFormat(XeLocalizedString("RECOMMEND_WINDOW_TEXT1"), lord.recommend_get_count),
              kPanelText, kPanelTextStyle);
  if (Game().setting().event_switch.enable_facebook) {
    main_button_ = MakeButton(content(), {kScreenCenterX, frame_bottom() - kInviteAbove},
                              XeLocalizedString("FRIEND_FB_INVITE", text_table::kFriend),
                              kInviteFrames, {.size = 25});
  }
  second_button_ =
      MakeButton(content(), {kScreenCenterX, frame_bottom() - kRecommenderAbove},
                 XeLocalizedString("RECOMMEND_INPUT"), kRecommenderFrames, {.size = 25});

  // ReferralSteps works on bare levels, so they are copied out in the order of the rewards. Each
  // steps[i] is then drawn with refer_rewards_[i], which _CreateReferralStep reads without
  // checking the index.
  std::vector<int> thresholds;
  for (const MsgReward& reward : refer_rewards_) thresholds.push_back(reward.level);
  const auto steps = ReferralSteps(thresholds, referral_count_, last_reward_);
  for (int i = 0; i < std::ssize(steps); ++i) _CreateReferralStep(i, steps[i]);
}

void FriendView::_CreateReferralStep(int index, const ReferralStep& step) {
  const MsgReward& reward = refer_rewards_[index];
  const int left = kFirstColumn + kColumnPitch * index;
  engine::Sprite* column =
      sprites()
          .AddSprite(content(), window_file(), kColumnFrame, InFrame({left, kColumnTop}), {.z = 3})
          .GetSprite();
  if (!column) return;
  SpriteAddText(column, std::to_string(reward.level), kThreshold, kThresholdStyle);
  CreateRewardIcon_Spr(column, reward.type_reward, reward.id, kIcon, kIconScale);
  // A single reward shows no count; a value of 3 shows "x3".
  if (reward.value > 1) {
    SpriteAddSvLabeTTF(column, "x" + std::to_string(reward.value), kCount, kCountStyle);
  }
  SpriteAddSvLabeTTF(column, reward.name, kName, kNameStyle);
  SpriteAddSprite(column, window_file(), kGaugeTrack, kGauge);
  // The track is already in place, so a missing fill picture leaves only an empty gauge.
  if (engine::Sprite* fill = SpriteAddSprite(column, window_file(), kGaugeFill, kGauge)) {
    fill->SetScaleX(step.fill);
  }
  if (step.mark == ReferralStep::Mark::Redeemed) {
    SpriteAddSvLabeTTF(column, XeLocalizedString("RECOMMEND_REDEEM_SUCCESS"), kRedeemed,
                       kRedeemedStyle);
  }
  // Only the next goal and steps that can be redeemed get a button. For a next goal that can't be
  // redeemed yet, the button is made and then switched to its disabled picture below.
  if (step.mark != ReferralStep::Mark::NextGoal && !step.can_redeem) return;
  // Stored under the step's index, which ProcRefer gets back from Clicked and passes on to
  // SendNet_Recieve. The button is a child of the content, not of the column, so the column's own
  // corner is added to its position.
  CommonBtnText& redeem = refer_buttons_.AddBtn(
      std::make_unique<CommonBtnText>(content(), window_file(), kRedeemFrames,
                                      InFrame(Point(left, kColumnTop) + kRedeemButton),
                                      ButtonOptions{.z = 4}),
      index);
  redeem.SetText(XeLocalizedString("RECOMMEND_REDEEM"), {.size = 25});
  redeem.SetUnVisibleSprite(kRedeemDisabled, {.size = 25, .color = palette::kBlack});
  redeem.SetVisible(step.can_redeem);
}

// Handles at most one click per call, with the recommender's button first, then the invitation,
// then the steps.
void FriendView::ProcRefer() {
  if (Clicked(second_button_)) {
    recommend_ = std::make_unique<RecommendView>(parent(), z_order() + 1);
    state_ = State::NamingRecommender;
  } else if (Clicked(main_button_)) {
    SvWaitWindowGlobal::Get()->On(false);
    // Without a social network manager no request starts, and the poll below goes straight on to
    // the invitation.
    if (auto* social = FacebookManager::Get()) social->TryFriendList(true);
    state_ = State::AwaitingInvitable;
    // Polled at once, so that the invitation opens in this same pass if no request is running.
    _PollInvitable();
  } else if (const auto step = refer_buttons_.Clicked()) {
    SendNet_Recieve(*step);
  }
}

void FriendView::_PollInvitable() {
  const FacebookManager* social = FacebookManager::Get();
  if (social && social->is_request_running()) return;
  // The invitation hides the wait screen once its pictures are in.
  invite_ = std::make_unique<FbFriendBookView>(parent(), z_order() + 1);
  state_ = State::Inviting;
}

void FriendView::SendNet_RewardInfo() {
  // Taken as the request goes out, so the columns are judged by the count of this moment even if
  // the lord's count changes before the reply.
  referral_count_ = Game().lord().recommend_get_count;
  SvNetAPI::Create().auth_recommendrewardinfo(Await(&FriendView::OnSuccess_RewardInfo));
}

void FriendView::OnSuccess_RewardInfo(const MsgAuthRecommendrewardinfoResponse& reply) {
  // The tab changes only when the reply has come; until then tab_ keeps its earlier value.
  tab_ = Tab::Referral;
  refer_rewards_ = reply.rewards;
  last_reward_ = reply.last_reward;
  _Open();
}

void FriendView::SendNet_Recieve(int step) {
  // The index comes from a button, so it is checked against the reward list before it is used.
  if (step >= std::ssize(refer_rewards_)) return;
  // Switched off before the request leaves rather than when the reply comes, so the step isn't
  // offered again in between.
  refer_buttons_.SetVisible(step, false);
  // The field named reward_index carries the step's level, not its position: column 1 with a level
  // of 10 sends 10.
  SvNetAPI::Create().auth_recommendrewardreceive({.reward_index = refer_rewards_[step].level},
                                                 Await(&FriendView::OnSuccess_Recieve));
}

void FriendView::OnSuccess_Recieve(const MsgAuthRecommendrewardreceiveResponse& reply) {
  Game().ChangeAlert(reply.alert);
  // Has to be stored before _Open, since the columns take their marks from it. The rewards and
  // referral_count_ stay as the earlier request left them.
  last_reward_ = reply.last_reward;
  _Open();
  _ShowResult(XeLocalizedString("REWARD_CHECK"));
}
