// What the player can do to an own hero on its page: traits, their reset, healing, protection, a
// new nick, and the refresh when a recovery ends. Each is a question, a request and a popup.
#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/HeroModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroDetailRules.h"
#include "Hero/HeroDetailView.h"
#include "Hero/HeroNameWindow.h"
#include "Hero/SkillWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr char kTraitBook[] = "ITEM012";
constexpr char kRenameStone[] = "OBLIVION_STONE";
constexpr Frame kResultPicture{35, 0};
// The rune icon's corner on a button, from the button's middle: the icon's own middle stands 60 to
// the left of it, clear of the caption.
constexpr int kRuneIconHalf = 22;
constexpr Point kRuneIconOffset{-60 - kRuneIconHalf, -kRuneIconHalf};
constexpr Point kRuneCaptionOffset{18, 0};

// Null when the type is absent or its count is zero, so a caller need not test the count. The
// pointer leads into `items` and is good only as long as that list.
const MsgItem* HeldItem(const std::vector<MsgItem>& items, std::string_view type) {
  const auto found = std::ranges::find_if(
      items, [&](const MsgItem& item) { return item.type == type && item.count > 0; });
  return found == items.end() ? nullptr : &*found;
}

std::unique_ptr<BonusWindow> ResultPopup(AniFileData* file, std::string_view text) {
  return std::make_unique<BonusWindow>(BonusPicture{.file = file, .frame = kResultPicture}, text);
}

// A raised trait's popup: the banner, the trait's icon under it and the text under the icon, on
// the taller panel.
std::unique_ptr<BonusWindow> TraitPopup(AniFileData* file, const MsgTrait& trait) {
  constexpr int kBannerY = 70;  // From the panel's top, as the icon's and the text's middles.
  constexpr int kIconY = 190;
  constexpr int kTextY = 310;
  constexpr int kPanelHalf = 220;  // Of the two-row panel, which is 440 high.
  auto popup = std::make_unique<BonusWindow>(
      BonusPicture{.file = file,
                   .frame = kResultPicture,
                   .y = kBannerY,
                   .text_y = kTextY + 90,  // The popup writes its text 90 above the place given.
                   .panel = BonusPicture::Panel::Tall},
      StringFormat("%s Lv.%d ", trait.name, trait.level) + XeLocalizedString("FRUITION"));
  // kIconY counts from the panel's top and ScreenCenter() from its middle, so half the panel's
  // height is taken off: 190 - 220 puts the icon 30 above the centre.
  popup->AddSprite(CreateSkillIcon(trait.id), ScreenCenter() + Point(0, kIconY - kPanelHalf));
  return popup;
}

engine::RefPtr<engine::Sprite> RuneIcon() {
  return GetAniFile(AniFile::MenuCommon)->SpriteAdd(menu_frames::kRuneIcon);
}

}  // namespace

// ---- Traits ----

void HeroDetailView::_TouchTraitSlot(int slot) {
  // Kept for SendNet_OpenTrait, which is sent only after the check for books and the player's
  // answer, when the slot is no longer passed along.
  touched_slot_ = slot;
  switch (TraitSlotActionOf(hero_, slot)) {
    case TraitSlotAction::None: return _AfterDialog();
    case TraitSlotAction::ChooseOffer: {
      // A waiting offer brings its own slot id, and that goes to the window in place of the
      // touched slot.
      const MsgTraitOption& offer = hero_.option_traits.front();
      return _OpenTraitChoice(offer.traits, offer.slot_id);
    }
    case TraitSlotAction::SpendPoint: return SendNet_TraitPoint(slot);
    case TraitSlotAction::CheckBooks: return SendNet_ItemCheck(E_CHECKITEM::TraitBooks);
    case TraitSlotAction::OtherOfferWaits:
      return _ShowNotice(XeLocalizedString("SKILL_POINT"),
                         XeLocalizedString("SKILL_POINT_USE_MSG4"));
  }
}

void HeroDetailView::SendNet_TraitPoint(int slot) {
  _AfterDialog();
  SvNetAPI::Create().hero_traitpoint({.hero_id = hero_.id, .slot_id = std::to_string(slot)},
                                     Await(&HeroDetailView::OnSuccess_TraitPoint));
}

void HeroDetailView::OnSuccess_TraitPoint(const MsgHeroTraitpointResponse& reply) {
  const MsgTrait& trait = reply.level_up_trait;
  // The popup takes its name, level and icon from the reply itself. The trait panels are drawn
  // again only when the popup closes, in _PollReward.
  reward_ = TraitPopup(window_file(), trait);
  SvPacketAdapter::ConvertPacket(reply);
  Game().InitData();
  _SetState(State::TraitResult);
}

