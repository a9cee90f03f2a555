// The game controller's lord: how replies change it, and what is read from it.
#include "Common/Models/FindBy.h"
#include "Common/Models/GameController.h"
#include "Common/Models/MenuBarPort.h"

namespace {

// The menu bar's icons that have to be rebuilt when one alert record replaces another.
struct AlertChange {
  // Has to be built before the stored alert is overwritten, or both sides would be equal. It keeps
  // only the three results and no reference to either record.
  AlertChange(const MsgAlert& before, const MsgAlert& after) {
    // Takes pointers to members and is true as soon as one of those flags differs between the two
    // records.
    const auto differ = [&](auto... flag) { return ((before.*flag != after.*flag) || ...); };
    raid = differ(&MsgAlert::has_raid, &MsgAlert::has_raid_reward, &MsgAlert::has_world_boss,
                  &MsgAlert::has_world_boss_reward, &MsgAlert::is_ctf_setup_phase);
    quest = differ(&MsgAlert::has_completed_daily_fixed_quest, &MsgAlert::has_completed_quest,
                   &MsgAlert::has_completed_event_quest, &MsgAlert::has_event_quest,
                   &MsgAlert::has_new_hero_master_wiki, &MsgAlert::has_completed_master_wiki);
    report =
        differ(&MsgAlert::has_new_report, &MsgAlert::has_new_deposit, &MsgAlert::has_new_exchange);
  }

  // Raid is left out because the callers rebuild that icon themselves: ChangeLordModel does so
  // before the full record is stored.
  void RefreshQuestAndReport(MenuBarPort& bar) const {
    if (quest) bar.UpdateBtnQuest(true);
    if (report) bar.UpdateBtnReport();
  }

  bool raid = false;
  bool quest = false;
  bool report = false;
};

// The bar draws from the stored lord, so each of these stores what the bar is about to read.

void ShowFame(LordModel& lord, const MsgLord& record, MenuBarPort& bar) {
  if (lord.fame == record.fame && lord.fame_max == record.fame_max) return;
  lord.fame = record.fame;
  lord.fame_max = record.fame_max;
  bar.SetExp();
}

void ShowActionPoints(LordModel& lord, const MsgLord& record, MenuBarPort& bar) {
  if (lord.action_point == record.action_point && lord.action_point_max == record.action_point_max)
    return;
  lord.action_point = record.action_point;
  lord.action_point_max = record.action_point_max;
  bar.SetAP(record.action_point, record.action_point_max);
}

void ShowBoosters(LordModel& lord, const MsgLord& record, MenuBarPort& bar) {
  if (lord.boosters.size() == record.boosters.size()) return;
  lord.boosters = record.boosters;
  bar.CreateBtnBooster();
}

// The remaining seconds are stored on every call, but the end time is worked out here only when
// the mode flips: switching at 1000 with 600 seconds left gives 1600.
void ShowPeaceMode(LordModel& lord, const MsgLord& record, MenuBarPort& bar) {
  lord.peace_expires_in = record.peace_expires_in;
  if (lord.is_peace_mode == record.is_peace_mode) return;
  lord.is_peace_mode = record.is_peace_mode;
  lord.shield_ends_at = WallTimeNow() + record.peace_expires_in;
  bar.CreatePeaceMode();
}

}  // namespace

// Starts from a default LordModel, so fields that SetLord leaves alone cannot survive from the
// previous lord. Setting has_lord_ lets ShowUpdate begin to run income, action points, morale and
// the shield.
LordModel& GameController::ResetLord(const MsgLord& record) {
  LordModel fresh;
  fresh.SetLord(record);
  lord_ = std::move(fresh);
  has_lord_ = true;
  return lord_;
}

// Compares the record with the stored lord and redraws only what differs, then stores the whole
// record. The return value tells whether the level changed, in either direction.
bool GameController::ChangeLordModel(const MsgLord& record, MenuBarPort* bar) {
  // With no bar passed and none registered, the bar steps are skipped and only the model changes.
  if (!bar) bar = views.menu_bar;
  const AlertChange icons(lord_.alert, record.alert);
  if (bar && icons.raid) {
    lord_.alert = record.alert;
    bar->CreateRaidAndBackBtn();
  }
  const bool level_changed = lord_.level != record.level;
  lord_.level = record.level;
  if (bar) {
    if (lord_.name != record.name) bar->SetName(record.name);
    ShowFame(lord_, record, *bar);
    if (lord_.rune != record.rune) bar->SetRune(record.rune);
    if (lord_.gold != record.gold) bar->SetGold(record.gold);
    if (lord_.food != record.food) bar->SetFood(record.food);
    if (lord_.morale != record.morale) bar->SetMorale(record.morale);
    ShowActionPoints(lord_, record, *bar);
    ShowBoosters(lord_, record, *bar);
    ShowPeaceMode(lord_, record, *bar);
  }
  // Has to follow the comparisons above, which need the old values. It also has to precede the
  // quest and report icons, which are not drawn until the new alert is stored.
  lord_.SetLord(record);
  if (bar) icons.RefreshQuestAndReport(*bar);
  // Written on every call, so a reply with an unchanged level clears the mark again.
  // IsExperienceBattleSkip reads it.
  return handover.level_up = level_changed;
}

