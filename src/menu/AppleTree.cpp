/*
 * Runs the apple tree: shaking it for a reward, renewing its apples, and counting down to the next
 * free renewal. The constructor builds the fixed parts and asks for the tree; the window opens
 * when that reply has filled in the rest. From then on ProcLogic polls what state_ names, a
 * confirmed question sends a request, and its success handler takes over the new tree, redraws and
 * sets the next state. apples_ and apple_pictures_ share their indexes, which is how a received
 * apple's picture is found again.
 */
#include "menu/AppleTree.h"

#include <cstdlib>
#include <ctime>

#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TimeBar.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "engine/actions/Actions.h"
#include "menu/AppleTreeHelp.h"
#include "menu/AppleTreeRewardList.h"
#include "messages/ItemMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kWindowFrame{13, 10};
constexpr Frame kTreeFrame{102, 0};
constexpr Frame kApple{102, 1};
constexpr Frame kGoldenApple{102, 2};
constexpr ButtonFrames kShakeButton{102, 3, 4};
constexpr ButtonFrames kPaidRenewalButton{12, 27, 28};
constexpr ButtonFrames kCityButton{12, 0, 1};  // Of the city file: free renewals, the prize list.
constexpr ButtonFrames kHelpButton{32, 0, 1};  // Of the menu file.
constexpr Frame kRuneIcon{76, 8};
constexpr GaugeFrames kCountdown{.row = 5, .back = 6, .fill = 7};  // Of the menu file.

// The places of the apples on the tree, from its top-left corner.
constexpr std::array<Point, kApplePlaces> kApplePos{{{75, 150},
                                                     {190, 70},
                                                     {250, 110},
                                                     {280, 190},
                                                     {350, 200},
                                                     {55, 210},
                                                     {150, 190},
                                                     {190, 250},
                                                     {270, 280},
                                                     {410, 250}}};
constexpr float kAppleScale = 0.65f;

// Measured from the frame's top-left corner; x is the screen's.
constexpr int kTreeX = 130;
constexpr int kTreeTop = 235;
constexpr int kFreeChanceTop = 133;
constexpr int kFreeChanceX = 570;
constexpr int kTreeLabelTop = 200;
constexpr int kRemainingTop = 130;
constexpr int kRemainingX = 150;
constexpr int kCountdownX = 480;
constexpr int kCountdownTop = 157;
constexpr int kCountdownTextTop = 170;
constexpr int kShakeAbove = 200;
constexpr int kListButtonAbove = 82;
constexpr int kRenewalAbove = 80;
constexpr Point kHelpAt{58, 58};

// Measured from a button's origin, y down. The shake's caption ends where its price begins.
constexpr Point kShakeCaption{110, 0};
constexpr Point kShakeFree{220, 0};
constexpr Point kShakeRune{150, 0};
constexpr Point kShakePrice{240, 0};
constexpr Point kNoApplesCaption{0, -20};
constexpr Point kPaidRune{10, 0};
constexpr Point kPaidCaption{-95, 0};
constexpr Point kPaidPrice{90, -20};
// The city's plate, which its building tabs share, is 80 high: its two lines stand 12 and 10
// lower than the game has them, inside it.
constexpr Point kFreeCaption{0, -16};
constexpr Point kFreeCount{0, 18};
constexpr Point kGoldenCaption{-40, -2};
constexpr Point kGoldenFree{50, -2};
// The rune hangs from its top-left corner: where its middle stands, less half its size.
constexpr Point kRuneCorner{-24, -24};

constexpr int kShakeDistance = 20;
constexpr float kShakeStep = 0.1f;
constexpr int kShakes = 4;
constexpr float kFallDelay = 0.8f;
constexpr float kFallSeconds = 0.5f;

constexpr TextStyle kFreeChance{.size = 25, .align = Align::Center, .fit = {200, 36}};
constexpr TextStyle kTreeName{
    .size = 31, .color = palette::kYellow, .align = Align::Center, .fit = {500, 40}};
constexpr TextStyle kRemaining{
    .size = 25, .color = palette::kGreen, .align = Align::Center, .fit = {200, 36}};
