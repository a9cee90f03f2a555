/*
 * Shows one fort of a conquest with both sides' parties in their slots, and lets the player send,
 * view or withdraw a party and develop the siege works. The constructor requests the fort and the
 * reply builds the view; from then on a single state says which popup or child window is open, and
 * input goes to that one alone. The fort is the window's own copy, whereas the event's record
 * belongs to the caller and is updated in place by the replies. When the window goes, its party
 * counts are written into that record.
 */
#include "Conquest/ConquestFortWindow.h"

#include <algorithm>
#include <charconv>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/RecoveryWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Conquest/ConquestHeroSelView.h"
#include "Conquest/ConquestResultWindow.h"
#include "Conquest/ConquestRules.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "messages/LegionMessages.h"

namespace {

constexpr Frame kWindowFrame{66, 0};
// For each side. Slot ids from the server are accepted only below this number.
constexpr int kSlots = 4;

// Measured from the frame's top-left corner, but for the x's that stand on the screen's.
constexpr ButtonFrames kHelpButton{32, 0, 1};  // Of the menu's file.
constexpr Point kSiegeHelpAt{645, 889};        // x on the screen.
constexpr Point kFortHelpAt{645, 135};         // x on the screen.

constexpr Point kEffectCaption{55, 112};
// The boxes are as wide as given and as tall as a line at the given size.
constexpr TextStyle kEffectCaptionStyle{.size = 21, .color = palette::kOrange, .fit = {120, 30}};
constexpr int kEffectX = 185;
constexpr int kEffectStep = 26;
constexpr TextStyle kEffectStyle{.size = 21, .fit = {380, 30}};
// Their middles 202 below the frame's top, where the window's texts stand 12 lower.
constexpr Point kOwnLevelAt{190, 190};
constexpr Point kEnemyLevelAt{512, 190};
constexpr TextStyle kLevelStyle{
    .size = 21, .color = {0, 150, 255}, .align = Align::Center, .fit = {200, 30}};
constexpr Color kEnemyLevelColor{232, 0, 0};

constexpr ButtonFrames kSlotButton{67, 0, 1};
constexpr Frame kSlotDisabled{67, 6};
constexpr ButtonFrames kRetreatButton{67, 2, 3};
constexpr int kOwnSlotX = 223;
constexpr int kEnemySlotX = 523;
// Between the frame's border and the slot, whose art would run under it at the slot's own x.
constexpr int kRetreatX = 72;
constexpr int kSlotTop = 289;
// The four rows stand at y 289, 439, 589 and 739, the same for both sides and for the retreat
// buttons.
constexpr int kSlotStep = 150;
constexpr Point kFaceAt{-45, -60};
constexpr float kFaceScale = 0.6f;
// Under the face, and its line inside the slot's panel, which ends 70 below the middle.
constexpr Point kMemberNameAt{0, 40};
constexpr TextStyle kMemberName{
    .size = 23, .color = palette::kOrange, .align = Align::Center, .fit = {190, 30}, .bold = true};
constexpr CaptionStyle kRetreatCaption{.size = 25};
// Under the morale that a party costs, which stands above the slot's middle.
constexpr CaptionStyle kArrangeCaption{
    .size = 25, .color = palette::kBlack, .offset = {0, -16}, .fit = {80, 40}};
constexpr int kMoraleRow = 0;  // Its frames show the morale that a party costs.
constexpr Point kMoraleAt{0, -20};

constexpr Point kSiegeCaption{55, 874};
constexpr TextStyle kSiegeCaptionStyle{.size = 25, .color = palette::kOrange};
constexpr Point kSiegeLevelAt{240, 874};
constexpr TextStyle kSiegeLevelStyle{.size = 25, .color = palette::kOrange, .align = Align::Right};
constexpr ButtonFrames kDevelopButton{67, 4, 5};
constexpr int kDevelopX = 550;
constexpr int kDevelopAboveBottom = 110;
constexpr CaptionStyle kDevelopCaption{.size = 31, .offset = {38, 0}, .fit = {100, 44}};
constexpr Frame kDevelopDisabled{12, 23};
constexpr Point kApPriceAt{-50, -18};
constexpr TextStyle kApPrice{.size = 31, .align = Align::Center};
// Of the reward popup's file, drawn about its middle; its left end stands at x 270 on the screen.
constexpr GaugeFrames kSiegeGauge{3, 0, 1};
constexpr int kSiegeGaugeLeft = 270;
constexpr int kSiegeGaugeY = 880;

constexpr int kHelpTextSize = 32;
constexpr int kRetreatTextSize = 27;

std::string ConquestText(std::string_view key) {
  return XeLocalizedString(key, text_table::kConquest);
}

std::string SiegeLevelText(int level) {
  return XeLocalizedString("SIEGE") + " Lv." + std::to_string(level);
}

// The slot arrives as text, and the whole of it must be a number from 0 to 3. "2" gives 2, while
// an empty text, "2a", "-1" and "4" give none, so such a member appears in no slot.
std::optional<int> SlotOf(const MsgCtfFortMember& member) {
  int slot = -1;
  const std::string& text = member.slot_id;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
  if (error != std::errc{} || end != text.data() + text.size() || slot < 0 || slot >= kSlots) {
    return std::nullopt;
  }
  return slot;
}

}  // namespace