// Serves both an offer that was already waiting and one just opened with a book; the caller
// supplies the traits and the slot they belong to.
void HeroDetailView::_OpenTraitChoice(const std::vector<MsgTrait>& offers,
                                      const std::string& slot_id) {
  trait_choice_ = std::make_unique<SkillWindow>(parent(), hero_, offers, slot_id,
                                                SkillWindow::Choice::Allowed, z_order() + 2);
  _SetState(State::TraitChoice);
}

void HeroDetailView::_PollTraitChoice() {
  const auto choice = PollDialog(trait_choice_);
  // Nothing comes back while the window is still open. Once it is done, the hero counts as changed
  // and the trait panel is redrawn, without asking the window what was chosen.
  if (!choice) return;
  changed_ = true;
  _CreateTraitPanel();
  _AfterDialog();
}

void HeroDetailView::SendNet_OpenTrait() {
  _AfterDialog();
  SvNetAPI::Create().hero_opentrait({.hero_id = hero_.id, .slot_id = std::to_string(touched_slot_)},
                                    Await(&HeroDetailView::OnSuccess_OpenTrait));
}

void HeroDetailView::OnSuccess_OpenTrait(const MsgHeroOpentraitResponse& reply) {
  // Copied out before ConvertPacket works on the reply, so the choice opens with the traits and
  // slot as they arrived.
  const MsgTraitOption offer = reply.trait_option;
  SvPacketAdapter::ConvertPacket(reply);
  _OpenTraitChoice(offer.traits, offer.slot_id);
}

// ---- The items that an action takes ----

// Only the check before a rename has its own failure.
void HeroDetailView::SendNet_ItemCheck(E_CHECKITEM check) {
  _AfterDialog();
  // The inventory request does not carry its purpose, so it is remembered here for
  // OnSuccess_ItemCheck, which serves both checks.
  checked_ = check;
  if (check == E_CHECKITEM::RenameStones) {
    SvNetAPI::Create().item_inventory(
        Await(&HeroDetailView::OnSuccess_ItemCheck, &HeroDetailView::OnFail_RenameCheck));
  } else {
    SvNetAPI::Create().item_inventory(Await(&HeroDetailView::OnSuccess_ItemCheck));
  }
}

void HeroDetailView::OnSuccess_ItemCheck(const MsgItemInventoryResponse& reply) {
  const std::vector<MsgItem>& items = reply.items;
  // The rename window opens even without a stone and is told a count of 0. For books it is the
  // other way round: without one the flow ends in a notice.
  if (checked_ == E_CHECKITEM::RenameStones) {
    const MsgItem* stones = HeldItem(items, kRenameStone);
    rename_window_ = std::make_unique<HeroNameWindow>(parent(), hero_, stones ? stones->count : 0,
                                                      z_order() + 2);
    return _SetState(State::Rename);
  }
  const MsgItem* books = HeldItem(items, kTraitBook);
  if (!books) {
    return _ShowNotice(XeLocalizedString("WARNING"), XeLocalizedString("NO_SKILLBOOK_TEXT"));
  }
  item_count_ = books->count;
  // The message shows one book against those held: with 5 books it reads " 1/5" after the name.
  selection_ = CreateSelectWindow(XeLocalizedString("SKILL_POINT2"),
                                  books->name + StringFormat(" 1/%d\n", books->count) +
                                      XeLocalizedString("SKILL_POINT_USE_MSG2"));
  selection_->SetBtnText(XeLocalizedString("USE"), SelectResult::Right);
  // asked_ must be set with each new selection_, because _PollSelection reads it to know what the
  // answer means.
  asked_ = Question::Book;
  _SetState(State::BookConfirmation);
}

void HeroDetailView::OnFail_RenameCheck(const ResponseContainer&) {
  _AfterDialog();
  CreateWarningMsgWindow(XeLocalizedString("FAIL_RETRY"));
}

void HeroDetailView::_PollRename() {
  const auto window = PollDialog(rename_window_);
  if (!window) return;
  // The label may be missing, and it is rewritten only when the window reports a new nick.
  if (window->nick_changed() && nick_) nick_->SetText(window->new_nick());
  _AfterDialog();
}

// ---- Resetting the traits ----