constexpr CaptionStyle kListCaption{.size = 32};
// On a button's face, centred on a point.
constexpr TextStyle kCaption{.size = 31, .align = Align::Center, .valign = VAlign::Center};

std::string PriceText(int price) { return StringFormat("%d", price); }

// The question before a shake names its price, unless the shake is free.
std::string ShakeQuestion(int price) {
  return price > 0 ? StringFormat(XeLocalizedString("SHAKE_QUES_PRICE"), price)
                   : XeLocalizedString("SHAKE_QUES");
}

}  // namespace

AppleTree::AppleTree(engine::Node* parent, int z) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("APPLETREE"));
  // Kept as a pointer because the apples are hung on this sprite and the shake moves it, carrying
  // them along.
  tree_picture_ = &sprites().AddSprite(content(), window_file(), kTreeFrame,
                                       BelowFrameTop({kTreeX, kTreeTop}), {.z = 2});
  // The x is the screen's but the text is placed within the frame, so the frame's left edge comes
  // off first.
  _CreateText(XeLocalizedString("FREE_RENEW_CHANCE"), {kFreeChanceX - frame_left(), kFreeChanceTop},
              kFreeChance);
  reward_list_button_ = std::make_unique<CommonBtnText>(
      content(), GetAniFile(AniFile::CityCommon), kCityButton,
      Point(frame_left() + frame().width / 2 + 150, frame_bottom() - kListButtonAbove));
  reward_list_button_->SetText(XeLocalizedString("APPLETREE_REWARD_LIST"), kListCaption);
  help_button_ =
      std::make_unique<CommonBtnText>(content(), menu_file(), kHelpButton, InFrame(kHelpAt));
  // OpenWindow is not called here but in OnSuccess_TreeInfo, as the labels, buttons and apples
  // need the reply's data.
  SendNet_TreeInfo();
}

AppleTree::~AppleTree() = default;

int AppleTree::ProcLogic() {
  // Stands ahead of the transition check and the states, so renewals come back under an open
  // dialog too. With 1 of 3 left, the count becomes 2 and a whole new turn starts; with 2 of 3 it
  // becomes 3 and the bar reads full.
  if (free_countdown_ && free_countdown_->Proc() && free_left_ < free_most_) {
    // A free renewal has come back. The buttons are made anew, so a press on them is dropped.
    ++free_left_;
    InitView();
    RefreshTimeBar(false);
  }
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::ConfirmingShake:
      if (const auto dialog = PollDialog(dialog_)) {
        state_ = State::Idle;
        if (dialog->confirmed()) SendNet_Shake();
      }
      break;
    case State::ConfirmingRenewal:
      if (const auto dialog = PollDialog(dialog_)) {
        state_ = State::Idle;
        if (dialog->confirmed()) SendNet_Refresh();
      }
      break;
    case State::ShowingNoApples:
      if (PollDialog(dialog_)) state_ = State::Idle;
      break;
    case State::Falling: _PollFalling(); break;
    case State::ShowingReward:
      if (PollDialog(bonus_)) state_ = State::Idle;
      break;
    case State::ShowingHelp:
      if (PollDialog(help_)) state_ = State::Idle;
      break;
    case State::ShowingRewardList:
      if (PollDialog(reward_list_)) state_ = State::Idle;
      break;
  }
  return 0;
}

// --- The picture ---

bool AppleTree::_PaidRenewalShown() const {
  // Decides which renewal button is shown and which kind the analytics report. It reads the
  // current counts, so the reply handlers ask it before they change them.
  return ShowsPaidRenewal(golden_received_, _Remaining(), free_left_);
}

// Used when the tree itself is replaced and when a free renewal returns; a shake calls Refresh
// alone, as the heading with name and level is not rebuilt for it.
void AppleTree::InitView() {
  tree_label_ = CreateSvLabelEx(content(), StringFormat("~Lv.%d %s~", tree_.level, tree_.name),
                                InFrame({frame().width / 2, kTreeLabelTop}), kTreeName);
  Refresh();
}