// A member without a valid slot matches nothing, and of two in the same slot the first is taken.
// The pointer leads into `members` and is void once that list is replaced, as the replies do with
// the fort.
const MsgCtfFortMember* MemberInSlot(const std::vector<MsgCtfFortMember>& members, int slot) {
  const auto found = std::ranges::find_if(
      members, [slot](const MsgCtfFortMember& member) { return SlotOf(member) == slot; });
  return found == members.end() ? nullptr : &*found;
}

// Looks at the allied side only.
bool HasOwnParty(const MsgFort& fort, const std::string& lord_id) {
  return std::ranges::any_of(fort.ally_members, [&](const MsgCtfFortMember& member) {
    return member.member.id == lord_id;
  });
}

// Carries over just the two counts and the own-party mark; the entry's other fields stay as they
// are. A fort that is not in the list is passed over.
void WriteBackFort(const MsgFort& fort, const std::string& lord_id,
                   std::vector<MsgFortSimple>& forts) {
  const auto entry = std::ranges::find(forts, fort.id, &MsgFortSimple::id);
  if (entry == forts.end()) return;
  entry->ally_party_count = static_cast<int>(fort.ally_members.size());
  entry->enemy_party_count = static_cast<int>(fort.enemy_members.size());
  entry->has_my_party = HasOwnParty(fort, lord_id);
}

// `ctf` is kept by reference and written to, so it must outlive the window, including the
// destructor.
ConquestFortWindow::ConquestFortWindow(std::string fort_id, MsgCtf& ctf, engine::Node* parent,
                                       int z)
    : fort_id_(std::move(fort_id)), ctf_(ctf) {
  Init(parent, kWindowFrame, z);
  SendNet_Fort();
}

// The map redraws the fort's flags from what the window leaves in its list.
ConquestFortWindow::~ConquestFortWindow() {
  // The id is empty as long as no reply has filled the fort. Its member lists are then empty as
  // well and say nothing about the real parties.
  if (!fort_.id.empty()) WriteBackFort(fort_, Game().lord().id, ctf_.fort_simples);
}

// Worked out anew on each call, so a reply that changes the event's record changes the answer at
// once.
bool ConquestFortWindow::IsSetup() const { return PhaseOf(ctf_) == ConquestPhase::Setup; }

bool ConquestFortWindow::IsMine(const MsgCtfFortMember& member) const {
  return member.member.id == Game().lord().id;
}

// ---- Requests ----

// The fort that did not get through closes the window, after the network failure popup.
void ConquestFortWindow::SendNet_Fort() {
  SvNetAPI::Create().legion_ctffort(
      {.fort_id = fort_id_},
      Await(&ConquestFortWindow::OnSuccess_Fort, {.failure = OnFailure::Close}));
}

