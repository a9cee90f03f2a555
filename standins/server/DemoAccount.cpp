/*
 * Puts the starting account together from fixed figures and the catalogue. The order matters: the
 * settings come before the lord, who takes his timers and tactics from them; the lord before the
 * heroes, one of whom becomes his head hero; the buildings before their effects. Registered seeds
 * run on the finished common part, and the tutorial begins after them.
 */
#include "standins/server/DemoAccount.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Tutorial.h"

namespace standins {
namespace {

constexpr int kMenuButtons = 8;
constexpr int kDay = 24 * 60 * 60;

// A static inside the function is made at the first call, so it is there for seeds that other
// files register before main, whichever file is initialised first.
std::vector<void (*)(Account&)>& Seeds() {
  static std::vector<void (*)(Account&)> seeds;
  return seeds;
}

void FillPurse(MsgLord& lord) {
  lord.rune = 1500;
  lord.gold = 120000;
  lord.food = 85000;
  lord.morale = 3;
  lord.morale_max = 4;
  lord.action_point = 48;
  lord.action_point_max = 60;
  lord.magic_stone = 35;
  lord.magic_stone_max = 100;
  lord.supply_remains = 5400;
  lord.supply_max = 6000;
  lord.sarvoth_point = 240;
  lord.ticket_cityguards = 3;
  lord.ticket_tolmero = 2;
  lord.ticket_thiefguild = 1;
}

MsgLord MakeLord(const MsgSetting& setting) {
  MsgLord lord;
  lord.id = "lord-1";
  lord.name = "Ravenna";
  lord.card_id = "DAGNA";  // The head hero's, whose picture stands for the lord.
  lord.level = 24;
  lord.fame = 1300;
  lord.fame_max = 4000;
  lord.might = 18450;
  lord.rank = 128;
  lord.rank_delta = 6;
  lord.medal_raid = 14;
  lord.medal_pvp = 9;
  lord.medal_remains = lord.medal_raid + lord.medal_pvp;  // None spent yet.
  lord.pvp_win_count = 31;
  lord.pvp_lose_count = 12;
  lord.vip_id = "1";
  lord.equip_count_max = 60;
  lord.prison_cell_base_count = 3;
  lord.free_land_refresh_count = 3;
  lord.buttons.resize(kMenuButtons);
  lord.next_turn_in = setting.turn_time;
  lord.morale_cool = setting.morale_refresh;
  lord.action_point_recovers_in = setting.ap_refresh_time;
  lord.next_legion_matching_starts_in = kDay;
  lord.next_ranking_starts_in = 3 * kDay;
  // Tactics that cost no runes get no stock; of each other one the lord holds two.
  for (const MsgTactic& tactic : setting.pvp_tactics) {
    if (tactic.need_rune == 0) continue;
    MsgTacticBooster& stock = lord.tactics.emplace_back();
    stock.type_tactic = tactic.type_tactic;
    stock.amount = 2;
  }
  FillPurse(lord);
  return lord;
}

MsgCity MakeCity() {
  MsgCity city;
  city.base_goldmine = 600;
  city.base_market = 400;
  city.hero_gold = 80;
  city.gold_level_bonus = 120;
  city.total_gold = 1200;
  city.base_farm = 350;
  city.base_ranch = 250;
  city.base_fishing = 150;
  city.hero_food = 60;
  city.food_level_bonus = 90;
  city.total_food = 900;
  return city;
}

void AddHeroes(Account& account, int count) {
  const std::vector<MsgHeroData>& cards = HeroCards();
  // std::cmp_less compares the values across signedness, so a negative count gives no heroes
  // instead of a huge number.
  for (size_t i = 0; std::cmp_less(i, count); ++i) {
    // Levels fall short of the card's maximum by 10 to 19: the first four heroes by 10, 17, 14 and
    // 11.
    const MsgHeroData& card = cards[i % cards.size()];
    // Scattered levels, so that every sort order gives a different list.
    const int level = card.level_max - 10 - static_cast<int>(i * 7 % 10);
    MsgHero& hero = account.AddHero(card.card_id, level);
    // Earlier heroes are older, a minute apart: of 32, the first is set back 32 minutes and the
    // last by one.
    hero.created_at -= static_cast<int>(count - i) * 60;
    // With 12 cards, hero 12, counted from 0, is the second of the first card and has 2 put after
    // his name.
    if (i >= cards.size()) hero.name += fmt::format(" {}", i / cards.size() + 1);
  }
  if (account.heroes.empty()) return;
  auto head = std::ranges::find(account.heroes, account.lord.card_id, &MsgHero::card_id);
  // A short list may lack the lord's card; the first hero then leads, and the lord takes that
  // hero's card.
  if (head == account.heroes.end()) head = account.heroes.begin();
  account.lord.head_hero_id = head->id;
  account.lord.card_id = head->card_id;
}

}  // namespace

DemoSeed::DemoSeed(void (*seed)(Account&)) { Seeds().push_back(seed); }

Account MakeDemoAccount(const DemoOptions& options, int64_t now) {
  Account account;
  account.now = now;
  account.setting = DemoSetting();
  account.lord = MakeLord(account.setting);
  account.city = MakeCity();
  account.buildings = DemoBuildings();
  account.items = DemoItems();
  AddHeroes(account, options.heroes);
  for (const char* type :
       {"HERO_EXPAND", "BAG_EXPAND", "PRISON_EXPAND", "BAG_PALACE", "ELIXIR_EXPAND"}) {
    account.expand_pairs.push_back(MakeExpansion(type, 0));
  }
  for (const char* kind : {"RAID", "AP", "PVP", "EVENT", "CTF", "WORLD_BOSS", "LEGION_BEEP"}) {
    MsgPushSetting& push = account.push_settings.emplace_back();
    push.type_setting = fmt::format("SETTING_PUSH_{}", kind);
    push.value = true;
  }
  ApplyBuildingEffects(account);
  for (const auto seed : Seeds()) seed(account);
  if (options.tutorial) BeginTutorial(account);
  return account;
}

}  // namespace standins