void AppleTree::Refresh() {
  remaining_label_ = CreateSvLabelEx(
      content(), StringFormat(XeLocalizedString("APPLETREE_REMAIN_APPLE"), _Remaining()),
      InFrame({kRemainingX - frame_left(), kRemainingTop}), kRemaining);
  _CreateShakeButton();
  _CreateRenewalButtons();
  // Comes last because both renewal buttons have just been made anew and the choice between them
  // must be applied again.
  _ApplyRenewalVisibility();
}

void AppleTree::_CreateShakeButton() {
  const Point at{frame_left() + frame().width / 2 + 10, frame_bottom() - kShakeAbove};
  shake_ = std::make_unique<CommonBtnText>(content(), window_file(), kShakeButton, at,
                                           ButtonOptions{.z = 8});
  // The button stays even with no apples left: its caption changes, and _PollIdle answers a press
  // with a notice instead of the question.
  if (_Remaining() < 1) {
    CreateSvLabelExSpr(shake_->GetSprite(), XeLocalizedString("APPLETREE_NO_COUNT"),
                       kNoApplesCaption, kCaption.Fitted({530, 50}));
    return;
  }
  engine::Sprite* face = shake_->GetSprite();
  CreateSvLabelExSpr(face, StringFormat(XeLocalizedString("APPLETREE_SHAKE"), _Remaining()),
                     kShakeCaption, kCaption.Aligned(Align::Right).Fitted({350, 50}));
  const int price = tree_.shake_cost.need_count;
  // The price follows a price of 0 or less as FREE, with no rune icon drawn.
  if (price <= 0) {
    CreateSvLabelExSpr(face, XeLocalizedString("FREE"), kShakeFree, kCaption.Fitted({100, 50}));
    return;
  }
  SpriteAddSprite(face, window_file(), kRuneIcon, kShakeRune + kRuneCorner, {.z = 2});
  CreateSvLabelExSpr(face, PriceText(price), kShakePrice, kCaption.Fitted({70, 50}));
}

void AppleTree::_CreateRenewalButtons() {
  // Both renewal buttons are built at this one spot, and _ApplyRenewalVisibility shows one of
  // them.
  const Point at{frame_left() + frame().width / 2 - 130, frame_bottom() - kRenewalAbove};
  paid_renewal_ = std::make_unique<CommonBtnText>(content(), window_file(), kPaidRenewalButton, at);
  SpriteAddSprite(paid_renewal_->GetSprite(), window_file(), kRuneIcon, kPaidRune + kRuneCorner,
                  {.z = 2});
  CreateSvLabelExSpr(paid_renewal_->GetSprite(), XeLocalizedString("REFRESH"), kPaidCaption,
                     kCaption.Fitted({85, 50}));
  CreateSvLabelExSpr(paid_renewal_->GetSprite(), PriceText(tree_.change_cost.need_count),
                     kPaidPrice, kCaption.Fitted({70, 40}));

  free_renewal_ =
      std::make_unique<CommonBtnText>(content(), GetAniFile(AniFile::CityCommon), kCityButton, at);
  if (golden_received_ > 0) {
    // A golden apple makes the next renewal free.
    CreateSvLabelExSpr(free_renewal_->GetSprite(), XeLocalizedString("REFRESH"), kGoldenCaption,
                       kCaption.Fitted({100, 50}));
    CreateSvLabelExSpr(free_renewal_->GetSprite(), XeLocalizedString("FREE"), kGoldenFree,
                       {.size = 31,
                        .color = palette::kRed,
                        .align = Align::Center,
                        .valign = VAlign::Center,
                        .fit = {80, 50}});
    // The count of free renewals is left out here, since the word FREE has taken its place.
    return;
  }
  CreateSvLabelExSpr(free_renewal_->GetSprite(), XeLocalizedString("REFRESH"), kFreeCaption,
                     kCaption.Fitted({160, 35}));
  const int fever = tree_.remain_fever_free_change_count;
  // The word ends in the space that the chaos cube's and the arena's counts follow; here one space
  // stands before the count either way.
  std::string word = XeLocalizedString("FREE_PICK", text_table::kChaos);
  while (!word.empty() && word.back() == ' ') word.pop_back();
  // free_left_ includes the fever renewals, so they are taken out and listed apart: 5 left, 2 of
  // them from the fever, with a maximum of 3 reads (3/3), followed by the fever's word and +2.
  std::string count = StringFormat("%s (%d/%d)", word.c_str(), free_left_ - fever, free_most_);
  if (fever > 0) count += StringFormat(" (%s+%d)", XeLocalizedString("FEVER2"), fever);
  CreateSvLabelExSpr(
      free_renewal_->GetSprite(), count, kFreeCount,
      {.size = 21, .align = Align::Center, .valign = VAlign::Center, .fit = {175, 25}});
}