void HeroDetailView::SendNet_ResetInfo() {
  _AfterDialog();
  SvNetAPI::Create().hero_resettraitinfo({.hero_id = hero_.id},
                                         Await(&HeroDetailView::OnSuccess_ResetInfo));
}

void HeroDetailView::OnSuccess_ResetInfo(const MsgHeroResettraitinfoResponse& reply) {
  // Kept beyond this question: the same price goes to the analytics when the reset succeeds.
  need_rune_ = reply.need_rune;
  // The price is the caption of the left button, with the rune icon beside it. This is why Left
  // means yes for a reset, while Right does for a book or for paying with runes.
  selection_ = std::make_unique<SelectWindow>(SelectOptions{
      .title = XeLocalizedString("SKILL_RESET"), .left = SZ_NumberChangeCommain(need_rune_)});
  selection_->SetContents(XeLocalizedString("SKILL_RESET_MSG") + "\n" +
                              XeLocalizedString("SKILL_RESET_MSG1") + "\n" +
                              XeLocalizedString("SKILL_RESET_MSG2"),
                          {}, Align::Center, {560, 260});
  selection_->SetBtnSprite(RuneIcon(), SelectResult::Left, kRuneIconOffset);
  asked_ = Question::Reset;
  _SetState(State::ResetConfirmation);
}

void HeroDetailView::SendNet_ResetTraits() {
  _AfterDialog();
  SvNetAPI::Create().hero_resettraitpoint({.hero_id = hero_.id},
                                          Await(&HeroDetailView::OnSuccess_ResetTraits));
}

void HeroDetailView::OnSuccess_ResetTraits(const MsgHeroResettraitpointResponse& reply) {
  // The hero and the lord take their new values before InitData runs.
  Game().ChangeHeroModel(reply.hero);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  reward_ = std::make_unique<BonusWindow>("NONE", XeLocalizedString("SKILL_RESET_SUCCESS"));
  AnalysisUseRune("SKILL_RESET", need_rune_);
  Game().InitData();
  // Shares the state of a raised trait, so that closing the popup redraws the traits, units and
  // values alike.
  _SetState(State::TraitResult);
}

// ---- Healing ----

void HeroDetailView::SendNet_RecoverInfo() {
  _AfterDialog();
  checked_ = E_CHECKITEM::RecoveryPrice;
  SvNetAPI::Create().hero_recoverinfo({.hero_id = hero_.id},
                                      Await(&HeroDetailView::OnSuccess_RecoverInfo));
}

void HeroDetailView::OnSuccess_RecoverInfo(const MsgHeroRecoverinfoResponse& reply) {
  need_rune_ = reply.need_rune;
  item_count_ = reply.item_count;
  // The localized text is itself the format, so every translation must keep a placeholder that
  // fits the count.
  const std::string message = StringFormat(XeLocalizedString("RECOVERY_NO_MSG"), item_count_);
  const std::string rune_caption = XeLocalizedString("RUNE_RECOVERY");
  // Without items, the runes are the only way, and their button stands alone.
  selection_ = std::make_unique<SelectWindow>(
      SelectOptions{.title = XeLocalizedString("ITEM"),
                    .left = rune_caption,
                    .right = item_count_ > 0 ? XeLocalizedString("ITEM_USE") : std::string()});
  selection_->SetContents(message, {}, Align::Center, {560, 260});
  selection_->SetBtnSprite(RuneIcon(), SelectResult::Left, kRuneIconOffset);
  // The caption is set again with an offset of 18 to the right, to make room for the icon on its
  // left.
  selection_->SetBtnText(rune_caption, SelectResult::Left, kRuneCaptionOffset);
  asked_ = Question::Recovery;
  _SetState(State::RecoveryChoice);
}

// A second question after the choice of runes. It shows the price next to the runes the lord has,
// and nothing is spent until it is answered with Right.
void HeroDetailView::_AskRuneRecovery() {
  selection_ = CreateSelectWindow(
      XeLocalizedString("RUNE_RECOVERY"),
      StringFormat(XeLocalizedString("RUNE_USE"), need_rune_, Game().lord().rune));
  asked_ = Question::Rune;
  _SetState(State::RuneConfirmation);
}

void HeroDetailView::SendNet_Recover(bool use_rune) {
  _AfterDialog();
  // Remembered until the reply, where a number above zero is reported as runes spent and zero as
  // the use of an item.
  paid_runes_ = use_rune ? need_rune_ : 0;
  SvNetAPI::Create().hero_recover({.hero_id = hero_.id, .use_rune = use_rune},
                                  Await(&HeroDetailView::OnSuccess_Recover));
}

