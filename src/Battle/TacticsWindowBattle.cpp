// From the window before a battle to the battle: the party, the request of each kind and its reply.
#include "Battle/Result/BattleResultView.h"
#include "Battle/TacticsWindow.h"
#include "Common/Models/BattleData.h"
#include "Common/Models/GameController.h"
#include "Common/Models/MenuBarPort.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/RuneBuyWindow.h"
#include "Hero/HeroBattleSelView.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "engine/actions/Actions.h"
#include "messages/ArenaMessages.h"
#include "messages/Constants.h"
#include "messages/ItemMessages.h"
#include "messages/LandMessages.h"
#include "messages/LegionMessages.h"
#include "messages/WorldbossMessages.h"
#include "messages/WorldmapMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr float kReturnDelay = 0.2f;
constexpr int kRevengeContext = 200;

// A hero without a lord name counts as the player's own; otherwise the name has to match the
// player's lord. _Party uses this to tell a borrowed hero from the rest.
bool IsOwnHero(const HeroModel& hero) {
  return hero.lord_name.empty() || hero.lord_name == Game().lord().name;
}

// A replay of chat may have left its viewpoint behind; a battle of the player's own, and its
// result, are seen from the player's side.
void TakeThePlayersSide() { Game().handover.replay_viewpoint.clear(); }

}  // namespace

// ---- The party ----

// The picker lines the party up against the enemies who can still fight.

void TacticsWindow::CreateHeroSelectView(HERO_BATTLE_VIEW_TYPE view) {
  // Revenge goes through two pickers. Unless the caller already asks for the view with a
  // supporter, the list of supporters comes first, and _PollSupporterPicker builds the party
  // picker once one is chosen.
  if (kind_ == BATTLE_VIEW_REVENGE && view != HERO_BATTLE_VIEW_WITH_SUPPORTER) {
    supporters_ = std::make_unique<HeroView>();
    supporters_->InitSort(kRevengeContext, HEROVIEW_SUPPORTER_REVENGE);
    supporters_->SetMadeWhere(HEROVIEW_WHERE_REVENGE);
    supporters_->Init(parent(), z_order() + 1);
    _SetState(State::SupporterPicker);
  } else {
    // The whole chain of comparisons is the condition of the ternary, since || binds tighter than
    // ?:. For these four kinds the values show only after scouting, so an unscouted PVP target
    // gives false; for the other kinds they show regardless.
    const bool shows_values = kind_ == BATTLE_VIEW_PVP || kind_ == BATTLE_VIEW_FORTRESS ||
                                      kind_ == BATTLE_VIEW_ARENA || kind_ == BATTLE_VIEW_NEWWORLD
                                  ? scouted_
                                  : true;
    picker_ = std::make_unique<HeroBattleSelView>(parent(), view, shows_values, target_.Fighters(),
                                                  kind_, z_order() + 1);
    if (view == HERO_BATTLE_VIEW_PARTY) picker_->SetParty(place_.id);
    _SetState(State::Picker);
  }
  CallBack_NowViewOff();
}

// The picker dims the screen itself: the window steps out of sight, and out of the dim, until the
// battle's answer.
void TacticsWindow::CallBack_NowViewOff() {
  HideWindow();
  dim_sprite()->SpriteChangeAlphaTo(0, {.duration = kZoomSeconds});
}

// Does not bring the window back: it drops the picker and ends the window as Closed. Both pickers
// come here when they are left without a choice, the first of them while picker_ is still empty.
void TacticsWindow::CallBack_NowViewOn() {
  picker_.reset();
  _Finish(TacticsOutcome::Closed);
}

void TacticsWindow::_PollSupporterPicker() {
  const auto picker = PollDialog(supporters_);
  if (!picker) return;
  if (!picker->TouchedSelBtn()) return CallBack_NowViewOn();
  // Stored now for the request to come: _Party writes this id into it when it meets the borrowed
  // hero.
  supporter_lord_id_ = picker->supporter_lord_id();
  picker_ = std::make_unique<HeroBattleSelView>(parent(), HERO_BATTLE_VIEW_WITH_SUPPORTER, true,
                                                target_.Fighters(), kind_, z_order() + 1);
  _SetState(State::Picker);
}

