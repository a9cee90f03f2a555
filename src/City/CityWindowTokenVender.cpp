/*
 * Runs the trader's window, from which heroes are drawn, tokens exchanged and heroes promoted. The
 * constructor only asks for the trader's record; its reply draws the window and opens it. From
 * then on ProcLogic() runs a state machine: Idle takes the taps, and the other states each wait
 * for a dialog or a scene to end. The pages and requests share vender_, which replies may replace.
 * CreateTokenVender() clears the current page and draws it again from that record, while
 * CreateTokenVenderBase() draws what stays the same on each page.
 */
#include "City/CityWindowTokenVender.h"

#include "City/CityFrames.h"
#include "City/CityNetCtrl.h"
#include "City/CityWindowTokenVenderRules.h"
#include "City/VenderInfoView.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/BonusWindow.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "engine/platform/Log.h"
#include "messages/BuildingMessages.h"
#include "messages/Constants.h"

namespace {

constexpr Frame kFrame{32, 0};
// Indexed by the number of a Page, as are the tabs, so this list, the tab keys and the enum must
// keep one order.
constexpr Frame kPages[] = {{32, 1}, {32, 5}, {32, 2}};
constexpr Frame kCoin{32, 4};
constexpr std::string_view kCoinId = "COIN_1";
constexpr int kPickerZ = 6;
constexpr int kTiersZ = 6;

// From the frame's top, across the screen.
constexpr Point kTitleAt{90, 48};
constexpr int kFigureX = 70;
// The trader's tap area stays inside the frame, where a tap above it would leave the window.
constexpr Rect kFigureArea{240, 20, 280, 360};
constexpr Point kDialogAt{112, 160};
constexpr Point kScheduleAt{230, 330};
constexpr TabStyle kTabs{.first = {144, 454}};
constexpr Point kRewardHeading{120, 498};
constexpr int kFirstRewardX = 290;
constexpr int kRewardPitch = 120;
// The rewards' names end above the costs' headings.
constexpr int kRewardY = 560;
constexpr int kRewardNameBelow = 85;
constexpr Point kGoldHeading{120, 677};
constexpr Point kGoldCondition{330, 716};
constexpr Point kItemName{410, 677};
constexpr Point kItemCondition{574, 716};
constexpr Point kDumpName{290, 677};
constexpr Point kDumpCondition{444, 716};
constexpr Point kDrawCoin{584, 708};  // After the token's count.
constexpr Point kDumpCoin{454, 708};
constexpr int kReceiveRise = 112;  // Above the frame's bottom.
constexpr Point kNoteHeading{120, 680};
constexpr Point kNote{120, 720};
constexpr Point kWarning{360, 775};
constexpr int kAddedRise = 220;  // Below the middle of the screen.

// The heading's band up to the exit button.
constexpr TextStyle kTitle{.size = 31, .color = palette::kSand, .box = {490, 44}};
constexpr TextStyle kDialog{.size = 25, .color = palette::kBody, .fit = {240, 360}};
// A line under the trader, to the frame's edge.
constexpr TextStyle kSchedule{.size = 21, .color = palette::kOrange, .box = {440, 30}};
constexpr TextStyle kHeading{.size = 25, .color = palette::kGold};
// Left of the first reward's picture.
constexpr TextStyle kRewardsHeading = kHeading.Fitted({105, 36});
// The token's name, above its count.
constexpr TextStyle kCostName = kHeading.Fitted({230, 36});
// A line under its picture, as wide as a reward's place.
constexpr TextStyle kRewardName{
    .size = 21, .color = palette::kOrange, .align = Align::Center, .fit = {110, 30}};
// Down to the warning under it.
constexpr TextStyle kNoteText{.size = 25, .color = palette::kBody, .box = {500, 54}};
constexpr TextStyle kWarningText{.size = 21, .color = palette::kRed, .align = Align::Center};

// A refused draw or exchange closes the window.
constexpr AwaitOptions kRefusalCloses{.refusal = OnRefusal::Close};

}  // namespace

