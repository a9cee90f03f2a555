#include "standins/server/BattleReports.h"

#include <algorithm>

#include "standins/server/Account.h"
#include "standins/server/BattleScript.h"
#include "standins/server/Catalogue.h"

namespace standins {
namespace {

constexpr char kCleave[] = "SKILL0001";
constexpr char kVolley[] = "SKILL0002";
constexpr char kFireball[] = "SKILL0003";
constexpr char kMend[] = "SKILL0004";
constexpr char kShieldBash[] = "SKILL0005";
constexpr char kWarCry[] = "SKILL0006";
constexpr auto& kWall = BattleScript::kWall;

constexpr int kAll = 100;  // Percent: a killing blow.
constexpr int kTurnLimit = 30;
constexpr int64_t kDragonHitPoints = 6'000'000'000;

std::vector<MsgHero> Heroes(std::initializer_list<const char*> cards, int level) {
  std::vector<MsgHero> heroes;
  for (const char* card : cards) heroes.push_back(MakeHero(card, level));
  return heroes;
}

// The lord's own heroes of these cards, as his hero list shows them; a card he does not hold
// comes at the level the other parties' heroes have.
std::vector<MsgHero> OwnHeroes(const Account& account, std::initializer_list<const char*> cards) {
  constexpr int kStrangerLevel = 24;
  std::vector<MsgHero> heroes;
  for (const char* card : cards) {
    const auto own = std::ranges::find(account.heroes, std::string_view(card), &MsgHero::card_id);
    heroes.push_back(own != account.heroes.end() ? *own : MakeHero(card, kStrangerLevel));
  }
  return heroes;
}

MsgBattlePartyInfo Enemy(std::string name, int level, std::vector<MsgHero> heroes) {
  MsgLord lord;
  lord.id = "enemy";
  lord.name = std::move(name);
  lord.level = level;
  return BattleScript::Party(lord, std::move(heroes));
}

MsgBattlePartyInfo Garrison() {
  return Enemy("Mordane", 26, Heroes({"GARRICK", "MAGNUS", "HILDE", "JORUN"}, 22));
}

MsgBattleReport Opening(const Account& account, std::string type, MsgBattlePartyInfo defenders) {
  MsgBattleReport report;
  report.type_battle = std::move(type);
  report.type_area = "PLAIN";
  report.turn_max = kTurnLimit;
  report.battle_party_attack = BattleScript::Party(
      account.lord, OwnHeroes(account, {"ALDRIC", "DAGNA", "BRENNA", "CORVIN", "LIORA"}));
  report.battle_party_defense = std::move(defenders);
  return report;
}

void Pillage(MsgBattleReport& report, std::string hero, int gold, int food) {
  MsgBattlePillageInfo& loot = report.battle_pillage_infos.emplace_back();
  loot.hero_id = std::move(hero);
  loot.gold = gold;
  loot.food = food;
}

MsgBattleReport FieldBattle(const Account& account) {
  BattleScript script(
      Opening(account, "PVE", Enemy("Brigands", 18, Heroes({"ROWAN", "TORVALD", "QUILL"}, 18))));
  script.Attack("ALDRIC", {"ROWAN", 45});
  script.Attack("ROWAN", {.target = "CORVIN", .bonus = "DODGE"});
  script.Skill("BRENNA", kFireball, {{.target = "TORVALD", .percent = 40, .status = "BURN"}});
  script.Tick("TORVALD", "BURN", 15);
  script.Attack("TORVALD", {"DAGNA", 35});
  script.Skill("LIORA", kMend, {{"DAGNA", 20, "HEAL"}});
  script.Attack("QUILL", {"LIORA", kAll, "DAMAGE_ATTR_UP", "NORMAL_ATK_UP"});
  script.Skill("CORVIN", kVolley, {{"ROWAN", kAll}, {"TORVALD", 20}, {"QUILL", 55}});
  script.Attack("DAGNA", {"QUILL", kAll, "DAMAGE_ATTR_UP"});
  script.Attack("ALDRIC", {"TORVALD", kAll});
  script.report().battle_party_attack.fame_acquired = 120;
  Pillage(script.report(), "ALDRIC", 1500, 800);
  return script.Finish("ATTACK", "NORMAL");
}

MsgBattleReport Siege(const Account& account) {
  MsgBattleReport opening = Opening(account, "PVP", Garrison());
  opening.battle_wall_info.id = kWall;
  opening.battle_wall_info.level = 12;
  opening.battle_wall_info.hp_max = 20'000;
  BattleScript script(std::move(opening));
  MsgBattleReport& report = script.report();
  report.battle_trap_info.level = 7;
  report.battle_trap_info.target_infos = script.Land({{"ALDRIC", 8}, {"DAGNA", 12}});
  script.Duel("ALDRIC", "GARRICK", "ALDRIC");
  script.Capture("ALDRIC", "GARRICK");
  script.Skill("CORVIN", kWarCry,
               {{.target = "ALDRIC", .percent = 25, .effect = "STATUS", .status = "SHIELD"},
                {.target = "DAGNA", .effect = "POW_UP", .status = "ATK_UP"}});
  script.EndInitialTurns();
  script.Attack("DAGNA", {kWall, 60});
  script.Skill("JORUN", kVolley, {{"ALDRIC", 15}, {"BRENNA", 30}, {"LIORA", 25}});
  script.Attack("ALDRIC", {kWall, kAll});
  script.Skill("HILDE", kFireball, {{.target = "DAGNA", .percent = 30, .status = "POISON"}});
  script.Tick("DAGNA", "POISON", 10);
  script.Skill("DAGNA", kShieldBash, {{.target = "MAGNUS", .percent = 50, .status = "STUN"}});
  script.Attack("BRENNA", {"JORUN", kAll, "DAMAGE", "NORMAL_ATK_UP"});
  script.Skill("ALDRIC", kCleave, {{"MAGNUS", kAll}, {"HILDE", kAll}});
  report.battle_party_attack.fame_acquired = 340;
  report.battle_party_attack.medal_acquired = 18;
  Pillage(report, "ALDRIC", 7200, 3100);
  Pillage(report, "DAGNA", 5300, 2400);
  return script.Finish("ATTACK", "NORMAL");
}

MsgBattleReport Bombardment(const Account& account) {
  BattleScript script(Opening(account, "CONQUEST", Garrison()));
  MsgBattleReport& report = script.report();
  report.attacker_siege_info.level = 3;
  report.attacker_siege_info.target_infos = script.Land({{"GARRICK", 10}, {"HILDE", 15}});
  report.defender_siege_info.level = 5;
  report.defender_siege_info.target_infos = script.Land({{"ALDRIC", 20}, {"CORVIN", 30}});
  script.Duel("MAGNUS", "", "MAGNUS");
  script.Attack("GARRICK", {"ALDRIC", 40});
  script.Attack("BRENNA", {.target = "MAGNUS", .bonus = "MISS"});
  script.Attack("HILDE", {"CORVIN", kAll});
  script.Skill("ALDRIC", kCleave, {{"GARRICK", 25}, {"HILDE", 30}});
  report.battle_party_attack.medal_acquired = -6;
  return script.Finish("DEFENSE", "TURN_OVER");
}

MsgHero Dragon() {
  MsgHero dragon = MakeHero("BRENNA", 60);
  dragon.card_id = "DRAGON";
  dragon.name = "Vorgath";
  dragon.nick = "Ancient";
  dragon.hp_64 = dragon.hp_max_64 = kDragonHitPoints;
  return dragon;
}

MsgBattleReport WorldBoss(const Account& account) {
  BattleScript script(Opening(account, "WORLD_BOSS", Enemy("Vorgath", 60, {Dragon()})));
  script.report().type_area = "LAIR";
  script.Attack("ALDRIC", {"DRAGON", 3});
  script.Skill("BRENNA", kFireball, {{"DRAGON", 7, "DAMAGE", "SKILL_ATK_UP"}});
  script.Skill("DRAGON", kFireball, {{"ALDRIC", 60}, {"DAGNA", kAll}, {"LIORA", 80}});
  script.Attack("CORVIN", {"DRAGON", 4});
  script.Attack("DRAGON", {"ALDRIC", kAll});
  return script.Finish("ATTACK", "TURN_OVER");
}

MsgBattleReport Retreat(const Account& account, std::string_view kind) {
  const bool undefended = kind == "RETREAT0";
  const bool defender_left = undefended || kind == "RETREAT2";
  BattleScript script(Opening(account, "PVP", undefended ? Enemy("Mordane", 26, {}) : Garrison()));
  return script.Finish(defender_left ? "ATTACK" : "DEFENSE", std::string(kind));
}

}  // namespace

MsgBattleReport CannedReport(const Account& account, std::string_view link_id) {
  if (link_id == reports::kSiege) return Siege(account);
  if (link_id == reports::kCatapults) return Bombardment(account);
  if (link_id == reports::kWorldBoss) return WorldBoss(account);
  if (std::ranges::count(reports::kRetreats, link_id) > 0) return Retreat(account, link_id);
  return FieldBattle(account);
}

}  // namespace standins
