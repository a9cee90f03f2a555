/*
 * Runs the window before a battle as a state machine that its owner polls through ProcLogic. The
 * constructors record what is attacked; the poll then advances the window's transition or, once
 * that is over, the current state: idle input, a dialog or a child window. Most dialogs lead back
 * to Idle, from where the player may act again. An ending is stored in outcome_ before the state
 * becomes Finished, and ProcLogic reports it from then on.
 */
#include "Battle/TacticsWindow.h"

#include "Battle/Result/BattleResultView.h"
#include "Battle/TacticRow.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Models/LegionEliteApi.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/RecoveryWindow.h"
#include "Common/Windows/RuneBuyWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroBattleSelView.h"
#include "Hero/HeroView.h"
#include "World/CampWindow.h"
#include "animation/GameCtrl.h"
#include "messages/Constants.h"

namespace {

constexpr TextStyle kNoticeText{.size = 27, .align = Align::Center, .fit = {520, 250}};
constexpr int kNoticeTextY = 90;

}  // namespace

// ---- Making ----

TacticsWindow::TacticsWindow(E_BATTLE_VIEW kind, int value, bool scouted)
    : kind_(kind), value_(value), scouted_(scouted) {
  // The public constructors all delegate here, so the game's target data is reset before any of
  // them sets its own target.
  Game().SetGameTargetData(game_target::kNone, 0, 0);
}

TacticsWindow::TacticsWindow(engine::Node* parent, E_BATTLE_VIEW kind, bool scouted, int z)
    : TacticsWindow(kind, 0, scouted) {
  // No InitView here, unlike in the other public constructors: the target is not known yet, and
  // SetTarget builds the view once it is.
  Init(parent, {16, 0}, z);
}

TacticsWindow::TacticsWindow(engine::Node* parent, E_BATTLE_VIEW kind, const PlaceData& place,
                             const MsgDevan& enemy, int z)
    : TacticsWindow(kind, 0, true) {
  place_ = place;
  devan_ = enemy;
  target_ = TargetApi(enemy);
  Init(parent, {16, 0}, z);
  // Comes last, after the place, the enemy and the target are stored.
  InitView();
}

TacticsWindow::TacticsWindow(engine::Node* parent, E_BATTLE_VIEW kind, const LegionEliteApi& elite,
                             int need_morale, int z)
    : TacticsWindow(kind, need_morale, true) {
  target_ = TargetApi(elite);
  Init(parent, {16, 0}, z);
  InitView();
}

TacticsWindow::TacticsWindow(engine::Node* parent, E_BATTLE_VIEW kind, const MsgWorldBoss& boss,
                             int part, int z)
    : TacticsWindow(kind, part, true) {
  // For this kind value_ holds the boss's part, not a morale cost.
  target_ = TargetApi(boss, part);
  Init(parent, {16, 0}, z);
  InitView();
}

TacticsWindow::TacticsWindow(engine::Node* parent, E_BATTLE_VIEW kind,
                             const MsgLegionScoutResponse& scout, std::string target_lord_id,
                             int need_morale, bool scouted, int z)
    : TacticsWindow(kind, need_morale, scouted) {
  target_ = TargetApi(scout);
  target_lord_id_ = std::move(target_lord_id);
  Init(parent, {16, 0}, z);
  InitView();
}

TacticsWindow::TacticsWindow(engine::Node* parent, E_BATTLE_VIEW kind, const TargetApi& target,
                             int need_morale, int z)
    : TacticsWindow(kind, need_morale, true) {
  target_ = target.Fighters();
  Init(parent, {16, 0}, z);
  InitView();
}

// Defined here, where the child windows' types are complete; the header only declares them, and a
// unique_ptr cannot delete an incomplete type.
TacticsWindow::~TacticsWindow() = default;

void TacticsWindow::SetTarget(const MsgLegionMember& member, const std::vector<MsgHero>& heroes) {
  target_ = TargetApi(member, heroes);
  InitView();
}

void TacticsWindow::SetTarget(const MsgLegion& legion, const MsgLegionFortressResponse& fortress) {
  target_ = TargetApi(legion, fortress);
  InitView();
}

// ---- The tactics of each kind ----

