/*
 * Builds the settings record of the demo game and the list of VIP grades, both from constants and
 * without looking at an account. DemoSetting starts from an empty record and fills it from small
 * builders: some return a list or a part that it assigns, while SetTimes, SetLimits and SetGrowth
 * write straight into the record. Those three touch separate fields, so their order is free, but
 * SetTimes and SetGrowth append to lists and must run once per record. Prizes are made by
 * MakeReward and troops come from Units. VipGrades stands apart, and the arena reads it to decide
 * what a lord may do.
 */
#include <fmt/format.h>

#include "standins/server/Catalogue.h"

namespace standins {
namespace {

// Times written with these two are in seconds, so 30 * kMinute is 1800.
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

std::vector<MsgTactic> Tactics() {
  constexpr struct {
    const char *type, *name, *description, *effect;
    int runes;
  } kTactics[] = {
      {"NORMAL", "Advance", "March on the enemy in good order.", "No bonus", 0},
      {"ALL_OUT", "All-out Attack", "Hold nothing back.", "Attack +20%", 10},
      {"CARTE_BLANCHE", "Free Rein", "Let each hero choose the moment.", "Skills +15%", 15},
  };
  std::vector<MsgTactic> tactics;
  for (const auto& row : kTactics) {
    MsgTactic& tactic = tactics.emplace_back();
    tactic.type_tactic = row.type;
    tactic.name = row.name;
    tactic.desc = row.description;
    tactic.effect = row.effect;
    // The price in morale is the same for each tactic; the runes alone tell them apart.
    tactic.need_morale = 1;
    tactic.need_rune = row.runes;
  }
  return tactics;
}

// The bands join without a gap or an overlap: rank 1, ranks 2 to 10, ranks 11 to 100. SeasonPlans
// picks the first two by index, so their order matters and there must be at least two.
std::vector<MsgRewardPlan> RewardPlans() {
  constexpr struct {
    int first_rank, last_rank, runes;
  } kBands[] = {{1, 1, 500}, {2, 10, 200}, {11, 100, 50}};
  std::vector<MsgRewardPlan> plans;
  for (const auto& band : kBands) {
    MsgRewardPlan& plan = plans.emplace_back();
    plan.rank_min = band.first_rank;
    plan.rank_max = band.last_rank;
    // Gold follows from the runes: the first rank gets 500 runes and 50,000 gold, the last band 50
    // runes and 5,000 gold.
    plan.rewards = {MakeReward("RUNE", band.runes), MakeReward("GOLD", 100 * band.runes)};
  }
  return plans;
}

// The season of the new world adds its own prizes: a castle's frame, and a statue for the first.
std::vector<MsgRewardPlan> SeasonPlans() {
  std::vector<MsgRewardPlan> plans = RewardPlans();
  // No table knows this kind, so MakeReward leaves the bare kind as the name and the next line
  // replaces it.
  MsgReward frame = MakeReward("MAP_FRAME", 1);
  frame.name = "Castle frame";
  MsgReward statue = MakeReward("MAP_STATUE", 1);
  statue.name = "Statue";
  // Put in front, so the first rank reads frame, statue, runes, gold, and ranks 2 to 10 read
  // frame, runes, gold. The last band keeps the plain prizes.
  plans[0].rewards.insert(plans[0].rewards.begin(), {frame, statue});
  plans[1].rewards.insert(plans[1].rewards.begin(), frame);
  return plans;
}

// The world boss also rewards those beyond the first hundred, by their share of its hunters.
std::vector<MsgRewardPlan> WorldBossPlans() {
  std::vector<MsgRewardPlan> plans = RewardPlans();
  // The first entry spells out std::pair because the list's type is deduced from it; the entries
  // after it can then be bare braces.
  for (const auto& [share, gold] : {std::pair{20, 3000}, {50, 1000}}) {
    MsgRewardPlan& plan = plans.emplace_back();
    plan.rank_top = share;
    // These plans are told by a share and not by ranks, so rank_min and rank_max are left alone
    // and the flag marks rank_top as the field in use.
    plan.is_set.rank_top = true;
    plan.rewards = {MakeReward("GOLD", gold)};
  }
  return plans;
}

void SetTimes(MsgSetting& setting) {
  setting.turn_time = kHour;
  setting.morale_refresh = 30 * kMinute;
  setting.ap_refresh_time = 5 * kMinute;
  setting.ap_refresh_amount = 1;
  setting.ctf_army_set_time = 30;
  setting.ctf_battle_wait_time = 5;
  setting.ctf_battle_progress_time = 20;
  // The points rise in time and in runes, while a rune buys more time the longer the wait: 11
  // runes for 600 seconds is about 55 seconds a rune, 400 runes for a day is 216.
  for (const auto& [seconds, runes] :
       {std::pair{0, 1}, {10 * kMinute, 11}, {kHour, 40}, {24 * kHour, 400}}) {
    MsgTimeRuneTable& point = setting.time_rune_table.emplace_back();
    point.time = seconds;
    point.need_rune = runes;
  }
}

void SetLimits(MsgSetting& setting) {
  // In thousandths: 5 stands for half a percent.
  setting.lord_hero_bonus_permil = 5;
  setting.lord_production_bonus_permil = 5;
  setting.legion_create_cost = 50000;
  setting.legion_emblem.emblem1_max = 12;
  setting.legion_emblem.emblem2_max = 15;
  setting.legion_emblem.emblem3_max = 23;
  setting.vip_tour_lv_min = 1;
  setting.vip_tour_lv_max = 10;
  setting.novice_lord_lv = 10;
  setting.defend_lord_need_lv = 5;
  setting.defend_hero_need_lv = 5;
  setting.channel_max = 3;
  setting.party_max_land = 3;
  setting.party_max_dungeon = 1;
  setting.ctf_party_limit = 3;
  setting.ctf_need_ranking = 100;
  setting.need_hero_comment_level = 10;
  setting.arena_level_limit = 10;
  setting.arena_max_refresh_rune = 20;
  setting.champs_level_limit = 15;
  setting.worldmap_level_limit = 15;
  setting.auto_persuade_max_count = 10;
  setting.chaos_enchant_down_level = 7;
  setting.chaos_enchant_destroy_level = 10;
  setting.trade_shop_need_assembly_lv = 3;
  setting.elixir_lab_level_limit = 5;
}

void SetGrowth(MsgSetting& setting) {
  int bonus = 0;
  for (const char* grade : {"NORMAL", "RARE", "SPECIAL", "EPIC", "LEGEND"}) {
    MsgPilBonusTable& row = setting.pil_bonus.emplace_back();
    row.grade = grade;
    // Adds 2 before it stores, so the grades must stay in rising order: NORMAL gets 2, RARE 4, and
    // LEGEND 10.
    row.bonus = bonus += 2;
  }
  for (const std::string_view kind : {"POW", "INT", "LEAD", "BALANCE"}) {
    MsgGrowthPolicy& policy = setting.growth_policies.emplace_back();
    policy.type_growing = kind;
    // The stat that a policy is named after may grow to 60 and the others to 40. BALANCE matches
    // none of the three tests, so all of its limits are 40.
    policy.max_bonus_stat.power = kind == "POW" ? 60 : 40;
    policy.max_bonus_stat.intel = kind == "INT" ? 60 : 40;
    policy.max_bonus_stat.lead = kind == "LEAD" ? 60 : 40;
  }
}

MsgFriendSetting FriendSetting() {
  MsgFriendSetting friends;
  friends.friend_max = 30;
  friends.sarvoth_point_pick = 100;
  friends.sarvoth_point_take = 10;
  friends.sarvoth_point_take_fb = 20;
  friends.sarvoth_point_take_fb_comeback = 50;
  // Seven days, or 604,800 seconds.
  friends.fb_comeback_time = 7 * 24 * kHour;
  friends.sarvoth_point_rewards = {"Gold, up to 20,000", "Food, up to 30,000", "Runes, up to 10",
                                   "A hero of the tavern"};
  return friends;
}

MsgUrlSetting Links() {
  MsgUrlSetting links;
  links.cafe_url = "https://example.org/community";
  links.help_url = "https://example.org/help";
  links.friend_url = "https://example.org/friends";
  links.forum_url = "https://example.org/forum";
  links.fb_url = "https://example.org/social";
  return links;
}

MsgEventSwitch Switches() {
  MsgEventSwitch on;
  // A switch that is not named in this function keeps the default of the record.
  on.enable_dungeon_content = on.enable_ctf_content = on.enable_world_boss = true;
  on.enable_arena = on.enable_champs = on.enable_worldmap = true;
  on.enable_menu_cafe = on.enable_menu_help = on.enable_menu_forum = true;
  on.enable_collect_wiki = on.enable_master_wiki = on.enable_apple_tree = true;
  on.enable_shop_rune = on.enable_account_move = true;
  return on;
}

// Who may take what a member stored in the legion's vault.
std::vector<MsgVaultPermission> VaultPermissions() {
  // The first three levels narrow from everyone down to the officers, each a part of the one
  // before. NEWCOMERS breaks that pattern: it admits newbies alone and shuts out even the leader.
  const struct {
    const char* id;
    const char* name;
    bool leader, vice_leader, member, newbie;
  } kLevels[] = {{"EVERYONE", "Everyone", true, true, true, true},
                 {"MEMBERS", "Members", true, true, true, false},
                 {"OFFICERS", "Officers", true, true, false, false},
                 {"NEWCOMERS", "Newcomers", false, false, false, true}};
  std::vector<MsgVaultPermission> levels;
  for (const auto& level : kLevels) {
    MsgVaultPermission& permission = levels.emplace_back();
    permission.id = level.id;
    permission.name = level.name;
    permission.leader = level.leader;
    permission.vice_leader = level.vice_leader;
    permission.member = level.member;
    permission.newbie = level.newbie;
  }
  return levels;
}

}  // namespace

MsgSetting DemoSetting() {
  MsgSetting setting;
  // Units hands out a constant reference to its shared list, so filling this field leaves that
  // list as it was.
  setting.world_units = Units();
  // One call fills all six lists with equal contents. To change the tactics of one kind of battle,
  // give it an assignment of its own after this one.
  setting.pvp_tactics = setting.pve_tactics = setting.raid_tactics = setting.defend_tactics =
      setting.ctf_tactics = setting.arena_tactics = Tactics();
  setting.reward_plans = setting.raid_reward_plans = setting.champs_reward_plans = RewardPlans();
  setting.worldmap_lord_reward_plans = setting.worldmap_legion_reward_plans = SeasonPlans();
  setting.world_boss_dmg_reward_plans = setting.world_boss_cnt_reward_plans = WorldBossPlans();
  setting.friend_setting = FriendSetting();
  setting.url_setting = Links();
  setting.event_switch = Switches();
  setting.token_vender_desc = "Token Trader";
  setting.account_link_status = "NONE";
  SetTimes(setting);
  SetLimits(setting);
  setting.vault_permissions = VaultPermissions();
  SetGrowth(setting);
  return setting;
}

std::vector<MsgVip> VipGrades() {
  std::vector<MsgVip> grades;
  for (int number = 0; number <= 5; ++number) {
    MsgVip& grade = grades.emplace_back();
    // The arena finds a lord's grade by comparing his vip_id with this text, so it must stay the
    // bare number.
    grade.id = std::to_string(number);
    grade.name = fmt::format("VIP {}", number);
    // Grows with the square: 500 for grade 0, 2,000 for grade 1, 4,500 for grade 2 and 18,000 for
    // grade 5.
    grade.need_point = 500 * (number + 1) * (number + 1);
    grade.can_battle_skip = number >= 1;
    grade.can_land_skip = number >= 2;
    // The arena checks these two before it takes runes for another opponent or for the cool time,
    // so both can be bought from grade 3 on.
    grade.can_arena_refresh = grade.can_arena_reset_fight_cool = number >= 3;
    // Runs from 5 at grade 0 to 10 at grade 5.
    grade.arena_fight_chance_max = 5 + number;
  }
  return grades;
}

}  // namespace standins