CityWindowTokenVender::CityWindowTokenVender(const CityWindowPlace& place) : CityWindow(place) {
  engine::Log::Debug("------START TOKEN VENDER------");
  InitWindowBg(kFrame, FramePlace::BelowMiddle);
  // No text or button exists until the reply comes, because all of them need the trader's record.
  SendNet_Info();
}

CityWindowTokenVender::~CityWindowTokenVender() {
  engine::Log::Debug("------END TOKEN VENDER------");
}

std::string CityWindowTokenVender::GetDialogText() const {
  // A new random line on each call, which may repeat the last one. A key without a text gives an
  // empty line.
  return FindLocalizedString(VenderLineKey(vender_.vender_id, lrand48()), text_table::kToken)
      .value_or("");
}

// ---- Requests and replies ----

void CityWindowTokenVender::SendNet_Info() {
  // Uses the default handling of a refusal, unlike the draw and the exchange.
  SvNetAPI::Create().building_knighthall(Await(&CityWindowTokenVender::OnSuccess_Info));
}

void CityWindowTokenVender::OnSuccess_Info(const MsgBuildingKnighthallResponse& reply) {
  // Must come first: the base reads the trader's description, id and schedule, and the page reads
  // the rewards and costs. The window opens last, when its picture is complete.
  vender_ = reply.token_vender;
  CreateTokenVenderBase();
  CreateTokenVender();
  OpenWindow();
}

void CityWindowTokenVender::SendNet_Run() {
  SvNetAPI::Create().building_tokenexchange(
      {.vender_id = vender_.vender_id},
      Await(&CityWindowTokenVender::OnSuccess_Run, kRefusalCloses));
}

void CityWindowTokenVender::OnSuccess_Run(const MsgBuildingTokenexchangeResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // Replaced before any redraw, so that the page shows the counts after the draw. A reply without
  // a trader keeps the old record.
  if (reply.is_set.token_vender) vender_ = reply.token_vender;
  if (!reply.is_set.reward) return CreateTokenVender();  // Nothing was drawn.
  Scenes().PushHeroCard(HEROCARD_GAIN, {reply.reward.pick_result});
  // The page behind the card still shows the old counts; it is redrawn when this state ends.
  state_ = State::ShowingCard;
}

void CityWindowTokenVender::SendNet_Exchange() {
  SvNetAPI::Create().building_tokendump(
      {.vender_id = vender_.vender_id},
      Await(&CityWindowTokenVender::OnSuccess_Exchange, kRefusalCloses));
}

void CityWindowTokenVender::OnSuccess_Exchange(const MsgBuildingTokendumpResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  if (reply.is_set.token_vender) vender_ = reply.token_vender;
  if (!reply.is_set.reward) return CreateTokenVender();  // Nothing was received.
  const auto& api = g_api_constants;
  const std::string& kind = reply.reward.type_reward;
  // These four kinds are announced with the text for a sent present; all others are said to be
  // added.
  const bool sent = kind == api.REWARD_CARD || kind == api.REWARD_HERO_BOX ||
                    kind == api.REWARD_EQUIP || kind == api.REWARD_EQUIP_BOX;
  // Held by the window, since ProcLogic() polls it on later calls until it is done.
  reward_ = std::make_unique<BonusWindow>(reply.reward, BonusWindow::Added::Hide);
  reward_->InitOpen(XeLocalizedString(sent ? "PRESENT_SEND" : "ADDED"),
                    ScreenHeight() / 2 + kAddedRise);
  state_ = State::ShowingReward;
}

// ---- Input ----

