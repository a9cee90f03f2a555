/*
 * Produces battle reports in two ways and books their results. CannedReport picks a battle written
 * out blow by blow, with the account's own heroes attacking. ClashReport is told who wins and lets
 * ClashScript invent blows that lead there. Both fill in an opening, hand it to a BattleScript,
 * add blows in the order they are to be shown, and close with Finish. JudgeBlow, PaySpoils and
 * BookLosses then work on a finished report; the first can change the winner that the second
 * reads.
 */
#include "standins/server/BattleReports.h"

#include <fmt/format.h>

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
// Beyond the range of a 32-bit int, so it has to go into the `_64` fields.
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
    // The first hero of the card counts if the lord holds several. He is copied, so the account is
    // not touched by what the script does to him.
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

// The attackers are the same five cards in each canned battle, which is why the scripts can name
// them outright.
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
  // Liora has to heal before Quill's blow in the next line, which fells her.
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
  // The wall is filled in before the script takes over the report, as later blows name it as their
  // target.
  MsgBattleReport opening = Opening(account, "PVP", Garrison());
  opening.battle_wall_info.id = kWall;
  opening.battle_wall_info.level = 12;
  opening.battle_wall_info.hp_max = 20'000;
  BattleScript script(std::move(opening));
  MsgBattleReport& report = script.report();
  report.battle_trap_info.level = 7;
  report.battle_trap_info.target_infos = script.Land({{"ALDRIC", 8}, {"DAGNA", 12}});
  script.Duel("ALDRIC", "GARRICK", "ALDRIC");
  // Garrick is out of the battle from here on, so no later line names him. The other three fall to
  // blows further down, which makes the NORMAL victory at the end fit.
  script.Capture("ALDRIC", "GARRICK");
  script.Skill("CORVIN", kWarCry,
               {{.target = "ALDRIC", .percent = 25, .effect = "STATUS", .status = "SHIELD"},
                {.target = "DAGNA", .effect = "POW_UP", .status = "ATK_UP"}});
  // Closes the opening phase: the duel, the capture and the war cry belong before it, the ordinary
  // blows after it.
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
  // The report carries one entry for each looting hero. PaySpoils adds them up, here to 12,500
  // gold and 5,500 food.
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
  // Negative for a defeat: PaySpoils adds it as it is, so the lord loses 6 medals.
  report.battle_party_attack.medal_acquired = -6;
  return script.Finish("DEFENSE", "TURN_OVER");
}

// Borrows the record of an existing card and changes what is shown. The new card id is the name by
// which WorldBoss has it strike and be struck.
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
  // The blows on the dragon come to 3 + 7 + 4 = 14 percent, so it still stands. The battle
  // therefore ends by TURN_OVER, although the attackers are named as winners.
  return script.Finish("ATTACK", "TURN_OVER");
}

// RETREAT0 has no defenders at all and RETREAT2 has them leave, so both go to the attackers; any
// other kind is a win for the defence. No blow is struck, and `kind` itself is reported as the way
// the battle ended.
MsgBattleReport Retreat(const Account& account, std::string_view kind) {
  const bool undefended = kind == "RETREAT0";
  const bool defender_left = undefended || kind == "RETREAT2";
  BattleScript script(Opening(account, "PVP", undefended ? Enemy("Mordane", 26, {}) : Garrison()));
  return script.Finish(defender_left ? "ATTACK" : "DEFENSE", std::string(kind));
}

// A clash's blows, in percent of the struck hero's hit points: the winner's fell a foe in two,
// the loser's graze and fell nobody.
constexpr int kFellingBlow = 50;
constexpr int kGraze = 12;
constexpr int kEnduringTurns = 10;  // Against an opponent who does not fall.

MsgBattlePartyInfo OpponentParty(const Opponent& opponent) {
  MsgLord lord;
  lord.id = opponent.id;
  lord.name = opponent.name;
  lord.level = opponent.level;
  std::vector<MsgHero> heroes = opponent.heroes;
  std::vector<int> slots = opponent.slots;
  for (size_t i = 0; i < heroes.size(); ++i) {
    // ClashScript tells heroes apart by id alone. The index in the made-up id keeps two heroes of
    // the same card from being taken for one.
    if (heroes[i].id.empty())
      heroes[i].id = fmt::format("{}-{}-{}", opponent.id, i, heroes[i].card_id);
    // Heroes without a given place get their index: three heroes with slots {4} end up at {4, 1,
    // 2}.
    if (slots.size() <= i) slots.push_back(static_cast<int>(i));
  }
  return BattleScript::Party(lord, std::move(heroes), slots);
}

