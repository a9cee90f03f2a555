/*
 * Shows one hero mastery goal with its target hero, progress and rewards, and lets the player
 * claim them. The constructor only sets up the frame and asks the server for the goal; the reply
 * fills the window and then opens it. From there ProcLogic drives two states: Idle, which takes
 * the exit and the claim, and ShowingReward, which waits for the bonus window. A claim goes to the
 * server, its reply opens that bonus window, and the end of the bonus window closes this one.
 */
#include "menu/MasterBookSingleWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/BonusWindow.h"
#include "Network/SvNetAPI.h"
#include "Table/HeroBeadTable.h"
#include "menu/BookRules.h"
#include "messages/HeroMessages.h"

namespace {

constexpr Frame kWindowFrame{95, 0};
constexpr GaugeFrames kGauge{.row = 95, .back = 1, .fill = 2};
constexpr Frame kStamp{82, 6};
constexpr ButtonFrames kClaimButton{12, 0, 1};
constexpr Frame kDisabledClaim = window_frames::kDisabledButton;

// Measured from the frame's top-left corner.
constexpr Point kCard{150, 242};
constexpr float kCardScale = 0.5f;
constexpr Point kTitle{440, 140};
constexpr Point kGaugeAt{317, 182};
constexpr Point kHeroHeading{355, 255};
constexpr Point kNick{370, 221};
constexpr Point kName{370, 248};
constexpr Point kLevelHeading{355, 313};
constexpr Point kTargetLevel{370, 315};
// Between the end of the target level's text and the start of the current level's.
constexpr int kNowLevelGap = 10;
constexpr Point kDescription{60, 400};
constexpr Point kRewardHeading{60, 594};
constexpr int kRewardTop = 683;
constexpr int kRewardNameTop = 765;
constexpr int kButtonAbove = 80;
// Rewards stand at these screen x, and each further one 320 to the right.
constexpr int kFirstRewardX = 197;
constexpr int kRewardStep = 320;
constexpr int kRewardIconSize = 96;

constexpr Color kHeading = palette::kAmber;
// Right of the card, over the gauge.
constexpr TextStyle kTitleStyle{
    .size = 31, .color = kHeading, .align = Align::Center, .fit = {300, 44}};
constexpr TextStyle kHeadingStyle{.size = 25, .color = kHeading, .align = Align::Right};
constexpr TextStyle kNickStyle{.size = 25, .fit = {260, 26}};
constexpr TextStyle kNameStyle{.size = 31, .color = kHeading, .fit = {260, 36}};
constexpr TextStyle kTargetStyle{.size = 25, .fit = {120, 36}};
constexpr TextStyle kNowStyle{.size = 25, .fit = {140, 36}};
constexpr TextStyle kDescriptionStyle{.size = 25, .color = palette::kBody, .fit = {580, 160}};
constexpr TextStyle kRewardHeadingStyle{.size = 25, .color = kHeading, .fit = {580, 30}};
constexpr TextStyle kRewardName{.size = 25, .align = Align::Center, .fit = {300, 40}};
constexpr CaptionStyle kClaimCaption{.size = 31};
// The caption is moved up by 15 to leave room on the button for the line with the lord level
// needed.
constexpr CaptionStyle kLockedClaim{
    .size = 31, .color = palette::kGrey, .offset = {0, -15}, .fit = {200, 42}};
constexpr TextStyle kLordLevelNeed{
    .size = 21, .color = palette::kRed, .align = Align::Center, .fit = {200, 30}};

}  // namespace

MasterBookSingleWindow::MasterBookSingleWindow(engine::Node* parent, const HeroBeadInfo& bead,
                                               int z)
    : bead_(bead) {
  // Has to come before the request, whose reply adds the picture to the content set up here.
  Init(parent, kWindowFrame, z);
  SetExitTutorialId(TriggerOBJId::HERO_MASTERY_BANSEE_WIN_CLOSE_BTN);
  SendNet_SendInfo();
}

MasterBookSingleWindow::~MasterBookSingleWindow() = default;