int CityWindowTokenVender::ProcLogic() {
  // During a transition no state is polled, so taps have no effect. This is the only return that
  // can report the window as closed; the one at the end gives 0.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::PickingHero:
      // Runs once, when the picker is done. The local keeps the result at hand while _OnPicked()
      // reads the choice from it.
      if (const auto picker = PollDialog(picker_)) _OnPicked(*picker);
      break;
    case State::Promoting:
      if (PollDialog(promotion_)) {
        state_ = State::Idle;
        // The window has been hidden since the picker opened, so each way out of the promotion has
        // to show it again.
        ShowWindow();
      }
      break;
    case State::ShowingTiers:
      // The tiers only inform: the window was not hidden and the record did not change, so nothing
      // is redrawn.
      if (PollDialog(tiers_)) state_ = State::Idle;
      break;
    case State::ShowingReward:
      if (PollDialog(reward_)) {
        state_ = State::Idle;
        // Only now does the page show the counts that came with the exchange's reply.
        CreateTokenVender();
      }
      break;
    case State::ShowingCard:
      // The card is a scene and not a dialog, so there is no object to poll; the scene controller
      // is asked instead.
      if (Scenes().IsRunningScene()) {
        state_ = State::Idle;
        CreateTokenVender();
      }
      break;
  }
  return 0;
}

// At most one tap is handled in a call, as each branch returns. The exit goes first, and the tabs
// and rewards get their turn only when nothing else was tapped.
void CityWindowTokenVender::_PollIdle() {
  if (TouchExit()) return;
  if (Clicked(main_)) return ClickBtnPlay();
  if (Clicked(figure_)) {
    if (dialog_) dialog_->SetText(GetDialogText());
    // The new line may be longer than the last, so it is fitted again to the same box, starting
    // from the full size.
    if (dialog_) dialog_->FitRect(kDialog.fit, kDialog.size);
    return;
  }
  ProcTokenVender();
}

// The tabs, and on the upgrade page the rewards, which show the tiers of promotion.
void CityWindowTokenVender::ProcTokenVender() {
  if (const auto tab = tabs_.Poll()) {
    // The tab's number becomes the page directly, so tabs have to be added in the order of Page.
    page_ = static_cast<Page>(*tab);
    // Returns at once because the redraw has just thrown away the reward buttons polled below.
    return CreateTokenVender();
  }
  // Needs no check of the page: the list is filled on the upgrade page only and emptied by each
  // redraw. Whichever reward is tapped, the same tiers open.
  if (reward_buttons_.Clicked()) {
    tiers_ = std::make_unique<VenderInfoView>(parent(), vender_.heroes, kTiersZ);
    state_ = State::ShowingTiers;
  }
}

// All pages share one main button, so its meaning comes from the page. The draw and the exchange
// stay Idle until their replies; the upgrade first needs a hero.
void CityWindowTokenVender::ClickBtnPlay() {
  switch (page_) {
    case Page::Draw: return SendNet_Run();
    case Page::Exchange: return SendNet_Exchange();
    case Page::Upgrade:
      picker_ = std::make_unique<HeroView>(parent(), static_cast<int>(place().slot),
                                           HEROVIEW_PROMOTE, kPickerZ);
      // Gives the picker the trader's heroes to go by; it has to be set before the picker is first
      // polled.
      picker_->SetPromoteHero(vender_.heroes);
      HideWindow();
      state_ = State::PickingHero;
      return;
  }
}

void CityWindowTokenVender::_OnPicked(const HeroView& picker) {
  const std::string* chosen = picker.GetSelectHero();
  // Leaving the picker in another way than by its select button counts as cancelling, even if a
  // hero was marked.
  if (!picker.TouchedSelBtn() || !chosen) {
    state_ = State::Idle;
    return ShowWindow();
  }
  // The window stays hidden from here on; it returns when the Promoting state sees this object
  // finish.
  promotion_ = std::make_unique<CityNetCtrl>(vender_.vender_id, *chosen);
  state_ = State::Promoting;
}

// ---- The picture ----