void ConquestFortWindow::OnSuccess_Fort(const MsgLegionCtffortResponse& reply) {
  fort_ = reply.fort;
  // The reply also brings summaries of forts, which overwrite the matching entries of the map's
  // list. Those it does not know are skipped, not added.
  for (const MsgFortSimple& simple : reply.fort_simple) {
    const auto entry = std::ranges::find(ctf_.fort_simples, simple.id, &MsgFortSimple::id);
    if (entry != ctf_.fort_simples.end()) *entry = simple;
  }
  InitView();
  OpenWindow();
  // The help is considered only after the opening transition, when ProcLogic first reaches the
  // states.
  state_ = State::Opening;
}

void ConquestFortWindow::SendNet_Develop() {
  SvNetAPI::Create().legion_devsiege({.fort_id = fort_.id},
                                     Await(&ConquestFortWindow::OnSuccess_Develop));
}

void ConquestFortWindow::OnSuccess_Develop(const MsgLegionDevsiegeResponse& reply) {
  // Taken before the reply overwrites the fort, since the result window shows the way from the old
  // level and percentage to the new ones.
  const DevelopmentProgress before{fort_.siege_level, fort_.dp_pct};
  fort_ = reply.fort;
  SvPacketAdapter::ConvertPacket(reply.ctf, ctf_);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  siege_result_ = std::make_unique<ConquestResultWindow>(
      DevelopmentResult{.before = before,
                        .after = {fort_.siege_level, fort_.dp_pct},
                        .added_points = reply.dp_added,
                        .points = fort_.siege_dp,
                        .points_for_next = fort_.need_siege_dp});
  // The labels and the gauge behind the result window keep their old values until it closes;
  // _PollChildren then brings them up to date.
  state_ = State::SiegeResult;
}

// `slot_` was set when the retreat button was tapped, before the question was asked.
void ConquestFortWindow::SendNet_Retreat() {
  SvNetAPI::Create().legion_retreatctfparty({.fort_id = fort_.id, .slot_id = slot_},
                                            Await(&ConquestFortWindow::OnSuccess_Retreat));
}

void ConquestFortWindow::OnSuccess_Retreat(const MsgLegionRetreatctfpartyResponse& reply) {
  fort_ = reply.fort;
  SvPacketAdapter::ConvertPacket(reply.ctf, ctf_);
  SvPacketAdapter::ConvertPacket(reply);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // Comes after the event's record is converted, because whether free slots are shown depends on
  // the party count in it.
  _RebuildTeams();
  state_ = State::Idle;
}

// ---- The picture ----

void ConquestFortWindow::InitView() {
  CreateTitle(fort_.name);
  siege_help_ = std::make_unique<CommonBtnText>(content(), menu_file(), kHelpButton,
                                                BelowFrameTop(kSiegeHelpAt));
  fort_help_ = std::make_unique<CommonBtnText>(content(), menu_file(), kHelpButton,
                                               BelowFrameTop(kFortHelpAt));
  CreateViewEffect();
  CreateViewTeam(fort_.ally_members, true);
  CreateViewTeam(fort_.enemy_members, false);
  CreateViewSiege();
  // Has to be last: it changes the visibility of the develop button and of the slots made above.
  SetDevelopBtnOnOff();
}

void ConquestFortWindow::CreateViewEffect() {
  _CreateText(ConquestText("SIEGE_EFFECT"), kEffectCaption, kEffectCaptionStyle);
  // One line for each effect, 26 apart: the first level with the caption at y 112, the next at 138
  // and 164.
  for (int i = 0; i < std::ssize(fort_.effects); ++i) {
    _CreateText(fort_.effects[i].desc, {kEffectX, kEffectCaption.y + kEffectStep * i},
                kEffectStyle);
  }
  own_level_ = _CreateText(SiegeLevelText(fort_.siege_level), kOwnLevelAt, kLevelStyle);
  enemy_level_ = _CreateText(SiegeLevelText(fort_.enemy_siege_level), kEnemyLevelAt,
                             kLevelStyle.Colored(kEnemyLevelColor));
}

void ConquestFortWindow::SetAllSiegeLv() {
  own_level_->SetText(SiegeLevelText(fort_.siege_level));
  enemy_level_->SetText(SiegeLevelText(fort_.enemy_siege_level));
}

