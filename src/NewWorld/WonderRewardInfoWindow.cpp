/*
 * Draws the event's prize window and runs it by polling. The event's phase, read once at
 * construction, picks the course: while the wonders are cleaned, the view waits for the reply with
 * the player's score; otherwise it is built and opened at once. Title, countdown and score badge
 * are made once, while the tabs, the list and the labels of the current part are replaced at each
 * change of tab. The rows read their rewards through the event reference held here, so the event
 * must outlive the window.
 */
#include "NewWorld/WonderRewardInfoWindow.h"

#include "Common/Models/WonderEventModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Network/SvNetAPI.h"
#include "NewWorld/WonderRules.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "messages/Constants.h"

namespace {

// Of the common window file.
constexpr Frame kWindowFrame{17, 1};
constexpr Frame kSmallPanel{17, 3};
constexpr Frame kLargePanel{17, 2};
constexpr Frame kFailPanel{17, 7};
constexpr Frame kScoreBadge{17, 8};
// Of the reward art, the menu file and the window language file.
constexpr Frame kEmptySlot{0, 11};
constexpr ButtonFrames kInfoButton{32, 0, 1};
constexpr Frame kRankPicture{2, 0};
constexpr Frame kTimeDigits{23, 0};

constexpr int kSmallPanelHeight = 190;
constexpr int kLargePanelHeight = 300;
// The one row of the end tab: 20 above the success panel, that panel's 190 or 300, then 360 from
// the top of the fail panel down. 20 + 190 + 360 = 570 and 20 + 300 + 360 = 680, so a change of a
// panel height has to be carried over here.
constexpr int kSmallWonderSheet = 570;
constexpr int kLargeWonderSheet = 680;
constexpr int kRewardsInSmall = 3;
constexpr int kSlotPitch = 106;
constexpr int kRewardLinePitch = 30;

// Measured from the frame's top-left corner.
constexpr int kListTop = 274;
constexpr int kListAboveBottom = 72;
constexpr Point kScoreBadgeAt{400, 117};
constexpr Point kScoreText{540, 128};
constexpr int kTabY = 139;
constexpr Point kUntilText{40, 222};
constexpr int kUntilWidth = 250;
constexpr Point kTimerAt{300, 238};
constexpr int kEndTextY = 200;  // Its middle.
constexpr int kEndTextHeight = 90;
// Measured from a panel's top-left corner.
constexpr Point kPanelAt{28, 20};
constexpr Point kTierTitle{40, 15};
constexpr Point kTierNeed{570, 15};
constexpr Point kFirstSlot{68, 108};
constexpr int kRewardNameX = 360;
constexpr int kRewardValueX = 580;
constexpr int kFirstNameY = 80;          // Its middle: the amount stands in the same line,
constexpr int kFirstValueY = 67;         // from its top.
constexpr int kSecondLineDrop = 14;      // Before the rewards of the second line of slots.
constexpr Point kRankPictureAt{40, 34};  // Its middle, inside the panel.
constexpr Point kRankBand{85, 15};
constexpr Point kInfoAt{600, 52};
constexpr Point kFailTitle{40, 15};
constexpr Point kFailDesc{40, 115};
constexpr int kSheetGap = 20;  // Under the last panel, which stands 20 below its row.

constexpr TextStyle kUntil{.size = 25, .color = palette::kGold, .align = Align::Right};
constexpr TextStyle kScore{.size = 25,
                           .color = palette::kGreen,
                           .align = Align::Center,
                           .valign = VAlign::Center,
                           .fit = {260, 32}};
constexpr TextStyle kEndInfo{.size = 21,
                             .color = palette::kCream,
                             .align = Align::Center,
                             .valign = VAlign::Center,
                             .fit = {500, 90}};
// As tall as a line of its size, which stays whole.
constexpr TextStyle kTierTitleStyle{.size = 31, .fit = {360, 44}};
constexpr TextStyle kTierNeedStyle{.size = 25, .align = Align::Right};
constexpr TextStyle kRewardName{
    .size = 21, .color = palette::kGold, .valign = VAlign::Center, .fit = {150, 34}};
constexpr TextStyle kRewardValue{.size = 21, .align = Align::Right};
constexpr TextStyle kSuccessTitle{.size = 31, .color = {44, 175, 237}, .fit = {550, 40}};
constexpr TextStyle kFailTitleStyle{.size = 31, .color = {247, 0, 8}, .fit = {550, 44}};
constexpr TextStyle kFailDescStyle{
    .size = 25, .color = palette::kCream, .box = {550, 120}, .fit = {550, 110}};
constexpr TextStyle kNoReward{
    .size = 25, .color = palette::kBody, .align = Align::Center, .fit = {500, 0}};
// Each caption just inside its tab.
constexpr TabStyle kTabs{.first = {130, kTabY}, .pitch = 170, .caption_fit = {}};

// Three rewards still fit the small panel; a fourth takes the large one. PanelFrame and
// _CreateRewardSlots split at the same number, and all three must agree, or slots would fall
// outside the drawn panel.
int PanelHeight(std::size_t rewards) {
  return rewards <= kRewardsInSmall ? kSmallPanelHeight : kLargePanelHeight;
}

Frame PanelFrame(std::size_t rewards) {
  return rewards <= kRewardsInSmall ? kSmallPanel : kLargePanel;
}

}  // namespace