void TacticsWindow::_PollPicker() {
  if (!picker_ || !picker_->ProcLogic()) return;
  // Left without a choice: the state changes at once, while the picker itself is destroyed 0.2
  // seconds later by the scheduled callback. That callback works on this window, so the window has
  // to outlive the delay.
  if (!picker_->TouchedSelBtn()) {
    _SetState(State::PickerCancelled);
    content()->ScheduleOnce([this] { CallBack_NowViewOn(); }, kReturnDelay);
    return;
  }
  // No request is sent for this kind: the window ends with PartyChosen instead, leaving the battle
  // to whoever reads that outcome.
  if (kind_ == BATTLE_VIEW_NEWWORLD) return _Finish(TacticsOutcome::PartyChosen);
  NetInit();
}

// Fills the party fields that the battle requests share from the picker, which must still exist.
// hero_ids and slot_ids run in parallel and empty slots are skipped, so the slot has to be sent
// with each hero: hero 11 in slot 0 and hero 12 in slot 2 give hero_ids {11, 12} and slot_ids {0,
// 2}.
template <typename Request>
Request TacticsWindow::_Party() const {
  Request request;
  for (int slot = 0; slot < kPartySlots; ++slot) {
    const HeroModel* hero = picker_->GetSelectedHero(slot);
    if (!hero) continue;
    // Decided at compile time: for a request type without support_lord_id this block is dropped,
    // so one template serves both sorts of request.
    if constexpr (requires { request.support_lord_id; }) {
      if (!IsOwnHero(*hero)) {
        // A borrowed hero is named by its lord and slot and stays out of hero_ids. The request has
        // room for one: a later borrowed hero would replace an earlier one.
        request.support_lord_id = supporter_lord_id_;
        request.support_slot_id = slot;
        continue;
      }
    }
    request.hero_ids.push_back(hero->id);
    request.slot_ids.push_back(slot);
  }
  return request;
}

// ---- The battle request of each kind ----

// A battle's answer finds the window out of sight behind the party picker, and it stays so: the
// reply enters the battle, a refusal ends the window, and a failed transfer is the request
// object's, back to the title.
template <typename Reply>
Receiver<Reply> TacticsWindow::_AwaitBattle(void (TacticsWindow::*on_reply)(const Reply&)) {
  return Await(on_reply, {.refusal = OnRefusal::Close, .stay_hidden = true});
}