// Adds the buttons of one side under their slot numbers, which is how a later click tells which
// slot was meant. It only adds, so _RebuildTeams clears the old ones first.
void ConquestFortWindow::CreateViewTeam(const std::vector<MsgCtfFortMember>& members,
                                        bool own_side) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const int y = kSlotTop + kSlotStep * slot;
    const Point at = InFrame({own_side ? kOwnSlotX : kEnemySlotX, y});
    const MsgCtfFortMember* member = MemberInSlot(members, slot);
    // A free slot is a button only on the player's side, where a party can be sent to it. On the
    // enemy's side nothing is drawn.
    if (!member && !own_side) continue;
    auto button = std::make_unique<CommonBtnText>(content(), window_file(), kSlotButton, at);
    if (member) {
      const MsgLegionMember& lord = member->member;
      CreateHeroCard_face(button->GetSprite(), &lord.head_hero, kFaceAt, {.scale = kFaceScale});
      SpriteAddSvLabeTTF(button->GetSprite(), "Lv." + std::to_string(lord.level) + " " + lord.name,
                         kMemberNameAt, kMemberName);
      // Only the player's own party can be withdrawn, and only during the set-up. The button goes
      // under the same slot number as the party.
      if (own_side && IsSetup() && IsMine(*member)) {
        auto retreat = std::make_unique<CommonBtnText>(content(), window_file(), kRetreatButton,
                                                       InFrame({kRetreatX, y}));
        retreat->SetText(ConquestText("RETREAT"), kRetreatCaption);
        retreats_.AddBtn(std::move(retreat), slot);
      }
    } else {
      if (IsSetup()) button->SetText(XeLocalizedString("ARRANGEMENT"), kArrangeCaption);
      button->SetUnVisibleSprite(kSlotDisabled);
      // The server's price picks the picture; a price without one shows none.
      const Frame price{kMoraleRow, ctf_.morale_cost};
      if (window_file() && window_file()->FindFrame(price)) {
        SpriteAddSprite(button->GetSprite(), window_file(), price, kMoraleAt);
      }
      // Hidden, not left out, so that the player's side has a button for each of its slots in
      // every phase.
      if (!IsSetup()) button->SetVisible(false);
    }
    (own_side ? own_slots_ : enemy_slots_).AddBtn(std::move(button), slot);
  }
}

void ConquestFortWindow::CreateViewSiege() {
  _CreateText(XeLocalizedString("SIEGE"), kSiegeCaption, kSiegeCaptionStyle);
  // Made empty; SetSiegeState, at the end of this method, fills it.
  siege_level_ = _CreateText({}, kSiegeLevelAt, kSiegeLevelStyle);
  develop_ = std::make_unique<CommonBtnText>(
      content(), window_file(), kDevelopButton,
      Point{kDevelopX, frame_top() + frame().height - kDevelopAboveBottom});
  develop_->SetText(XeLocalizedString("DEVELOP"), kDevelopCaption);
  develop_->SetUnVisibleSprite(kDevelopDisabled);
  SpriteAddText(develop_->GetSprite(), std::to_string(ctf_.ap_cost_for_siege), kApPriceAt,
                kApPrice);
  AniFileData* popup_file = GetAniFile(AniFile::RewardPopup);
  // The bar is placed by its middle, so half its width is added to the left end: a background 300
  // wide would stand at x 270 + 150 = 420.
  const int half_gauge = GetFrameWidth(popup_file, {kSiegeGauge.row, kSiegeGauge.back}) / 2;
  gauge_ =
      std::make_unique<PercentBar>(content(), popup_file, kSiegeGauge,
                                   BelowFrameTop({kSiegeGaugeLeft + half_gauge, kSiegeGaugeY}));
  SetSiegeState();
}

// The works close with the set-up or once they are complete; whether a lord may develop them at
// all is `SetDevelopBtnOnOff`'s to say.
void ConquestFortWindow::SetSiegeState() {
  siege_level_->SetText("Lv." + std::to_string(fort_.siege_level));
  // This only ever hides the button. Showing it is left to SetDevelopBtnOnOff, so a call here
  // cannot bring it back for a lord who has no party in the fort.
  if (!IsSetup() || fort_.is_siege_max_lv) develop_->SetVisible(false);
  gauge_->SetData(fort_.dp_pct);
}