const std::vector<MsgTactic>* TacticsWindow::_Tactics() const {
  const MsgSetting& setting = Game().setting();
  switch (kind_) {
    case BATTLE_VIEW_PVP:
    // A practice, which is one of these two kinds with a value of 0, offers no tactics. The new
    // world below is not subject to that test, so a value of 0 changes nothing there.
    case BATTLE_VIEW_REVENGE: return is_practice() ? nullptr : &setting.pvp_tactics;
    case BATTLE_VIEW_NEWWORLD: return &setting.pvp_tactics;
    case BATTLE_VIEW_FORTRESS: return nullptr;
    case BATTLE_VIEW_ARENA: return &setting.arena_tactics;
    case BATTLE_VIEW_FIELD_INVADER:
    case BATTLE_VIEW_FIELD_BOSS:
    case BATTLE_VIEW_RAID:
    case BATTLE_VIEW_WORLD_BOSS:
    case BATTLE_VIEW_REPLAY:
    case BATTLE_VIEW_CHAMPS:
    case BATTLE_VIEW_CHAMPS_REPLAY:
    case BATTLE_VIEW_NEWWORLD_INVADER: return &setting.pve_tactics;
  }
  return nullptr;
}

const MsgTactic* TacticsWindow::_SelectedTactic() const {
  const std::vector<MsgTactic>* tactics = _Tactics();
  // Null when the kind has no list or the index lies outside it, so callers must check. ssize is
  // signed, which keeps the comparison with the int index free of conversions.
  return tactics && tactic_ >= 0 && tactic_ < std::ssize(*tactics) ? &(*tactics)[tactic_] : nullptr;
}

// An empty list gives no tactic rather than one read past its end.
const MsgTactic* TacticsWindow::_RaidTactic() const {
  const auto& tactics = Game().setting().raid_tactics;
  return tactic_ >= 0 && tactic_ < std::ssize(tactics) ? &tactics[tactic_] : nullptr;
}

// ---- Polling ----

int TacticsWindow::ProcLogic(TacticsOutcome* out) {
  // Updated before the state is looked at, so the countdown goes on behind dialogs and child
  // windows. It is held at 0 once the time has run out.
  if (countdown_ && countdown_label_)
    countdown_label_->SetText(GetStringSec(std::max(0, countdown_->GetTime())));
  // While the opening or closing is in progress no input is polled. When it ends in a closed
  // window, whatever outcome_ holds by then becomes the result, so it must be set before closing.
  if (!_OutOfSight() && ProcTransition()) {
    if (IsClosed()) _Finish(outcome_);
  } else {
    _PollState();
  }
  // Checked after the polling, so an ending reached in this call is reported by this call.
  if (state_ != State::Finished) return 0;
  if (out) *out = outcome_;
  return 1;
}

// Behind the party picker, the camp, the result or a pushed battle, the window's own opening and
// closing are over: only what it waits for is polled.
bool TacticsWindow::_OutOfSight() const {
  switch (state_) {
    case State::Camp:
    case State::Picker:
    case State::SupporterPicker:
    case State::QuickResult:
    case State::SceneChanging:
    case State::PickerCancelled:
    case State::BattlePushed:
    case State::Finished: return true;
    case State::Opening:
    case State::Idle:
    case State::PeaceConfirmation:
    case State::Notice:
    case State::BoosterConfirmation:
    case State::RuneShortage:
    case State::Recovery:
    // Closing counts as in sight because its transition still has to be driven to the end.
    case State::Closing: return false;
  }
  return false;
}

void TacticsWindow::_SetState(State state) { state_ = state; }

void TacticsWindow::_Finish(TacticsOutcome outcome) {
  outcome_ = outcome;
  state_ = State::Finished;
}

void TacticsWindow::_PollIdle() {
  if (TouchExit()) {
    // The state stays Idle: ProcLogic finishes the window when the transition reports it closed.
    outcome_ = TacticsOutcome::Closed;
    return;
  }
  // One action per poll, in this order. The enemies are tried only if the tactics did not take the
  // touch.
  if (Clicked(attack_)) return _OnAttack();
  if (Clicked(camp_)) return _OpenCamp();
  if (Clicked(buy_)) return _AskBuy();
  if (Clicked(quick_)) return _OnQuickAttack();
  if (!TouchTactics()) _TouchEnemies();
}