void HeroDetailView::OnSuccess_Recover(const MsgHeroRecoverResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  // Set as soon as the reply is in, since _PollReward only redraws the status panel after a
  // recovery.
  changed_ = true;
  reward_ = ResultPopup(window_file(), XeLocalizedString("RECOVERY_SUCCESS"));
  if (paid_runes_ > 0) {
    AnalysisUseRune("RECOVERY", paid_runes_);
  } else {
    AnalysisTrack("ITEM", "USE", status_for_analytics_, {});
  }
  _SetState(State::RecoveryResult);
}

// ---- Protection ----

void HeroDetailView::SendNet_Protect() {
  _AfterDialog();
  // Sends the opposite of the present flag, so one method both sets the protection and lifts it.
  SvNetAPI::Create().hero_protect({.hero_id = hero_.id, .is_protected = !hero_.is_protected},
                                  Await(&HeroDetailView::OnSuccess_Protect));
}

void HeroDetailView::OnSuccess_Protect(const MsgHeroProtectResponse& reply) {
  // The model changes first, so that the status panel is drawn from the new values. This flow has
  // no popup and ends here.
  Game().ChangeHeroModel(reply.hero);
  _CreateStatusPanel();
  changed_ = true;
  _AfterDialog();
}

// ---- When a recovery ends ----

void HeroDetailView::_ProcCountdowns() {
  // For a locked hero with a task bar only the bar runs; his recovery clock is not polled in that
  // time.
  if (hero_.is_locked && task_bar_) {
    task_bar_->Proc();
    return;
  }
  if (!recovery_ || !IsHurt(hero_)) return;
  if (recovery_->Proc()) {
    // The clock is dropped before the request goes out. If it stayed, the following frames could
    // find it finished again and send more requests while the first reply is on its way.
    recovery_.reset();
    return SendNet_Refresh();
  }
  if (recovery_label_) recovery_label_->SetText(GetStringSec(recovery_->GetTime()));
}

void HeroDetailView::SendNet_Refresh() {
  // Unlike the other requests here, this one does not call _AfterDialog first: it comes from a
  // clock and not from an answer. It names no hero either.
  SvNetAPI::Create().hero_index({}, Await(&HeroDetailView::OnSuccess_Refresh));
}

void HeroDetailView::OnSuccess_Refresh(const MsgHeroIndexResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply, false);
  _CreateStatusPanel();
  changed_ = true;
}

// ---- The dialogs of these flows ----

void HeroDetailView::_ShowNotice(std::string title, std::string_view text) {
  selection_ = CreateSysytemWindow(std::move(title), text);
  asked_ = Question::Notice;
  _SetState(State::Notice);
}

void HeroDetailView::_PollSelection() {
  const auto window = PollDialog(selection_);
  if (!window) return;
  // The window's answer is read first, then _AfterDialog runs before the switch. A case may open
  // the next question and set its state, and a later _AfterDialog would act on that new dialog.
  const SelectResult answer = window->result();
  _AfterDialog();
  switch (asked_) {
    case Question::Book:
      if (answer == SelectResult::Right) SendNet_OpenTrait();
      break;
    case Question::Reset:
      if (answer == SelectResult::Left) SendNet_ResetTraits();
      break;
    case Question::Recovery:
      // Without items the right button has no caption, and the count is tested again here so that
      // no item use is requested.
      if (answer == SelectResult::Right && item_count_ > 0) SendNet_Recover(false);
      // Choosing runes does not pay yet; it leads to the question that names the price.
      if (answer == SelectResult::Left) _AskRuneRecovery();
      break;
    case Question::Rune:
      // A price of 0 is sent with use_rune false, even though the player came by way of the runes.
      if (answer == SelectResult::Right) SendNet_Recover(need_rune_ != 0);
      break;
    case Question::Notice: break;
  }
}

void HeroDetailView::_PollReward() {
  if (!PollDialog(reward_)) return;
  // state_ tells which popup has closed, so it must be read before _AfterDialog. A recovery
  // touches the status panel alone; a raised trait or a reset renews the traits, the units and the
  // values.
  if (state_ == State::RecoveryResult) {
    _CreateStatusPanel();
  } else {
    changed_ = true;
    _CreateTraitPanel();
    _CreateUnitPanel();
    _CreateValuesPanel();
  }
  _AfterDialog();
}