// Only a lord with a party here develops its siege works, and a lord with no party left to send
// sees no free slot.
void ConquestFortWindow::SetDevelopBtnOnOff() {
  // Outside the set-up the button is left alone here, as SetSiegeState has already hidden it.
  if (IsSetup())
    develop_->SetVisible(HasOwnParty(fort_, Game().lord().id) && !fort_.is_siege_max_lv);
  // With parties still to send, the slots stay as CreateViewTeam left them. At 3 of 3, for
  // instance, the loop below hides the free ones and keeps those that hold a party.
  if (ctf_.my_party_count < ctf_.my_party_count_max) return;
  for (int slot = 0; slot < kSlots; ++slot) {
    own_slots_.SetVisible(slot, MemberInSlot(fort_.ally_members, slot) != nullptr);
  }
}

// Draws all that depends on the fort's record again, after a withdrawal or a visit to the party
// view. Without the clearing, the old buttons would stay beside the new ones.
void ConquestFortWindow::_RebuildTeams() {
  own_slots_.Clear();
  retreats_.Clear();
  enemy_slots_.Clear();
  CreateViewTeam(fort_.ally_members, true);
  CreateViewTeam(fort_.enemy_members, false);
  SetDevelopBtnOnOff();
  SetAllSiegeLv();
  SetSiegeState();
}

// ---- Input ----

int ConquestFortWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Opening: CheckHelpText(); break;
    case State::Idle: _PollIdle(); break;
    case State::HelpText:
    case State::PartyView:
    case State::RetreatQuestion:
    case State::SiegeResult:
    case State::Recovery:
    case State::HelpPopup: _PollChildren(); break;
    case State::EnemyRefused: break;  // Until the warning has gone.
  }
  return 0;
}

void ConquestFortWindow::CheckHelpText() {
  // Set first, so that the early return below leaves the window ready for input.
  state_ = State::Idle;
  // Once a run.
  if (!IsSetup() || std::exchange(Game().memory.fort_setup_help_seen, true)) return;
  popup_ = CreateSysytemWindow(XeLocalizedString("INFO"), ConquestText("FORT_SETUP_HELP"));
  state_ = State::HelpText;
}

// Handles one tap a call: each branch that acts returns, so no second window can open over the
// first.
void ConquestFortWindow::_PollIdle() {
  if (TouchExit()) return;
  if (develop_->Clicked()) return CheckConditionAp();
  if (siege_help_->Clicked()) return CreateWindowSiegeHelp();
  if (fort_help_->Clicked()) return CreateWindowFortHelp();
  if (const auto slot = retreats_.Clicked()) {
    // Kept until the question is answered, for SendNet_Retreat.
    slot_ = *slot;
    popup_ = CreateSelectWindow(ConquestText("RETREAT"), ConquestText("RETREAT_TEXT"),
                                {.text_size = kRetreatTextSize});
    state_ = State::RetreatQuestion;
    return;
  }
  if (const auto slot = own_slots_.Clicked()) return SetArrangement(*slot);
  if (const auto slot = enemy_slots_.Clicked()) SetArrangementEnemy(*slot);
}

// Points equal to the price are enough. With fewer, the recovery window opens instead, and nothing
// is sent when it closes: the player has to tap again.
void ConquestFortWindow::CheckConditionAp() {
  if (Game().lord().action_point >= ctf_.ap_cost_for_siege) return SendNet_Develop();
  recovery_ = std::make_unique<RecoveryWindow>(parent(), RecoveryKind::ActionPoints, z_order() + 1);
  state_ = State::Recovery;
}

void ConquestFortWindow::SetArrangement(int slot) {
  slot_ = slot;
  const MsgCtfFortMember* member = MemberInSlot(fort_.ally_members, slot);
  // Morale is needed only for sending a party to a free slot. An occupied slot opens its party
  // whatever the lord's morale.
  if (!member && Game().lord().morale < ctf_.morale_cost) {
    recovery_ = std::make_unique<RecoveryWindow>(parent(), RecoveryKind::Morale, z_order() + 1);
    state_ = State::Recovery;
    return;
  }
  // A free slot is tested first, since IsMine needs a member to look at.
  const HERO_CONQUEST_VIEW_TYPE view = !member           ? HERO_CONQUEST_VIEW_TYPE::Empty
                                       : IsMine(*member) ? HERO_CONQUEST_VIEW_TYPE::Own
                                                         : HERO_CONQUEST_VIEW_TYPE::Ally;
  party_ = std::make_unique<ConquestHeroSelView>(parent(), z_order() + 1, view, ctf_, member, fort_,
                                                 slot);
  state_ = State::PartyView;
}