void CityWindowTokenVender::CreateTokenVenderBase() {
  // InitWindowBg() places the frame, so the heights in the table are offsets from wherever its top
  // came to lie.
  const int top = frame_top();
  fixed_labels().AddLabel(vender_.desc, {kTitleAt.x, top + kTitleAt.y}, kTitle);
  const std::string figure = SvPathGetter::Get()->GetImageName("Token", vender_.vender_id);
  fixed_sprites().AddSprite(content(), figure, {kFigureX, top}, {.z = 1});
  // Has neither picture nor caption: it only makes the figure drawn above tappable.
  figure_ = std::make_unique<CommonBtnText>(content(), kFigureArea.Moved({0, top}));
  // Kept in a member, unlike the other texts here, because a tap on the figure changes it.
  dialog_ = CreateSvLabelEx(content(), GetDialogText(), {kDialogAt.x, top + kDialogAt.y}, kDialog);
  fixed_labels().AddLabel(vender_.schedule_desc, {kScheduleAt.x, top + kScheduleAt.y}, kSchedule);
}

void CityWindowTokenVender::CreateTokenVender() {
  // Comes first, or a redraw would lay new labels and pictures over the old ones.
  ClearTokenVender();
  CreateTapBtn();
  // The page's picture is placed as in the city file, but the frame has been moved, so the picture
  // is shifted by the same distance. If the file has the frame's top at 100 and it now lies at
  // 160, the drop is 60.
  const int drop = frame_top() - GetFrameRect(CityFile(), kFrame).y;
  _AddSprite(kPages[static_cast<int>(page_)], {0, drop});
  switch (page_) {
    case Page::Draw: _CreateRewards(vender_.rewards, 110); return _CreateDrawCosts();
    // The exchange has rewards of its own and shows them smaller, at 96 instead of 110.
    case Page::Exchange: _CreateRewards(vender_.dump_rewards, 96); return _CreateExchangeCosts();
    case Page::Upgrade: return _CreateUpgradePage();
  }
}

void CityWindowTokenVender::CreateTapBtn() {
  constexpr const char* kKeys[] = {"VENDER_TAB_1", "VENDER_TAB_2", "VENDER_TAB_3"};
  // Starts the row afresh with the current page marked; the order of the keys then gives each tab
  // the number that Poll() returns.
  tabs_.Reset(content(), frame_top(), static_cast<int>(page_), kTabs);
  for (const char* key : kKeys) tabs_.Add(XeLocalizedString(key, text_table::kToken));
}

// On the upgrade page each reward is also a button, which shows the tiers of promotion.
void CityWindowTokenVender::_CreateRewards(const std::vector<MsgReward>& rewards, int icon_size) {
  const int top = frame_top();
  const bool upgrade = page_ == Page::Upgrade;
  labels().AddSvLabelTTF(
      upgrade ? XeLocalizedString("VENDER_INFO", text_table::kToken) : XeLocalizedString("REWARD"),
      {kRewardHeading.x, top + kRewardHeading.y}, kRewardsHeading);
  for (int index = 0; index < std::ssize(rewards); ++index) {
    const MsgReward& reward = rewards[index];
    // The middle of the reward's picture: the first three stand at x 290, 410 and 530.
    const Point at(kFirstRewardX + kRewardPitch * index, top + kRewardY);
    const RewardPicture picture = CreateRewardSpr(RewardLook::Of(reward), icon_size);
    // A reward may have no picture; its name is still written, and on the upgrade page it still
    // gets its button.
    if (picture.sprite) {
      sprites().AddSprite(content(), picture.sprite, at + Point(picture.offset, picture.offset),
                          {.z = 2});
    }
    labels().AddSvLabelTTF(reward.name, at + Point(0, kRewardNameBelow), kRewardName);
    if (!upgrade) continue;
    // As large as the picture and centred on the same point, so the tap area matches what is seen.
    auto button =
        std::make_unique<CommonBtnText>(content(), Rect::Around(at, {icon_size, icon_size}));
    reward_buttons_.AddBtn(std::move(button), index);
  }
}