void TacticsWindow::_OpenCamp() {
  camp_window_ = std::make_unique<CampWindow>(place_.id, place_.dungeon, parent(), z_order() + 1);
  _SetState(State::Camp);
}

// With no tactic on offer there is nothing to buy.
void TacticsWindow::_AskBuy() {
  if (!_SelectedTactic()) return;
  popup_ = CreateSelectWindow(XeLocalizedString("BUY"), XeLocalizedString("BOOSTER_BUY"));
  popup_->SetBtnText(XeLocalizedString("BUY"), SelectResult::Right);
  _SetState(State::BoosterConfirmation);
}

// ---- The attack ----

void TacticsWindow::_OnAttack() {
  // The default for the paths below; those that open a dialog set their own state afterwards.
  _SetState(State::Idle);
  switch (kind_) {
    case BATTLE_VIEW_PVP:
    case BATTLE_VIEW_REVENGE:
    case BATTLE_VIEW_NEWWORLD:
      // In peace mode the player must confirm first; a yes leads to the same picker as the direct
      // way.
      if (Game().lord().is_peace_mode) {
        popup_ = CreateSelectWindow(XeLocalizedString("ATTACK"),
                                    Game().lord().name + XeLocalizedString("ATTACK_PEACE_MSG"));
        return _SetState(State::PeaceConfirmation);
      }
      return CreateHeroSelectView(HERO_BATTLE_VIEW_ALL);
    case BATTLE_VIEW_RAID: return CreateHeroSelectView(HERO_BATTLE_VIEW_ALL);
    case BATTLE_VIEW_ARENA:
    case BATTLE_VIEW_NEWWORLD_INVADER:
      // Only the new world's invader is tested for morale here, and a cost of 0 skips the test.
      // With a cost of 10 and a morale of 7 the recovery window opens; after it closes the player
      // has to press attack again. The arena goes straight to the picker.
      if (value_ != 0 && kind_ == BATTLE_VIEW_NEWWORLD_INVADER && Game().lord().morale < value_) {
        recovery_ = std::make_unique<RecoveryWindow>(parent(), RecoveryKind::Morale, z_order() + 1);
        return _SetState(State::Recovery);
      }
      return CreateHeroSelectView(HERO_BATTLE_VIEW_ALL);
    case BATTLE_VIEW_FIELD_INVADER:
    case BATTLE_VIEW_FIELD_BOSS:
    case BATTLE_VIEW_WORLD_BOSS:
    case BATTLE_VIEW_FORTRESS:
    case BATTLE_VIEW_REPLAY:
    case BATTLE_VIEW_CHAMPS:
    case BATTLE_VIEW_CHAMPS_REPLAY: break;
  }
  // Reached only by the kinds that break out of the switch. Of these only the field kinds can
  // fail, since IsBattleUnit is true for all others.
  if (!IsBattleUnit()) return _ShowNotice("WARNING", "NO_UNIT");
  // Reported after the troop check, so a refused attack does not count as a click for the trigger.
  ReportTriggerClick(TriggerOBJId::BATTLE_TACTIC_ATK_BTN);
  CreateHeroSelectView(is_field() ? HERO_BATTLE_VIEW_PARTY : HERO_BATTLE_VIEW_ALL);
}

// Field battles are fought by the party camped there, which needs troops.
bool TacticsWindow::IsBattleUnit() const {
  if (!is_field()) return true;
  const MsgParty* party = GetParty(place_.id);
  if (!party) return false;
  std::int64_t troops = 0;
  for (const std::string& id : party->hero_ids) {
    const HeroModel* hero = Game().GetHero(id);
    // The player's own heroes are searched first, then the supporters'. An id found in neither
    // adds nothing, so a party of such ids, or of heroes with 0 units, counts as having no troops.
    if (!hero) hero = Game().GetSupporterHero(id);
    if (hero) troops += hero->unit_count;
  }
  return troops != 0;
}