// The side's hero ids, from the front place to the back.
std::vector<std::string> InPlaceOrder(const MsgBattlePartyInfo& party) {
  // Sorts pointers, so the party in the report keeps its own order.
  std::vector<const MsgBattleHeroInfo*> infos;
  for (const MsgBattleHeroInfo& info : party.hero_infos) infos.push_back(&info);
  std::ranges::sort(infos, {}, &MsgBattleHeroInfo::slot_id);  // One hero to a place.
  std::vector<std::string> ids;
  for (const MsgBattleHeroInfo* info : infos) ids.push_back(info->hero_before.id);
  return ids;
}

// Writes a clash turn by turn: the sides strike in turn, the attackers first, each side's standing
// heroes one after the other, each at the foremost foe that still stands.
class ClashScript {
 public:
  // Side 0 is the attackers and side 1 the defenders, in `sides_`, `next_` and `winner_` alike.
  ClashScript(MsgBattleReport opening, const Clash& clash)
      : script_(std::move(opening)),
        sides_{InPlaceOrder(script_.report().battle_party_attack),
               InPlaceOrder(script_.report().battle_party_defense)},
        winner_(clash.party_wins ? 0 : 1),
        endured_(clash.endured) {}

  MsgBattleReport Play() {
    // Thirty turns give each side 15 blows, enough for the winner to fell seven foes at two blows
    // each. Against an opponent who endures, the damage is shared out over ten turns instead.
    const int turns = endured_ > 0 ? kEnduringTurns : kTurnLimit;
    for (int turn = 0; turn < turns; ++turn) {
      const int side = turn % 2;
      const std::string* actor = _NextStanding(side);
      const std::string* target = _Foremost(1 - side);
      // Ends the fight early once a side has nobody standing; a party without heroes ends it
      // before the first blow.
      if (actor == nullptr || target == nullptr) break;
      script_.Attack(*actor, _Blow(side, *target, turns - turn));
    }
    // The winner is settled beforehand, so only the way of winning depends on the blows: with a
    // foe still standing, the turns ran out.
    const bool fallen = _Foremost(1 - winner_) == nullptr;
    return script_.Finish(winner_ == 0 ? "ATTACK" : "DEFENSE", fallen ? "NORMAL" : "TURN_OVER");
  }

 private:
  // The pointer leads into `sides_`, which stays unchanged after construction. Null means the
  // whole side has fallen.
  const std::string* _Foremost(int side) const {
    for (const std::string& id : sides_[side]) {
      if (script_.HitPoints(id) > 0) return &id;
    }
    return nullptr;
  }

  const std::string* _NextStanding(int side) {
    const std::vector<std::string>& heroes = sides_[side];
    for (size_t tried = 0; tried < heroes.size(); ++tried) {
      // The position is kept between turns, so the heroes take turns rather than the first
      // striking each time. If the second of three has fallen, the order is first, third, first,
      // third. Each hero is tried once at most, and for an empty side the loop does not run, which
      // also keeps the remainder from dividing by zero.
      const std::string& id = heroes[next_[side]++ % heroes.size()];
      if (script_.HitPoints(id) > 0) return &id;
    }
    return nullptr;
  }

  // `turns_left` counts this one.
  BattleScript::Hit _Blow(int side, const std::string& target, int turns_left) {
    const int64_t hp = script_.HitPoints(target);
    if (side == winner_ && endured_ > 0) {
      // The winner strikes every other turn, so ten turns hold five of his blows, whether he goes
      // first (10 left, 11 / 2 = 5) or second (9 left, 10 / 2 = 5).
      const int64_t blows_left = (turns_left + 1) / 2;
      // An even share of what is still to be dealt, rounded up: 1003 over five blows gives 201,
      // 201, 201, 200 and 200. What a foe has too few hit points to take stays in `endured_` and
      // is spread over the later blows.
      const int64_t amount = std::min(hp, (endured_ + blows_left - 1) / blows_left);
      endured_ -= amount;
      return {.target = target, .amount = amount};
    }
    if (side == winner_) return {.target = target, .percent = kFellingBlow};
    // Leaves the struck hero at least 1 hit point, so the intended winner cannot fall. Of 1000 hit
    // points each graze takes 120; after eight of them 40 remain, the ninth takes 39, and from
    // then on the blows miss.
    const int64_t graze = std::min(hp - 1, _MaxHitPoints(target) * kGraze / 100);
    if (graze <= 0) return {.target = target, .bonus = "MISS"};
    return {.target = target, .amount = graze};
  }