WonderRewardInfoWindow::WonderRewardInfoWindow(engine::Node* parent, const WonderEventModel& event,
                                               int z)
    : event_(event),
      cleaning_(event.IsPhase(g_api_constants.WONDER_PHASE_PHASE1)),
      reward_art_(AniFileResourceManager::Get()->GetAnifileData("Common/reward")) {
  Init(parent, kWindowFrame, z);
  part_labels_ = XeLabelArr(content());
  // Nothing is drawn on this path until OnSuccessScore runs, so until then the countdown and the
  // list are null and the other methods have to allow for that.
  if (cleaning_) {
    SendNetScore();
  } else {
    _CreateView();
    OpenWindow();
  }
}

WonderRewardInfoWindow::~WonderRewardInfoWindow() = default;

// There is no list before the view is built, nor in a part that shows the text for no rewards.
void WonderRewardInfoWindow::_PauseOwnLists(bool paused) {
  if (list_) list_->SetTouchEnabled(!paused);
}

void WonderRewardInfoWindow::SendNetScore() {
  SvNetAPI::Create().worldmap_wonderscore({.event_id = event_.event_id()},
                                          Await(&WonderRewardInfoWindow::OnSuccessScore));
}

void WonderRewardInfoWindow::OnSuccessScore(const MsgWorldmapWonderscoreResponse& reply) {
  // Stored before the view is built, because both the score badge and the green tier are taken
  // from it during building.
  own_score_ = reply.wonder_damage;
  _CreateView();
  OpenWindow();
}

// ---- Building ----

void WonderRewardInfoWindow::_CreateView() {
  CreateTitle(XeLocalizedString("REWARD"));
  until_ = content()->AddChild(engine::MakeRef<engine::Node>(), 10);
  // Right-aligned, so the text grows leftwards from x = 40 + 250 = 290 and ends 10 short of the
  // timer's x of 300. Label and timer both hang on until_, which lets one call hide them together.
  CreateSvLabelEx(until_.get(), XeLocalizedString(cleaning_ ? "CLEAN_UNTIL" : "KILL_INVADER_UNTIL"),
                  InFrame({kUntilText.x + kUntilWidth, kUntilText.y}), kUntil);
  countdown_ =
      std::make_unique<Timer>(until_.get(), DigitRow{GetAniFile(AniFile::MenuCommon), kTimeDigits},
                              event_.expires_in(), InFrame(kTimerAt));
  countdown_->Start();
  // Empty outside the cleaning phase, as no score is asked for then. A score of 0 is still a value
  // and gets its badge.
  if (own_score_) {
    LayerAddSprite(content(), window_file(), kScoreBadge, InFrame(kScoreBadgeAt), {.z = 2});
    _CreateText(
        StringFormat(XeLocalizedString("MY_CLEAN_CON"), SZ_NumberChangeCommain64(*own_score_)),
        kScoreText, kScore);
  }
  _CreateRewardPart();
}

// Replaces everything that belongs to one tab. The old list and labels go first, since a part
// without rewards makes no new list and would otherwise leave the former one standing.
void WonderRewardInfoWindow::_CreateRewardPart() {
  list_.reset();
  part_labels_.Clear();
  _CreateTabs();
  if (!cleaning_) {
    _CreateInvaderPlans();
  } else if (tab_ == Tab::Clean) {
    _CreateAttackRewards();
  } else {
    _CreateWonderRewards();
  }
  // The invader hunt keeps its countdown throughout; while cleaning, the end tab hides it, and its
  // own text, centred at y = 200, takes that room.
  if (until_) until_->SetVisible(!cleaning_ || tab_ == Tab::Clean);
  RefreshOwnLists();
}