int MasterBookSingleWindow::ProcLogic() {
  // While a transition runs, neither the exit nor the button is looked at. This is the only path
  // that returns non-zero, once the window has closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle:
      // The exit is tested first, so a touch that closes the window can't also send a claim.
      if (TouchExit()) break;
      if (Clicked(claim_)) SendNet_Reward();
      break;
    case State::ShowingReward:
      if (PollDialog(bonus_)) {
        // Set only when the bonus window has finished, not when the server's reply arrives.
        claimed_ = true;
        CloseWindow();
      }
      break;
  }
  return 0;
}

// --- The picture ---

void MasterBookSingleWindow::InitView(const MsgHeroMastersingleResponse& reply) {
  // Runs once, from the first reply, and adds every part of the window without clearing anything;
  // a second call would draw it all twice.
  CreateTitle(XeLocalizedString("HERO_MASTER", text_table::kWiki));
  _CreateHero(reply);
  _CreateLevels(reply);
  labels().AddSvLabelTTF(reply.desc, InFrame(kDescription), kDescriptionStyle);
  labels().AddSvLabelTTF(XeLocalizedString("REWARD"), InFrame(kRewardHeading), kRewardHeadingStyle);
  _CreateRewards(reply);
  _CreateClaimButton(reply);
}

void MasterBookSingleWindow::_CreateHero(const MsgHeroMastersingleResponse& reply) {
  sprites().AddSprite(content(), SvPathGetter::Get()->GetCardFileName_Mid(reply.card_id),
                      InFrame(kCard), {.z = 2, .scale = kCardScale, .centered = true});
  labels().AddSvLabelTTF(reply.title, InFrame(kTitle), kTitleStyle);
  gauge_ = std::make_unique<PercentBar>(content(), window_file(), kGauge, InFrame(kGaugeAt));
  // A goal that isn't open shows an empty gauge whatever the hero's level. Otherwise level 3 of 10
  // fills 30 percent, and level 12 of 10 is held at 100.
  gauge_->SetData(reply.is_open ? std::min(PercentOf(reply.current_level, reply.dest_level), 100)
                                : 0);
  labels().AddSvLabelTTF(XeLocalizedString("TARGET_HERO", text_table::kWiki), InFrame(kHeroHeading),
                         kHeadingStyle.Fitted({120, 50}));
  labels().AddSvLabelTTF(reply.hero_nick, InFrame(kNick), kNickStyle);
  labels().AddSvLabelTTF(reply.hero_name, InFrame(kName), kNameStyle);
}

void MasterBookSingleWindow::_CreateLevels(const MsgHeroMastersingleResponse& reply) {
  labels().AddSvLabelTTF(XeLocalizedString("TARGET_LV", text_table::kWiki), InFrame(kLevelHeading),
                         kHeadingStyle.Fitted({100, 40}));
  // The label returns its drawn width, which places the current level beside it. With a width of
  // 80 the second text starts at 370 + 10 + 80 = 460 from the frame's left edge.
  const int width = labels().AddSvLabelTTF(
      StringFormat(XeLocalizedString("TARGET_LV_NUM", text_table::kWiki), reply.dest_level),
      InFrame(kTargetLevel), kTargetStyle);
  // At level 0 the target stands alone, with no current level beside it.
  if (reply.current_level == 0) return;
  const bool reached = reply.current_level >= reply.dest_level;
  labels().AddSvLabelTTF(
      StringFormat(XeLocalizedString("NOW_LV_NUM", text_table::kWiki), reply.current_level),
      InFrame({kTargetLevel.x + kNowLevelGap + width, kLevelHeading.y}),
      kNowStyle.Colored(reached ? palette::kGreen : palette::kRed));
}