// Sends the request that belongs to kind_, with the party read from the picker. A kind with a
// request of its own returns from inside the switch; the raid request after it serves the kinds
// that break out.
void TacticsWindow::NetInit() {
  outcome_ = TacticsOutcome::Closed;
  _SetState(State::Idle);
  const MsgTactic* raid_tactic = _RaidTactic();
  // Without a raid tactic the type goes out as an empty string. Only the world boss and raid
  // requests carry it.
  const std::string raid_type = raid_tactic ? raid_tactic->type_tactic : "";
  switch (kind_) {
    case BATTLE_VIEW_PVP: {
      auto request = _Party<MsgLegionBattleRequest>();
      request.target_lord_id = target_lord_id_;
      return SvNetAPI::Create().legion_battle(request,
                                              _AwaitBattle(&TacticsWindow::OnSuccess_Battle));
    }
    case BATTLE_VIEW_FIELD_INVADER: return _SendInvaderBattle();
    case BATTLE_VIEW_FIELD_BOSS: return _SendBossBattle();
    case BATTLE_VIEW_WORLD_BOSS: {
      auto request = _Party<MsgWorldbossBattleRequest>();
      // What the target's two ids mean depends on its source: for a world boss TargetApi stores
      // the boss in first_id and the part in second_id, for BATTLE_VIEW_NEWWORLD_INVADER the event
      // and the invader.
      request.boss_id = target_.first_id;
      request.part_id = target_.second_id;
      request.type_tactic = raid_type;
      return SvNetAPI::Create().worldboss_battle(
          request, _AwaitBattle(&TacticsWindow::OnSuccess_WorldBossBattle));
    }
    case BATTLE_VIEW_FORTRESS:
      return SvNetAPI::Create().legion_fortressbattle(
          _Party<MsgLegionFortressbattleRequest>(),
          _AwaitBattle(&TacticsWindow::OnSuccess_FortressBattle));
    case BATTLE_VIEW_ARENA:
      return SvNetAPI::Create().arena_battle(_Party<MsgArenaBattleRequest>(),
                                             _AwaitBattle(&TacticsWindow::OnSuccess_ArenaBattle));
    case BATTLE_VIEW_REVENGE: {
      auto request = _Party<MsgLegionRevengeRequest>();
      request.report_id = report_id_;
      return SvNetAPI::Create().legion_revenge(request,
                                               _AwaitBattle(&TacticsWindow::OnSuccess_Revenge));
    }
    case BATTLE_VIEW_NEWWORLD_INVADER: {
      auto request = _Party<MsgWorldmapInvaderattackRequest>();
      request.event_id = target_.first_id;
      request.invader_id = target_.second_id;
      return SvNetAPI::Create().worldmap_invaderattack(
          request, _AwaitBattle(&TacticsWindow::OnSuccess_NewMapInvader));
    }
    case BATTLE_VIEW_RAID:
    case BATTLE_VIEW_REPLAY:
    case BATTLE_VIEW_CHAMPS:
    case BATTLE_VIEW_CHAMPS_REPLAY:
    case BATTLE_VIEW_NEWWORLD: break;
  }
  auto request = _Party<MsgLegionRaidRequest>();
  request.type_tactic = raid_type;
  SvNetAPI::Create().legion_raid(request, _AwaitBattle(&TacticsWindow::OnSuccess_RaidBattle));
}

// The invader of a field, or of a dungeon's floor.
void TacticsWindow::_SendInvaderBattle() {
  // Without devan_ the id is sent empty. In a dungeon the same field_id serves as the dungeon's
  // id.
  const std::string field_id = devan_ ? devan_->field_id : "";
  if (place_.is_dungeon) {
    auto request = _Party<MsgLandDungeoninvaderRequest>();
    request.dungeon_id = field_id;
    return SvNetAPI::Create().land_dungeoninvader(
        request, _AwaitBattle(&TacticsWindow::OnSuccess_DungeonInvader));
  }
  auto request = _Party<MsgLandInvaderRequest>();
  request.field_id = field_id;
  SvNetAPI::Create().land_invader(request, _AwaitBattle(&TacticsWindow::OnSuccess_Invader));
}

// The boss of a field, or of a dungeon's floor; on every floor but the boss's, the dungeon
// remembers the party.
void TacticsWindow::_SendBossBattle() {
  const std::string field_id = devan_ ? devan_->field_id : "";
  if (place_.is_dungeon) {
    auto request = _Party<MsgLandDungeonbossRequest>();
    request.dungeon_id = field_id;
    // A missing dungeon counts as an ordinary floor, so the party is remembered then too. This
    // happens before the request is sent, so it holds whatever the answer is.
    if (!place_.dungeon || !place_.dungeon->is_boss_floor) {
      Game().InitLabyrinthHero(place_.id);
      for (size_t i = 0; i < request.hero_ids.size(); ++i) {
        Game().SetLabyrinthHero(place_.id, request.hero_ids[i], request.slot_ids[i]);
      }
    }
    return SvNetAPI::Create().land_dungeonboss(request,
                                               _AwaitBattle(&TacticsWindow::OnSuccess_DungeonBoss));
  }
  auto request = _Party<MsgLandBossRequest>();
  request.field_id = field_id;
  SvNetAPI::Create().land_boss(request, _AwaitBattle(&TacticsWindow::OnSuccess_Boss));
}

// ---- Boosters ----