void WonderRewardInfoWindow::_CreateTabs() {
  // The captions stand in the order of the Tab values, because _PollButtons casts the tapped index
  // straight to Tab.
  const std::vector<const char*> captions =
      cleaning_ ? std::vector{"CLEAN_REWARD", "END_REWARD"} : std::vector{"RANKING_REWARD"};
  // The ranking's one tab is always the current one.
  tabs_.Reset(content(), frame_top(), cleaning_ ? static_cast<int>(tab_) : 0, kTabs);
  for (const char* caption : captions) tabs_.Add(XeLocalizedString(caption));
}

void WonderRewardInfoWindow::_CreateNoReward() {
  // Kept in part_labels_, so the next change of tab clears it with the other labels.
  part_labels_.AddSvLabelTTF(XeLocalizedString("NO_REWARD_TEXT"),
                             BelowFrameTop({kScreenCenterX, 400}), kNoReward);
}

// Each tier of cleaning score in its panel, the one the player has reached in green.
void WonderRewardInfoWindow::_CreateAttackRewards() {
  const std::vector<MsgWonderReward>& tiers = event_.attack_rewards();
  if (tiers.empty()) return _CreateNoReward();
  // Worked out once and copied into the row callback. With needs of 100, 500 and 1000, a score of
  // 700 gives index 1, whose panel is titled with the number 2.
  const std::optional<int> reached =
      own_score_ ? ReachedWonderTier(tiers, *own_score_) : std::nullopt;
  std::vector<int> heights;
  for (const MsgWonderReward& tier : tiers) heights.push_back(PanelHeight(tier.rewards.size()));
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListAboveBottom),
                                       kSmallPanelHeight, ScrollListOptions{.padding = kSheetGap});
  // The callback looks the tier up again by its index instead of holding on to the local
  // reference, which ends with this method.
  list_->SetRows(std::move(heights), [this, reached](const ScrollList::Row& row) {
    const MsgWonderReward& tier = event_.attack_rewards()[row.index];
    engine::Sprite* panel = row.AddFrame(window_file(), PanelFrame(tier.rewards.size()), kPanelAt);
    // An empty optional equals no index, so no title turns green below the first tier.
    const bool held = reached == row.index;
    SpriteAddSvLabeTTF(panel, StringFormat(XeLocalizedString("CLEAN_CON_RANK"), row.index + 1),
                       kTierTitle,
                       held ? kTierTitleStyle.Colored(palette::kGreen) : kTierTitleStyle);
    SpriteAddText(panel, StringFormat("(%s)", SZ_NumberChangeCommain64(tier.need_point)), kTierNeed,
                  kTierNeedStyle);
    _CreateRewardSlots(panel, tier.rewards);
  });
}

// What the event pays if the wonders are cleaned, and what befalls the lords if they are not.
void WonderRewardInfoWindow::_CreateWonderRewards() {
  part_labels_.AddSvLabelTTF(XeLocalizedString("WONDER_REWARD_INFO"),
                             InFrame({frame().width / 2, kEndTextY - kEndTextHeight / 2}),
                             kEndInfo);
  const std::vector<MsgReward>& rewards = event_.wonder_rewards();
  // Decides the height of the sheet and the place of the fail panel, and must match PanelFrame's
  // choice for the same rewards. An empty list still gets the small panel, with three empty slots.
  const bool large = rewards.size() > kRewardsInSmall;
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListAboveBottom),
                                       large ? kLargeWonderSheet : kSmallWonderSheet);
  list_->SetRows(1, [this, large](const ScrollList::Row& row) {
    const std::vector<MsgReward>& rewards = event_.wonder_rewards();
    engine::Sprite* success = row.AddFrame(window_file(), PanelFrame(rewards.size()), kPanelAt);
    SpriteAddSvLabeTTF(success, XeLocalizedString("WONDER_SUCCESS_REWARD"), kTierTitle,
                       kSuccessTitle);
    _CreateRewardSlots(success, rewards);
    // The only button in any of the lists, which is why _PollButtons can take a hit on this tab as
    // a call for the tooltip without asking which button it was.
    row.AddButton(menu_file(), kInfoButton, kInfoAt);
    // The fail panel starts where the success panel's height ends: at y = 20 + 190 = 210, or 20 +
    // 300 = 320.
    const int fail_top = (large ? kLargePanelHeight : kSmallPanelHeight);
    engine::Sprite* fail =
        row.AddFrame(window_file(), kFailPanel, {kPanelAt.x, kPanelAt.y + fail_top});
    SpriteAddSvLabeTTF(fail, XeLocalizedString("WONDER_FAIL"), kFailTitle, kFailTitleStyle);
    SpriteAddSvLabeTTF(fail, XeLocalizedString("WONDER_FAIL_DESC"), kFailDesc, kFailDescStyle);
  });
}