void MasterBookSingleWindow::_CreateRewards(const MsgHeroMastersingleResponse& reply) {
  for (int i = 0; i < std::ssize(reply.rewards); ++i) {
    const MsgReward& reward = reply.rewards[i];
    // The first reward stands at 197 and the second at 517. Nothing wraps to a new line, so
    // further ones keep moving right.
    const int x = kFirstRewardX + kRewardStep * i;
    const RewardPicture icon = CreateRewardSpr(RewardLook::Of(reward), kRewardIconSize);
    // A reward without a picture still gets its name and count.
    if (icon.sprite) {
      // The icon's own offset is added to both x and y, so the name below stays at the plain x.
      sprites().AddSprite(content(), icon.sprite,
                          BelowFrameTop({x + icon.offset, kRewardTop + icon.offset}), {.z = 2});
    }
    // The count is written even for a single reward, as "(x1)".
    labels().AddSvLabelTTF(StringFormat("%s(x%d)", reward.name, reward.value),
                           BelowFrameTop({x, kRewardNameTop}), kRewardName);
  }
}

// Starts from a button that can be pressed and turns it off for the first reason that holds:
// already rewarded, the lord's level too low, the hero's level too low. The order matters, since a
// goal already rewarded must show its stamp even if a level condition would fail as well.
void MasterBookSingleWindow::_CreateClaimButton(const MsgHeroMastersingleResponse& reply) {
  const Point at{kScreenCenterX, frame_bottom() - kButtonAbove};
  claim_ =
      MakeButton(content(), at, XeLocalizedString("RESULT_RECEIVE"), kClaimButton, kClaimCaption);
  if (reply.is_rewarded) {
    // The empty caption removes the text from the disabled button, where the stamp goes instead.
    claim_->SetUnVisibleSprite(kDisabledClaim, {}, "");
    claim_->SetVisible(false);
    sprites().AddSprite(content(), window_file(), kStamp, at, {.z = 10});
  } else if (Game().lord().level < reply.lord_level_limit) {
    // This case keeps the button's words, in grey, because the level needed is written below them.
    claim_->SetUnVisibleSprite(kDisabledClaim, kLockedClaim);
    claim_->SetVisible(false);
    labels().AddSvLabelTTF(
        StringFormat(XeLocalizedString("LORD_LV_NEED", text_table::kWiki), reply.lord_level_limit),
        at + Point(0, 6), kLordLevelNeed);
  } else if (reply.current_level < reply.dest_level) {
    // The levels shown above already tell how far the hero is from the target, so no extra line is
    // added.
    claim_->SetUnVisibleSprite(kDisabledClaim, {}, "");
    claim_->SetVisible(false);
  }
}

// --- The server ---

void MasterBookSingleWindow::SendNet_SendInfo() {
  // A failed transfer shows the standard popup and closes the window; a refusal ends it unseen.
  SvNetAPI::Create().hero_mastersingle(
      {.master_id = bead_.key},
      Await(&MasterBookSingleWindow::OnSuccess_SendInfo, {.failure = OnFailure::Close}));
}

void MasterBookSingleWindow::OnSuccess_SendInfo(const MsgHeroMastersingleResponse& reply) {
  // The picture is built before the window opens, so the opening transition already shows it
  // complete.
  InitView(reply);
  OpenWindow();
}

void MasterBookSingleWindow::SendNet_Reward() {
  // A refused claim ends the window with nothing claimed.
  SvNetAPI::Create().hero_masterreward(
      {.master_id = bead_.key},
      Await(&MasterBookSingleWindow::OnSuccess_Reward, {.refusal = OnRefusal::Close}));
}

void MasterBookSingleWindow::OnSuccess_Reward(const MsgHeroMasterrewardResponse& reply) {
  // The alert is taken over only if the reply carries one; otherwise the game's current alert
  // would be replaced by an unset record.
  if (reply.is_set.alert) Game().ChangeAlert(reply.alert);
  rewarded_ids_ = reply.rewarded_master_ids;
  proceeds_ = reply.proceeds;
  // Made before the state changes, because ShowingReward polls this window from the next call of
  // ProcLogic.
  bonus_ = std::make_unique<BonusWindow>(reply.rewards, XeLocalizedString("PRESENT_SEND"));
  state_ = State::ShowingReward;
}