// _PollIdle and SendNet_Refresh later ask these buttons' IsEnabled() to tell which renewal is on
// offer, so the choice made here also steers the request.
void AppleTree::_ApplyRenewalVisibility() {
  const bool paid = _PaidRenewalShown();
  if (paid_renewal_) paid_renewal_->SetVisible(paid);
  if (free_renewal_) free_renewal_->SetVisible(!paid);
}

// Reuses the places saved in the user data, so the apples hang where they did when the window was
// last open. Places that do not suit the number of apples are drawn anew.
void AppleTree::CreateApple() {
  const ApplePlaces stored = SvClientUserDataManager::Get()->data().apple_tree_pos;
  if (AreApplePlacesUsable(stored, std::ssize(apples_))) {
    _PlaceApples(stored);
  } else {
    RefreshApple();
  }
}

void AppleTree::RefreshApple() {
  // Seeded with the time in whole seconds, so two draws within one second start from the same
  // sequence.
  srand48(std::time(nullptr));
  const ApplePlaces places = DrawApplePlaces(std::ssize(apples_), [] { return lrand48(); });
  // Saved so that CreateApple finds these places the next time the window is built.
  SvClientUserDataManager::Get()->Change(
      [&](SvClientUserData& data) { data.apple_tree_pos = places; });
  _PlaceApples(places);
}

void AppleTree::_PlaceApples(const ApplePlaces& places) {
  // The old pictures leave the tree before new ones are hung, and their pointers are cleared, so a
  // received apple or an unused place reads as null.
  for (engine::Sprite*& picture : apple_pictures_) {
    if (picture) picture->RemoveFromParent();
    picture = nullptr;
  }
  // Ten places hold the first ten apples.
  const int placed = std::min<int>(std::ssize(apples_), kApplePlaces);
  for (int i = 0; i < placed; ++i) {
    const MsgApple& apple = apples_[i];
    // Skipped without closing the gap: picture i keeps belonging to apple i, which FadeOutApple
    // relies on.
    if (apple.is_received) continue;
    apple_pictures_[i] = SpriteAddSprite(tree_picture_->GetSprite(), window_file(),
                                         apple.is_gold ? kGoldenApple : kApple,
                                         kApplePos[places[i]], {.z = 10, .scale = kAppleScale});
  }
}

void AppleTree::RefreshTimeBar(bool first_build) {
  // Read before the old bar is replaced, since the time left lives in it.
  const int previous = free_countdown_ ? std::max(free_countdown_->GetTime(), 0) : 0;
  free_countdown_ = std::make_unique<TimeBar>(content(), menu_file(), kCountdown,
                                              BelowFrameTop({kCountdownX, kCountdownTop}));
  const int total = tree_.free_change_turntime;
  // With all free renewals in hand there is nothing to wait for, so the bar is stopped at 0 and
  // reads FULL. More than the maximum, as a fever may give, counts as full too.
  if (free_left_ >= free_most_) {
    free_countdown_->SetTime({}, {total, 0});
    free_countdown_->Stop();
    free_countdown_->SetText(XeLocalizedString("FULL"), {90, 0});
    return;
  }
  // A countdown under way goes on: with 120 left, the new bar starts at 120. Otherwise the first
  // build takes the time the server sent, and a later one starts a whole turn, as when a renewal
  // has just returned.
  const int remaining = previous > 0 ? previous : first_build ? remain_time_ : total;
  free_countdown_->SetTime(StandardTimeDigits(), {total, remaining},
                           BelowFrameTop({kCountdownX, kCountdownTextTop}));
}