// Redraws a smaller set than ChangeLordModel: fame, morale, peace mode and action points.
bool GameController::ChangeLordModelLv(const MsgLord& record, MenuBarPort* bar) {
  if (!bar) bar = views.menu_bar;
  const bool level_changed = lord_.level != record.level;
  const WallTime shield_ends_at = lord_.shield_ends_at;
  lord_.level = record.level;
  if (bar) {
    ShowFame(lord_, record, *bar);
    if (lord_.morale != record.morale) bar->SetMorale(record.morale);
    ShowPeaceMode(lord_, record, *bar);
    ShowActionPoints(lord_, record, *bar);
  }
  lord_.SetLord(record);
  // Outside peace mode the earlier end time is put back. If it was 1600 and the mode is switched
  // off at 1000 with 0 seconds left, ShowPeaceMode writes 1000 and this line restores 1600.
  if (!lord_.is_peace_mode) lord_.shield_ends_at = shield_ends_at;
  return handover.level_up = level_changed;
}

// Copies just the fields listed here. Gold, food, morale and action points stay as they were,
// nothing is redrawn, and handover.level_up is not touched.
void GameController::ChangeLordModel(const MsgLegionMember& member) {
  lord_.id = member.id;
  lord_.family_name = member.family_name;
  lord_.is_leader = member.is_leader;
  lord_.rank = member.rank;
  lord_.rank_delta = member.rank_delta;
  lord_.might = member.might;
  lord_.level = member.level;
  lord_.is_peace_mode = member.is_peace_mode;
  lord_.medal_raid = member.medal_raid;
  lord_.medal_pvp = member.medal_pvp;
  lord_.medal_remains = member.medal_remains;
}

// The order matters: compare with the old alert, store the new one, then draw, because the bar
// reads the stored lord.
void GameController::ChangeAlert(const MsgAlert& alert) {
  const AlertChange icons(lord_.alert, alert);
  lord_.alert = alert;
  if (!views.menu_bar) return;
  if (icons.raid) views.menu_bar->CreateRaidAndBackBtn();
  icons.RefreshQuestAndReport(*views.menu_bar);
}

void GameController::ChangeResModel(const MsgResource& resource) {
  if (!views.menu_bar) return;
  if (resource.gold != lord_.gold) views.menu_bar->SetGold(resource.gold);
  if (resource.food != lord_.food) views.menu_bar->SetFood(resource.food);
}

// The purse holds what is left after paying, not the price, so the amounts replace the stored ones
// and nothing is subtracted.
void GameController::PayFromPurse(const Purse& left) {
  lord_.gold = left.gold;
  lord_.food = left.food;
  lord_.rune = left.rune;
  if (!views.menu_bar) return;
  views.menu_bar->SetGold(left.gold);
  views.menu_bar->SetFood(left.food);
  views.menu_bar->SetRune(left.rune);
}

int GameController::GetNextTurnTime() const { return SecondsUntil(lord_.next_turn_at); }

// A full bar gives 0 without looking at next_action_point_at, which the clock does not advance
// while the value is at its maximum.
int GameController::GetNextAPTime() const {
  return lord_.action_point < lord_.action_point_max ? SecondsUntil(lord_.next_action_point_at) : 0;
}

int GameController::GetNextMoraleTime() const {
  return lord_.morale < lord_.morale_max ? SecondsUntil(lord_.next_morale_at) : 0;
}

// The check on the mode matters because ChangeLordModelLv can leave an old end time in place after
// peace mode is over.
int GameController::GetNextShieldTime() const {
  return lord_.is_peace_mode ? SecondsUntil(lord_.shield_ends_at) : 0;
}

int GameController::GetNextRankingTime() const { return SecondsUntil(lord_.ranking_at); }

int GameController::GetNextLegionMatchingTime() const {
  return SecondsUntil(lord_.legion_matching_at);
}

int GameController::GetBoostAmount(std::string_view tactic_type) const {
  const auto* booster = FindBy(lord_.tactics, &MsgTacticBooster::type_tactic, tactic_type);
  return booster ? booster->amount : 0;
}

// Null means that no such booster is stored, which the clock's Boosted takes as the plain amount.
// The pointer leads into lord_.boosters, so fetch it again after a lord record has been applied.
const MsgBooster* GameController::GetNowBooster(std::string_view kind) const {
  return FindBy(lord_.boosters, &MsgBooster::type_booster, kind);
}

const MsgVip* GameController::GetMyVipGrade() const {
  return FindBy(config.vips, &MsgVip::id, lord_.vip_id);
}

bool GameController::IsExperienceBattleSkip() const {
  const MsgVip* grade = GetMyVipGrade();
  if (!grade || grade->can_battle_skip) return false;
  // The battle that brought a level-up is still shown under the level it was fought at.
  const int first = setting().vip_tour_lv_min;
  const int last = setting().vip_tour_lv_max;
  // With a range of 5 to 10, level 11 counts right after a level-up, since the battle was fought
  // at 10, and otherwise does not. Level 5 does not count right after a level-up, since that
  // battle was fought at 4. Levels 6 to 10 count either way.
  if (lord_.level < first || lord_.level > last)
    return handover.level_up && lord_.level - 1 == last;
  return lord_.level > first || !handover.level_up;
}

// Uses the current level alone, with both ends of the range included; a recent level-up makes no
// difference here.
bool GameController::IsExperienceLandSkip() const {
  const MsgVip* grade = GetMyVipGrade();
  if (!grade || grade->can_land_skip) return false;
  return setting().vip_tour_lv_min <= lord_.level && lord_.level <= setting().vip_tour_lv_max;
}