  // Takes the maximum from the hero as he entered the battle. An id found on neither side gives 0,
  // which _Blow turns into a miss.
  int64_t _MaxHitPoints(const std::string& id) {
    for (const auto* party :
         {&script_.report().battle_party_attack, &script_.report().battle_party_defense}) {
      for (const MsgBattleHeroInfo& info : party->hero_infos) {
        if (info.hero_before.id == id) return info.hero_before.hp_max_64;
      }
    }
    return 0;
  }

  // Has to be declared before `sides_`: members are initialised in the order of declaration, and
  // the sides are read from this script's report.
  BattleScript script_;
  std::vector<std::string> sides_[2];
  size_t next_[2] = {0, 0};
  int winner_;
  // Damage still to be dealt to an opponent who does not fall; 0 from the start for an ordinary
  // clash.
  int64_t endured_;
};

}  // namespace

MsgBattleReport ClashReport(const MsgLord& attacker, const Clash& clash) {
  MsgBattleReport opening;
  opening.type_battle = clash.type_battle;
  opening.type_area = clash.type_area;
  opening.turn_max = kTurnLimit;
  opening.battle_party_attack = BattleScript::Party(attacker, clash.party, clash.slots);
  opening.battle_party_defense = OpponentParty(clash.opponent);
  // Fame, medals and loot are entered only for a victory, so after a defeat PaySpoils finds
  // nothing to add from here.
  if (clash.party_wins) {
    MsgBattlePartyInfo& party = opening.battle_party_attack;
    party.fame_acquired = clash.fame;
    party.medal_acquired = clash.medals;
    // The loot is put down to the first hero of the party, so there has to be one.
    if ((clash.gold > 0 || clash.food > 0) && !party.hero_infos.empty()) {
      Pillage(opening, party.hero_infos.front().hero_before.id, clash.gold, clash.food);
    }
  }
  return ClashScript(std::move(opening), clash).Play();
}

// Needs a report that has been played, as it goes by the hit points the defence has left.
// ClashReport names the attackers as winners even when the foe endures; this hands the win to a
// foe still standing. It belongs before PaySpoils, which counts wins and defeats by that field.
void JudgeBlow(MsgBattleReport& report) {
  if (report.battle_party_defense.hp_after_64 > 0) report.type_party_winner = "DEFENSE";
}

void PaySpoils(Account& account, const MsgBattleReport& report) {
  for (const MsgBattlePillageInfo& loot : report.battle_pillage_infos) {
    account.lord.gold += loot.gold;
    account.lord.food += loot.food;
  }
  const MsgBattlePartyInfo& party = report.battle_party_attack;
  account.lord.fame += party.fame_acquired;
  // Medals go into two places: the remaining stock, and the tally for raids or for all other
  // battles. A negative number lowers both.
  account.lord.medal_remains += party.medal_acquired;
  (report.type_battle == "RAID" ? account.lord.medal_raid : account.lord.medal_pvp) +=
      party.medal_acquired;
  // A battle against another lord, in the field or in the arena, goes into his record of them.
  if (report.type_battle == "PVP" || report.type_battle == "ARENA") {
    ++(report.type_party_winner == "ATTACK" ? account.lord.pvp_win_count
                                            : account.lord.pvp_lose_count);
  }
}

std::vector<MsgHero> BookLosses(Account& account, const MsgBattleReport& report) {
  std::vector<MsgHero> party;
  for (const MsgBattleHeroInfo& info : report.battle_party_attack.hero_infos) {
    const MsgHero& after = info.hero_after;
    const auto own = std::ranges::find(account.heroes, after.id, &MsgHero::id);
    // A lent hero is not on the account's list: he is returned as the battle left him, and nothing
    // is stored.
    if (own == account.heroes.end()) {
      party.push_back(after);
      continue;
    }
    // Only troops and hit points are taken over. The hero in the report is a copy from before the
    // battle, and writing it back whole would undo other changes made to the account's hero since.
    own->unit_count = after.unit_count;
    own->hp_64 = after.hp_64;
    party.push_back(*own);
  }
  return party;
}

// A link that matches none of the known ids gets the field battle, so there is a report for any
// link.
MsgBattleReport CannedReport(const Account& account, std::string_view link_id) {
  if (link_id == reports::kSiege) return Siege(account);
  if (link_id == reports::kCatapults) return Bombardment(account);
  if (link_id == reports::kWorldBoss) return WorldBoss(account);
  if (std::ranges::count(reports::kRetreats, link_id) > 0) return Retreat(account, link_id);
  return FieldBattle(account);
}

}  // namespace standins