void ConquestFortWindow::SetArrangementEnemy(int slot) {
  slot_ = slot;
  // The enemy's parties can be looked into only in the standby phase; in the others a tap brings a
  // warning.
  if (PhaseOf(ctf_) != ConquestPhase::Standby) {
    // Set before the warning is made, whose callback puts the state back to Idle. The other way
    // round, a callback that ran at once would be overwritten and the window would stay stuck.
    state_ = State::EnemyRefused;
    CreateWarningWindow(ConquestText("PARTY_ENEMY_NO"), [this] { state_ = State::Idle; });
    return;
  }
  party_ = std::make_unique<ConquestHeroSelView>(
      parent(), z_order() + 1, HERO_CONQUEST_VIEW_TYPE::Enemy, ctf_,
      MemberInSlot(fort_.enemy_members, slot), fort_, slot);
  state_ = State::PartyView;
}

void ConquestFortWindow::CreateWindowSiegeHelp() {
  // Two damage ranges under the explanation, the present one and the next level's. Values of 10
  // and 20 read as "10 ~ 20".
  const std::string text =
      ConquestText("SIEGE_HELP_TEXT") + "\n\n" + XeLocalizedString("CURRENT_EFFECT") + "  " +
      XeLocalizedString("SIEGE_DAMAGE") + ": " + std::to_string(fort_.siege_value_min) + " ~ " +
      std::to_string(fort_.siege_value_max) + "\n" + XeLocalizedString("NEXT_EFFECT") + "  " +
      XeLocalizedString("SIEGE_DAMAGE") + ": " + std::to_string(fort_.next_siege_value_min) +
      " ~ " + std::to_string(fort_.next_siege_value_max);
  popup_ = CreateSysytemWindow(XeLocalizedString("SIEGE"), text, 23);
  state_ = State::HelpPopup;
}

void ConquestFortWindow::CreateWindowFortHelp() {
  popup_ = CreateSysytemWindow(XeLocalizedString("HELP"), ConquestText("FORT_HELP"), kHelpTextSize);
  state_ = State::HelpPopup;
}

void ConquestFortWindow::_PollChildren() {
  switch (state_) {
    case State::PartyView:
      // Checked on each call, before PollDialog: while the party view reports 1, this window's
      // content is hidden behind it.
      if (party_) content()->SetVisible(party_->result() != 1);
      if (PollDialog(party_)) {
        // The party view may have closed while the content was still hidden.
        content()->SetVisible(true);
        // The party view was given the fort and the event's record, so the slots are drawn again
        // from both, even if nothing was changed.
        _RebuildTeams();
        state_ = State::Idle;
      }
      break;
    case State::RetreatQuestion:
      if (const auto question = PollDialog(popup_)) {
        // Back to Idle whatever the answer; only a confirmed question sends the request.
        state_ = State::Idle;
        if (question->confirmed()) SendNet_Retreat();
      }
      break;
    case State::SiegeResult:
      if (PollDialog(siege_result_)) {
        // The fort has held the new values since the reply. Here the level, the gauge and both
        // sides' labels catch up, and the develop button goes if the works are now complete.
        SetSiegeState();
        SetAllSiegeLv();
        state_ = State::Idle;
      }
      break;
    case State::Recovery:
      if (PollDialog(recovery_)) state_ = State::Idle;
      break;
    case State::HelpText:
    case State::HelpPopup:
      if (PollDialog(popup_)) state_ = State::Idle;
      break;
    // ProcLogic does not call this method in these states; they are listed so that the switch
    // names every state.
    case State::Opening:
    case State::Idle:
    case State::EnemyRefused: break;
  }
}