void TacticsWindow::_SendBuyTactic() {
  const MsgTactic* selected = _SelectedTactic();
  if (!selected) return;
  const MsgTactic& tactic = *selected;
  const int runes = Game().lord().rune;
  // Having exactly the price is enough. When runes are short, the window that opens is given the
  // difference: a price of 30 with 12 runes in hand passes 18, and no purchase is sent.
  if (tactic.need_rune > runes) {
    rune_shortage_ =
        std::make_unique<RuneBuyWindow>(parent(), tactic.need_rune - runes, z_order() + 1);
    return _SetState(State::RuneShortage);
  }
  // Noted before the request, because the reply handler reports the spending and the selection may
  // have moved to another tactic by then.
  paid_runes_ = tactic.need_rune;
  SvNetAPI::Create().item_buytactic({.type_tactic = tactic.type_tactic, .amount = 1},
                                    Await(&TacticsWindow::OnSuccess_BuyTactic));
}

// The lord is updated first and the icons are rebuilt next, so that selecting the same tactic
// again marks it in the new row and works out its price and buy button afresh.
void TacticsWindow::OnSuccess_BuyTactic(const MsgItemBuytacticResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  CreateTacticsIcon();
  SelectTactics(tactic_);
  AnalysisUseRune("TACTICS", paid_runes_);
}

// ---- The quick attack on a dungeon floor ----

void TacticsWindow::SetBattleToCampHero() {
  // The quick attack skips the picker and sends the remembered party. When the check fails,
  // SetAutoLabyrinthHero has to run first, before the slots are read below.
  if (!Game().CheckLabyrinthHeroUnit(place_.id)) Game().SetAutoLabyrinthHero(place_.id);
  const std::string dungeon = devan_ ? devan_->field_id : "";
  MsgLandDungeonbossRequest request;
  request.dungeon_id = dungeon;
  for (const LabyrinthSlot& slot : Game().GetLabyrinthHero(dungeon)) {
    const HeroModel* hero = Game().GetHero(slot.hero_id);
    // A remembered hero who cannot be found or has no units left is dropped; the others keep their
    // own slots, so the party sent may have gaps.
    if (!hero || hero->unit_count == 0) continue;
    request.hero_ids.push_back(slot.hero_id);
    request.slot_ids.push_back(slot.slot);
  }
  // As a battle's, but the window is in view.
  SvNetAPI::Create().land_dungeonboss(
      request, Await(&TacticsWindow::OnSuccess_DungeonBossQuick, {.refusal = OnRefusal::Close}));
}

// Shows the result at once, with no battle scene. The packet is converted before the result view
// is built, since the view is handed no report of its own. result_ belongs to this object, so the
// object has to live on after CloseWindow for as long as the result is shown.
void TacticsWindow::OnSuccess_DungeonBossQuick(const MsgLandDungeonbossResponse& reply) {
  TakeThePlayersSide();
  SvPacketAdapter::ConvertPacket(reply, place_);
  AnalysisBattleReport(reply.report, "DUNGEON_BOSS");
  result_ = std::make_unique<BattleResultView>(kind_, parent(), Game().lord().id, z_order() + 1);
  CloseWindow();
  _SetState(State::QuickResult);
}

// ---- Replies that lead to the battle ----

void TacticsWindow::SetLandResult(std::string_view kind, const MsgBattleReport& report) {
  Game().SetGameTargetData(kind, report.type_party_winner == g_api_constants.SIDE_ATTACK ? 1 : 0,
                           0);
}

// The common end of the battle replies. The scene data carries no more than the kind and the
// viewer, so callers store the report beforehand. With pushed the battle goes through PushBattle
// and the state becomes BattlePushed; the world boss, arena and new-map invader replies use that,
// the others change the scene outright.
void TacticsWindow::_EnterBattle(const MsgBattleReport& report, std::string_view place,
                                 bool pushed) {
  TakeThePlayersSide();
  AnalysisBattleReport(report, place);
  // Dungeon floors are left out as well, as they run under the same two field kinds.
  if (kind_ != BATTLE_VIEW_FIELD_INVADER && kind_ != BATTLE_VIEW_FIELD_BOSS &&
      kind_ != BATTLE_VIEW_REVENGE) {
    AnalysisBattleField(place, value_);
  }
  const BattleSceneData data{.kind = kind_, .viewer_lord_id = Game().lord().id};
  if (pushed) {
    Scenes().PushBattle(data);
    return _SetState(State::BattlePushed);
  }
  Scenes().SceneChange(SCENE_BATTLE, data);
  _SetState(State::SceneChanging);
}