void WonderRewardInfoWindow::_CreateInvaderPlans() {
  const std::vector<MsgRewardPlan>& plans = event_.invader_reward_plans();
  if (plans.empty()) return _CreateNoReward();
  std::vector<int> heights;
  for (const MsgRewardPlan& plan : plans) heights.push_back(PanelHeight(plan.rewards.size()));
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListAboveBottom),
                                       kSmallPanelHeight, ScrollListOptions{.padding = kSheetGap});
  list_->SetRows(std::move(heights), [this](const ScrollList::Row& row) {
    const MsgRewardPlan& plan = event_.invader_reward_plans()[row.index];
    engine::Sprite* panel = row.AddFrame(window_file(), PanelFrame(plan.rewards.size()), kPanelAt);
    SpriteAddSprite(panel, GetAniFile(AniFile::WindowLanguage), kRankPicture, kRankPictureAt);
    SpriteAddSvLabeTTF(panel, RankBandText(plan), kRankBand, kTierTitleStyle);
    _CreateRewardSlots(panel, plan.rewards);
  });
}

// Three slots, or six for more than three rewards; each reward's name and count beside them.
void WonderRewardInfoWindow::_CreateRewardSlots(engine::Node* panel,
                                                const std::vector<MsgReward>& rewards) {
  // Six slots are the most a panel holds; rewards beyond the sixth are not drawn.
  const int slots = rewards.size() <= kRewardsInSmall ? kRewardsInSmall : 2 * kRewardsInSmall;
  for (int slot = 0; slot < slots; ++slot) {
    // Three slots to a line: slot 4 is the second of the second line, at x = 1 * 106 + 68 = 174
    // and y = 1 * 106 + 108 = 214.
    const Point at{(slot % 3) * kSlotPitch + kFirstSlot.x, (slot / 3) * kSlotPitch + kFirstSlot.y};
    if (slot >= std::ssize(rewards)) {
      SpriteAddSprite(panel, reward_art_.get(), kEmptySlot, at);
      continue;
    }
    const MsgReward& reward = rewards[slot];
    CreateRewardIcon_Spr(panel, reward.type_reward, reward.id, at);
    // The text lines are 30 apart, so three of them take 90 against the slots' 106; the extra 14
    // brings the second group level with its slots. Slot 4 gives 120 + 14 = 134, and its name's
    // middle lies at 80 + 134 = 214, the slot's own y.
    const int line = kRewardLinePitch * slot + (slot >= kRewardsInSmall ? kSecondLineDrop : 0);
    SpriteAddSvLabeTTF(panel, reward.name, {kRewardNameX, kFirstNameY + line}, kRewardName);
    SpriteAddText(panel, StringFormat("+ %d", reward.value), {kRewardValueX, kFirstValueY + line},
                  kRewardValue);
  }
}

// ---- Input ----

int WonderRewardInfoWindow::ProcLogic() {
  // Runs ahead of the transition check, so the countdown goes on while the window opens or closes.
  if (countdown_ && countdown_->Proc()) countdown_->Stop();
  // During a transition no input is polled, and the result turns non-zero once the window has
  // closed.
  if (ProcTransition()) return IsClosed();
  // One state is polled at a time: while the tooltip is up, the tabs, the list and the exit button
  // get no taps.
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    case State::Tooltip:
      if (PollDialog(tooltip_)) state_ = State::Idle;
      break;
  }
  return 0;
}

void WonderRewardInfoWindow::_PollButtons() {
  if (TouchExit()) return;
  // A tap on the current tab ends there.
  if (const auto tab = tabs_.PollAny()) {
    // The hunt's single tab has nothing to switch to, so tab_ stays at Clean there and the tooltip
    // below cannot open.
    if (!cleaning_ || *tab == static_cast<int>(tab_)) return;
    tab_ = static_cast<Tab>(*tab);
    // Returns at once, since the list has just been replaced and should not be polled for the same
    // tap.
    return _CreateRewardPart();
  }
  if (!list_) return;
  // Poll stands first so that the list is polled on every tab; with the operands swapped, the
  // lists of the other parts would never be.
  if (list_->Poll() && tab_ == Tab::End) {
    tooltip_ = std::make_unique<ToolTip>(ToolTip::Kind::Small, parent(), z_order() + 1);
    tooltip_->SetDescCenter(XeLocalizedString("WONDER_SUCCESS_HELP"));
    state_ = State::Tooltip;
  }
}