void CityWindowTokenVender::_CreateDrawCosts() {
  const auto& api = g_api_constants;
  const int top = frame_top();
  // The kind of a cost decides its place, not its order in the list: gold on the left with its
  // icon, an item on the right under its name.
  for (const MsgCost& cost : vender_.costs) {
    if (cost.type_cost == api.COST_GOLD) {
      labels().AddLabel(XeLocalizedString("CONDITION"), {kGoldHeading.x, top + kGoldHeading.y},
                        kHeading);
      CreateCondition(cost.need_count, cost.have_count, {kGoldCondition.x, top + kGoldCondition.y},
                      Resource::Gold);
    } else if (cost.type_cost == api.COST_ITEM) {
      labels().AddSvLabelTTF(cost.cost_name, {kItemName.x, top + kItemName.y}, kCostName);
      CreateCondition(cost.need_count, cost.have_count, {kItemCondition.x, top + kItemCondition.y});
    }
    // Depends on the id and not on the kind, so it is tested apart from the branches above.
    if (cost.cost_id == kCoinId) _AddSprite(kCoin, {kDrawCoin.x, top + kDrawCoin.y});
  }
  // Made once, after the loop, because it depends on all the costs together.
  _CreateReceiveButton(vender_.costs);
}

void CityWindowTokenVender::_CreateExchangeCosts() {
  const int top = frame_top();
  for (const MsgCost& cost : vender_.dump_costs) {
    labels().AddSvLabelTTF(cost.cost_name, {kDumpName.x, top + kDumpName.y}, kCostName);
    CreateCondition(cost.need_count, cost.have_count, {kDumpCondition.x, top + kDumpCondition.y});
    if (cost.cost_id == kCoinId) _AddSprite(kCoin, {kDumpCoin.x, top + kDumpCoin.y});
  }
  _CreateReceiveButton(vender_.dump_costs);
}

// A page whose costs are not met shows its button greyed, and takes no tap on it.
void CityWindowTokenVender::_CreateReceiveButton(const std::vector<MsgCost>& costs) {
  const bool met = AreCostsMet(costs);
  const CaptionStyle caption{.size = 31, .color = met ? palette::kWhite : palette::kRed};
  // Its caption is red while a cost is not met, matching the red numbers of the conditions.
  main_ = MakeButton(content(), {kScreenCenterX, frame_bottom() - kReceiveRise},
                     XeLocalizedString("RESULT_RECEIVE"), window_frames::kPlainButton, caption);
  // The look for the state that SetVisible(false) brings, so an unusable button remains on the
  // page.
  main_->SetUnVisibleSprite(window_frames::kDisabledButton,
                            {.size = 31, .color = met ? palette::kBlack : palette::kRed});
  main_->SetVisible(met);
}

void CityWindowTokenVender::_CreateUpgradePage() {
  const int top = frame_top();
  // The same rewards as on the draw page, but page_ makes them tappable here.
  _CreateRewards(vender_.rewards, 110);
  // Without a description the heading is left out too.
  if (!vender_.reward_desc.empty()) {
    labels().AddLabel(XeLocalizedString("VENDER_REWARD", text_table::kToken),
                      {kNoteHeading.x, top + kNoteHeading.y}, kHeading);
    labels().AddLabel(vender_.reward_desc, {kNote.x, top + kNote.y}, kNoteText);
  }
  // No costs are checked on this page, so the button can be tapped at once.
  main_ = MakeButton(content(), {kScreenCenterX, frame_bottom() - kReceiveRise},
                     XeLocalizedString("UPGRADE", text_table::kToken), window_frames::kPlainButton,
                     {.size = 31});
  labels().AddLabel(XeLocalizedString("UPGRADE_WARNING", text_table::kToken),
                    {kWarning.x, top + kWarning.y}, kWarningText);
}

void CityWindowTokenVender::ClearTokenVender() {
  // Drops the last page's buttons, which would otherwise still take taps on the new one. The
  // figure, its line and the fixed texts are not touched here.
  main_.reset();
  reward_buttons_.Clear();
  ClearScreen();
}