// Converts the packet first, then records the outcome over the kNone that InitView wrote, then
// enters the battle. The scene is optional in the reply, so its is_set flag travels with it.
void TacticsWindow::OnSuccess_Battle(const MsgLegionBattleResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  SetLandResult(game_target::kPvp, reply.report);
  Game().SetEventSceneData(reply.is_set.scene, reply.scene);
  _EnterBattle(reply.report, "PVP", false);
}

void TacticsWindow::OnSuccess_Revenge(const MsgLegionRevengeResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  SetLandResult(game_target::kRevenge, reply.report);
  Game().SetEventSceneData(reply.is_set.scene, reply.scene);
  _EnterBattle(reply.report, "REVENGE", false);
}

void TacticsWindow::OnSuccess_FortressBattle(const MsgLegionFortressbattleResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  SetLandResult(game_target::kPvp, reply.report);
  _EnterBattle(reply.report, "FORTRESS", false);
}

void TacticsWindow::OnSuccess_RaidBattle(const MsgLegionRaidResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  SetLandResult(game_target::kRaid, reply.report);
  Game().SetEventSceneData(reply.is_set.scene, reply.scene);
  _EnterBattle(reply.report, "RAID", false);
}

// The invaders' replies fill the battle data that is there: a new one, under this report's id.
void TacticsWindow::OnSuccess_Invader(const MsgLandInvaderResponse& reply) {
  Game().InitBattleData(reply.report_id);
  SvPacketAdapter::ConvertPacket(reply);
  SetLandResult(game_target::kDevan, reply.report);
  Game().SetEventSceneData(reply.is_set.scene, reply.scene);
  _EnterBattle(reply.report, "DEVAN", false);
}

// Shares the analytics label DEVAN with the field's invader; the game target is what tells the two
// apart.
void TacticsWindow::OnSuccess_DungeonInvader(const MsgLandDungeoninvaderResponse& reply) {
  Game().InitBattleData(reply.report_id);
  SvPacketAdapter::ConvertPacket(reply);
  SetLandResult(game_target::kDungeonDevan, reply.report);
  _EnterBattle(reply.report, "DEVAN", false);
}

void TacticsWindow::OnSuccess_Boss(const MsgLandBossResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply, place_);
  SetLandResult(game_target::kBoss, reply.report);
  Game().SetEventSceneData(reply.is_set.scene, reply.scene);
  // Reported when the reply is in and not at the press, so a refused battle reports nothing here.
  ReportTriggerClick(TriggerOBJId::BATTLE_FORMATION_ATK_BTN);
  _EnterBattle(reply.report, "BOSS", false);
}

void TacticsWindow::OnSuccess_DungeonBoss(const MsgLandDungeonbossResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply, place_);
  SetLandResult(game_target::kDungeonBoss, reply.report);
  Game().SetEventSceneData(reply.is_set.scene, reply.scene);
  _EnterBattle(reply.report, "DUNGEON_BOSS", false);
}

void TacticsWindow::OnSuccess_WorldBossBattle(const MsgWorldbossBattleResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // The fighters come back with the troops the boss left them, so the bar counts them at once.
  SvPacketAdapter::ChangePartyHeroModel(reply.heroes);
  if (MenuBarPort* bar = Game().views.menu_bar) bar->CreateUnitGauge();
  SvPacketAdapter::ConvertPacket(reply.battle_report, Game().InitBattleData(reply.report_id));
  Game().handover.battle_rewards = reply.rewards;
  _EnterBattle(reply.battle_report, "WORLDBOSS", true);
}

void TacticsWindow::OnSuccess_ArenaBattle(const MsgArenaBattleResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  _EnterBattle(reply.report, "ARENA", true);
}

void TacticsWindow::OnSuccess_NewMapInvader(const MsgWorldmapInvaderattackResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply);
  _EnterBattle(reply.report, "WORLDMAP_INVADER", true);
}