void TacticsWindow::_OnQuickAttack() {
  _SetState(State::Idle);
  const MsgVip* vip = Game().GetMyVipGrade();
  // Either source is enough; without a VIP grade only the second can allow it.
  const bool may_skip = (vip && vip->can_land_skip) || Game().IsExperienceLandSkip();
  std::string_view refusal;
  // The first failing test names the reason. With simple mode off and no troops, the player reads
  // SIMPLE_MODE_ONLY and learns of the troops only on a later try.
  if (!SvClientUserDataManager::Get()->data().simple_mode || !may_skip) {
    refusal = "SIMPLE_MODE_ONLY";
  } else if (!IsBattleUnit()) {
    refusal = "NO_UNIT";
  } else if (!Game().IsReadyLabyrinthHero(place_.id)) {
    refusal = "DEPLOY_EMPTY";
  }
  // No dialog in between: passing every test starts the battle at once.
  if (refusal.empty()) return SetBattleToCampHero();
  _ShowNotice(refusal == "NO_UNIT" ? "WARNING" : "SYSTEM", refusal);
}

// Why the attack cannot be made, with one button.
void TacticsWindow::_ShowNotice(std::string_view title, std::string_view text) {
  popup_ = CreateSysytemWindow(XeLocalizedString(title), {});
  popup_->AddLabelCenter(XeLocalizedString(text), kNoticeTextY, kNoticeText);
  _SetState(State::Notice);
}

// ---- The dialogs ----

void TacticsWindow::_PollState() {
  switch (state_) {
    // The poll gets here only when no transition is running, so input starts after the window has
    // opened.
    case State::Opening: _SetState(State::Idle); break;
    case State::Idle: _PollIdle(); break;
    case State::PeaceConfirmation:
      if (const auto answer = PollDialog(popup_)) {
        // Set before the answer is acted on, so a state chosen by the follow-up call is not
        // overwritten. A refusal simply stays at Idle.
        _SetState(State::Idle);
        if (answer->confirmed()) CreateHeroSelectView(HERO_BATTLE_VIEW_ALL);
      }
      break;
    case State::Notice:
      if (PollDialog(popup_)) _SetState(State::Idle);
      break;
    case State::BoosterConfirmation:
      if (const auto answer = PollDialog(popup_)) {
        // The same order as above: Idle first, then the purchase, which may move on to another
        // state.
        _SetState(State::Idle);
        if (answer->confirmed()) _SendBuyTactic();
      }
      break;
    case State::RuneShortage:
      if (PollDialog(rune_shortage_)) _SetState(State::Idle);
      break;
    case State::Recovery:
      // The same follows whether or not anything was recovered: the window returns to Idle and
      // does not retry the attack.
      if (PollDialog(recovery_)) _SetState(State::Idle);
      break;
    case State::Camp:
      if (const auto camp = PollDialog(camp_window_)) _OnCampClosed(camp->escaped());
      break;
    case State::QuickResult:
      if (const auto result = PollDialog(result_)) {
        // Finishes directly, without a closing transition, because the result was shown in front
        // of this window.
        _Finish(result->won() ? TacticsOutcome::QuickWon : TacticsOutcome::QuickLost);
      }
      break;
    case State::Picker: _PollPicker(); break;
    case State::SupporterPicker: _PollSupporterPicker(); break;
    case State::BattlePushed:
      // Waits until the scene is running again after the pushed battle.
      if (Scenes().IsRunningScene()) _Finish(TacticsOutcome::PushedBack);
      break;
    // Nothing to poll in these states. Closing ends through the transition in ProcLogic;
    // SceneChanging and PickerCancelled last until another method changes the state.
    case State::Closing:
    case State::SceneChanging:
    case State::PickerCancelled:
    case State::Finished: break;
  }
}

// A party that left its camp leaves its place too: the caller shows the place anew.
void TacticsWindow::_OnCampClosed(bool escaped) {
  if (!escaped) return _SetState(State::Idle);
  // Stored before the close begins, because ProcLogic passes outcome_ on when the window is
  // closed.
  outcome_ = TacticsOutcome::Escaped;
  CloseWindow();
  // Camp counts as out of sight, so staying in it would keep ProcLogic from driving the transition
  // and the window would not finish.
  _SetState(State::Closing);
}