void AppleTree::_Shake() {
  engine::Sprite* tree = tree_picture_->GetSprite();
  if (!tree) return;
  // The swings are relative moves. One cut short would leave the tree off its place, and the next
  // would start from there, so the tree is stopped and put back first.
  tree->StopAllActions();
  tree_picture_->SetPos(BelowFrameTop({kTreeX, kTreeTop}));
  // Four swings of 0.1 s out and 0.1 s back take 0.8 s, which equals kFallDelay: the apple begins
  // to fade as the tree comes to rest.
  tree->Run(engine::Repeat(engine::Sequence(engine::MoveBy(kShakeStep, {-kShakeDistance, 0}),
                                            engine::MoveBy(kShakeStep, {kShakeDistance, 0})),
                           kShakes));
}

// Finds the picture by the apple's id. apples_ is still the list the pictures were made from,
// because a shake's reply does not replace it. An apple beyond the ten places has no picture, so
// falling_ stays null and _PollFalling moves on at once.
void AppleTree::FadeOutApple() {
  falling_ = nullptr;
  for (int i = 0; i < std::min<int>(std::ssize(apples_), kApplePlaces); ++i) {
    if (apples_[i].id == received_apple_.id) falling_ = apple_pictures_[i];
  }
  if (falling_) SpriteChangeAlphaTo(falling_, 0, {.delay = kFallDelay, .duration = kFallSeconds});
  state_ = State::Falling;
}

// --- Input ---

void AppleTree::_PollIdle() {
  if (TouchExit()) return;
  if (Clicked(shake_)) {
    if (_Remaining() > 0) {
      MoveTree();
    } else {
      RefreshWindow();
    }
  } else if ((paid_renewal_ && paid_renewal_->IsEnabled() && Clicked(paid_renewal_)) ||
             (free_renewal_ && free_renewal_->IsEnabled() && Clicked(free_renewal_))) {
    // Two buttons lie on one spot, so the condition above asks IsEnabled() before taking a press.
    // Both lead to the same question; SendNet_Refresh works out later which kind it is.
    RefreshQuesWindow();
  } else if (Clicked(reward_list_button_)) {
    reward_list_ = std::make_unique<AppleTreeRewardList>(parent(), z_order() + 1);
    state_ = State::ShowingRewardList;
  } else if (Clicked(help_button_)) {
    help_ = std::make_unique<AppleTreeHelp>(parent(), z_order() + 1);
    state_ = State::ShowingHelp;
  }
}

void AppleTree::_PollFalling() {
  // An apple without a picture has nothing to wait for.
  if (falling_ && GetSpriteAlpha(falling_) > 0) return;
  // Opened once the picture has faded out completely, so the reward does not cover the fall.
  bonus_ = std::make_unique<BonusWindow>(received_apple_.reward, BonusWindow::Added::Hide);
  state_ = State::ShowingReward;
}

// Just asks the question. The tree moves in OnSuccess_Shake, after the server has answered.
void AppleTree::MoveTree() {
  dialog_ =
      CreateSelectWindow(XeLocalizedString("SYSTEM"), ShakeQuestion(tree_.shake_cost.need_count));
  state_ = State::ConfirmingShake;
}

void AppleTree::RefreshWindow() {
  dialog_ =
      CreateSysytemWindow(XeLocalizedString("SYSTEM"), XeLocalizedString("APPLETREE_REFRESH_PLZ"));
  state_ = State::ShowingNoApples;
}

void AppleTree::RefreshQuesWindow() {
  dialog_ =
      CreateSelectWindow(XeLocalizedString("SYSTEM"), XeLocalizedString("APPLETREE_REFRESH_QUES"));
  state_ = State::ConfirmingRenewal;
}

// --- The server ---

void AppleTree::SendNet_TreeInfo() {
  // A refused tree leaves the window unseen, for a tap outside or the back key to close; a
  // failed one is the request object's.
  SvNetAPI::Create().item_appletreeinfo(Await(&AppleTree::OnSuccess_TreeInfo));
}

// free_left_ is held apart from tree_ because ProcLogic raises it when a countdown ends; each
// reply taken here sets it back to the server's count. The apples and the received counts are left
// to the callers, which treat them differently.
void AppleTree::_TakeTree(const MsgAppleTree& tree) {
  tree_ = tree;
  free_left_ = tree.remain_free_change_count;
  free_most_ = tree.max_free_change_count;
}

void AppleTree::OnSuccess_TreeInfo(const MsgItemAppletreeinfoResponse& reply) {
  _TakeTree(reply.tree);
  apples_ = reply.tree.apples;
  remain_time_ = reply.tree.remain_time;
  // Counted before InitView, whose captions and choice of renewal button depend on them. The flags
  // add as 0 or 1, and a golden apple counts in both totals.
  received_ = golden_received_ = 0;
  for (const MsgApple& apple : apples_) {
    received_ += apple.is_received;
    golden_received_ += apple.is_received && apple.is_gold;
  }
  InitView();
  CreateApple();
  RefreshTimeBar(true);
  // Last, so the window appears with its apples and countdown already in place.
  OpenWindow();
}

void AppleTree::SendNet_Shake() {
  SvNetAPI::Create().item_appletreeshake(Await(&AppleTree::OnSuccess_Shake));
}

void AppleTree::OnSuccess_Shake(const MsgItemAppletreeshakeResponse& reply) {
  // Reported before _TakeTree, while tree_ still holds the price the shake was made at.
  if (!reply.is_expired) {
    if (_PaidRenewalShown()) {
      AnalysisUseRune("TREESHAKE", tree_.shake_cost.need_count);
      AnalysisAppleTree("SHAKE", "RUNE", {}, tree_.shake_cost.need_count);
    } else {
      AnalysisAppleTree("SHAKE", "FREE", {});
    }
  }
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  _TakeTree(reply.tree);
  received_apple_ = reply.received_apple;
  // An expired tree hands out no apple: the player and tree data are taken over, but the counts
  // and pictures stay, and the message asks for a renewal.
  if (reply.is_expired) {
    bonus_ = std::make_unique<BonusWindow>("NONE", XeLocalizedString("APPLETREE_REFRESH_PLZ"));
    state_ = State::ShowingReward;
    return;
  }
  // Raised before Refresh, which writes the number of remaining apples into the label and the
  // button.
  ++received_;
  if (received_apple_.is_gold) {
    ++golden_received_;
    AnalysisAppleTree("APPLEDROP", "GOLD", StringFormat("%s %d", tree_.tree_type, tree_.level), 1);
  }
  Refresh();
  _Shake();
  FadeOutApple();
}

void AppleTree::SendNet_Refresh() {
  SvNetAPI::Create().item_appletreechange(
      {.is_free_change = free_renewal_ && free_renewal_->IsEnabled()},
      Await(&AppleTree::OnSuccess_Refresh));
}

void AppleTree::OnSuccess_Refresh(const MsgItemAppletreechangeResponse& reply) {
  if (!reply.is_expired) {
    // Has to precede the lines below: they replace the tree's price and clear golden_received_,
    // and _PaidRenewalShown would then judge the new tree instead of the renewal just made.
    if (_PaidRenewalShown()) {
      AnalysisUseRune("TREEREFRESH", tree_.change_cost.need_count);
      AnalysisAppleTree("REFRESH", "RUNE", {}, tree_.change_cost.need_count);
    } else {
      AnalysisAppleTree("REFRESH", "FREE", {});
    }
  }
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  _TakeTree(reply.tree);
  apples_ = reply.tree.apples;
  remain_time_ = reply.tree.remain_time;
  // Set to 0 without looking through the list, unlike in OnSuccess_TreeInfo: a renewed tree starts
  // with none of its apples received.
  received_ = golden_received_ = 0;
  InitView();
  // Draws fresh places rather than going through CreateApple, which could hang the new apples
  // where the old ones were.
  RefreshApple();
  // Passing false keeps a countdown that is already running; if none was, a whole turn begins
  // unless the renewals are full.
  RefreshTimeBar(false);
  bonus_ = std::make_unique<BonusWindow>("NONE", XeLocalizedString("INFO_REFRESH"));
  state_ = State::ShowingReward;
}
