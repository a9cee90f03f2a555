// The world boss: its state, the buy-off of the cool time, and the rankings of those who fight it,
// among all lords and within the player's legion.

#include "standins/server/services/WorldBoss.h"

#include <algorithm>

#include "messages/Constants.h"
#include "messages/RankingMessages.h"
#include "messages/WorldbossMessages.h"
#include "standins/server/Account.h"
#include "standins/server/BattleReports.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Ladder.h"
#include "standins/server/Service.h"
#include "standins/server/World.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Mail.h"

namespace standins {
namespace {

constexpr int kHour = 60 * 60;
constexpr int kPreviousSummonedAgo = 3 * 24 * kHour;  // As the demo begins.
constexpr int kAllOutMorale = 4;

// A part fights at the boss's level, the one that the boss's window shows.
MsgWorldBossPart MakePart(const char* id, const char* name, int level, int64_t hp, int factor) {
  MsgWorldBossPart part;
  part.part_id = id;
  part.name = name;
  MsgHero body = MakeHero("BRENNA", level);
  body.id = std::string("argoth-") + id;
  body.card_id = std::string("ARGOTH_") + id;  // Each part has a picture of its own.
  body.name = name;
  body.hp_64 = body.hp_max_64 = body.original_hp_64 = hp;  // Until its hunters strike.
  part.heroes.push_back(std::move(body));
  part.attack_rewards = {MakeReward("GOLD", 5000), MakeReward("FOOD", 3000)};
  part.clear_rewards = {MakeReward("RUNE", 20), MakeReward("ITEM", 1, "EXP_TOME")};
  part.all_out_factor = factor;
  return part;
}

MsgReward Titled(const char* title, std::string_view kind, int amount, std::string_view id = {}) {
  MsgReward reward = MakeReward(kind, amount, id);
  reward.title = title;
  return reward;
}

int Left(const WorldBossLair& lair, const Account& account) {
  return static_cast<int>(
      std::max<int64_t>(lair.boss.expires_in - (account.now - lair.woke_at), 0));
}

int CoolLeft(const WorldBossLair& lair, const Account& account) {
  return static_cast<int>(std::max<int64_t>(lair.cool_until - account.now, 0));
}

bool Fought(const WorldBossLair& lair) { return lair.attacks > 0; }

MsgWorldBoss BossNow(const WorldBossLair& lair, const Account& account) {
  MsgWorldBoss boss = lair.boss;
  boss.expires_in = Left(lair, account);
  boss.headcount = static_cast<int>(lair.hunters.size()) + (Fought(lair) ? 1 : 0);
  return boss;
}

// The world's lords who have fought the boss, each blow of theirs as strong as his might.
std::vector<WorldBossLair::Hunter> Strangers(const World& world) {
  std::vector<WorldBossLair::Hunter> strangers;
  for (const World::Lord& lord : world.lords) {
    if (lord.boss_attacks == 0) continue;
    strangers.push_back(
        {lord.lord, lord.boss_attacks * WorldBossLair::BlowOf(lord.lord), lord.boss_attacks});
  }
  return strangers;
}

}  // namespace

int64_t WorldBossLair::BlowOf(const MsgLegionMember& lord) {
  return kBlow * lord.might / kMightOfABlow;
}

WorldBossLair::WorldBossLair(Account& account)
    : woke_at(account.now), previous_summoned_at(account.now - kPreviousSummonedAgo) {
  boss.boss_id = "boss-argoth";
  boss.type_boss = "ARGOTH";
  boss.name = "Argoth the Devourer";
  boss.level = 45;
  boss.expires_in = 5 * kHour;
  boss.life_time = 8 * kHour;
  // Of the size that a world of hunters wears down over the boss's life.
  boss.parts = {MakePart("HEAD", "Head", boss.level, 1'450'000'000'000, 150),
                MakePart("WING", "Wings", boss.level, 1'700'000'000'000, 120),
                MakePart("BODY", "Body", boss.level, 2'000'000'000'000, 100)};
  boss.all_out_count = boss.all_out_max = 3;
  // Every hunter's damage is the sum of his blows. The legion's first member beside the player
  // (Aldwyn, as the demo begins) leads its count and its damage, three of his blows all-out on the
  // head; the player has yet to strike this boss, so that his row is what he deals.
  const std::vector<MsgLegionMember> comrades =
      Comrades(account.State<Battlefield>(), account.lord.id, 2);
  hunters = Strangers(account.State<World>());
  const Hunter kComradesHunts[] = {{{}, 22 * kBlow + 3 * kBlow * 150 / 100, 25},
                                   {{}, 7 * kBlow, 7}};
  for (size_t i = 0; i < comrades.size(); ++i) {
    hunters.push_back(kComradesHunts[i]);
    hunters.back().lord = comrades[i];
  }
  boss.headcount = static_cast<int>(hunters.size()) + 1;
  // What the parts have lost of their full hit points is what their hunters have dealt, shared
  // out among them.
  int64_t dealt = 0;
  for (const Hunter& hunter : hunters) dealt += hunter.damage;
  const auto parts = static_cast<int64_t>(boss.parts.size());
  for (MsgWorldBossPart& part : boss.parts) {
    MsgHero& body = part.heroes.at(0);
    body.hp_64 = std::max<int64_t>(
        body.hp_max_64 - dealt / parts - (&part == &boss.parts.back() ? dealt % parts : 0), 1);
  }
  rewards = {Titled("Hunter's share", "GOLD", 30000), Titled("Hunter's share", "FOOD", 20000)};
  damage_rewards = {Titled("Damage rank 37", "RUNE", 50)};
  count_rewards = {Titled("Attack count rank 12", "RUNE", 30)};
}

int64_t AfterWorldBossFight(Account& account, std::string_view part_id, bool all_out) {
  WorldBossLair& lair = account.State<WorldBossLair>();
  if (!lair.awake || Left(lair, account) == 0) throw Refusal{"The world boss is asleep."};
  if (CoolLeft(lair, account) > 0) throw Refusal{"Your heroes are still resting."};
  MsgWorldBossPart& part = Find(lair.boss.parts, &MsgWorldBossPart::part_id, part_id, "part");
  MsgHero& body = part.heroes.at(0);
  if (body.hp_64 <= 0) throw Refusal{"That part has been destroyed."};
  if (all_out && lair.boss.all_out_count <= 0) throw Refusal{"No all-out attack is left."};
  account.Spend({.morale = all_out ? kAllOutMorale : 1});
  const int64_t blow =
      std::min(body.hp_64,
               all_out ? WorldBossLair::kBlow * part.all_out_factor / 100 : WorldBossLair::kBlow);
  body.hp_64 -= blow;
  if (all_out) --lair.boss.all_out_count;
  lair.damage += blow;
  ++lair.attacks;
  lair.cool_until = account.now + WorldBossLair::kCoolSeconds;
  return blow;
}

MsgBattleReport WorldBossReport(const MsgLord& attacker, const Clash& clash) {
  MsgBattleReport report = ClashReport(attacker, clash);
  const MsgBattlePartyInfo& boss = report.battle_party_defense;
  if (boss.hp_after_64 > 0) report.type_party_winner = "DEFENSE";
  return report;
}

const MsgBattleReport& WorldBossBattle(Account& account) {
  Mailbox& mail = account.State<Mailbox>();
  if (const MsgBattleReport* kept = mail.Kept(reports::kWorldBossWaking)) return *kept;
  const WorldBossLair& lair = account.State<WorldBossLair>();
  // The part with the most hit points, as the battle window shows it: the whole dragon.
  const MsgWorldBossPart& part = *std::ranges::max_element(
      lair.boss.parts, {},
      [](const MsgWorldBossPart& part) { return part.heroes.at(0).hp_max_64; });
  Clash clash{.type_battle = "WORLD_BOSS",
              .type_area = "LAIR",
              .opponent = {.id = lair.boss.boss_id,
                           .name = part.name,
                           .level = lair.boss.level,
                           .heroes = part.heroes},
              .endured = WorldBossLair::kBlow};
  for (MsgHero& body : clash.opponent.heroes) {
    body.card_id = "DRAGON";
    body.hp_64 = body.hp_max_64;  // Freshly woken.
  }
  // The party that woke it went in whole, before any of this play's fights, whenever it is first
  // asked for.
  for (MsgHero hero : account.heroes) {
    if (clash.party.size() == 5) break;
    hero.hp_64 = hero.hp_max_64;
    hero.unit_count = hero.unit_max;
    clash.slots.push_back(static_cast<int>(clash.party.size()));
    clash.party.push_back(std::move(hero));
  }
  return mail.battles[std::string(reports::kWorldBossWaking)] =
             WorldBossReport(account.lord, clash);
}

void KeepWorldBossBattle(Account& account, const std::string& report_id, MsgBattleReport battle) {
  Mailbox& mail = account.State<Mailbox>();
  // Under the fight's own id too, which the result shares to the chat.
  mail.battles[report_id] = battle;
  mail.battles[std::string(reports::kWorldBoss)] = std::move(battle);
}

MsgWorldBoss WorldBossNow(Account& account) {
  return BossNow(account.State<WorldBossLair>(), account);
}

namespace {

MsgWorldBossRanker Ranker(MsgLegionMember member, int rank, int64_t value) {
  MsgWorldBossRanker ranker;
  ranker.legion_member = std::move(member);
  ranker.legion_member.rank = rank;
  ranker.value = value;
  return ranker;
}

// Everyone who fought the boss, the player first, so that he stands above those he has drawn
// level with; he is not ranked before his first attack.
struct Hunters {
  Hunters(Account& account, bool by_damage) {
    const WorldBossLair& lair = account.State<WorldBossLair>();
    Battlefield& field = account.State<Battlefield>();
    field.Tally(account);
    // The legion's members as its member list shows them now.
    const auto as_listed = [&](const MsgLegionMember& lord) {
      const auto member = std::ranges::find(field.members, lord.id, &MsgLegionMember::id);
      return member != field.members.end() ? *member : lord;
    };
    if (Fought(lair)) {
      lords.push_back({as_listed(LordAsMember(account.lord)), lair.damage, lair.attacks});
    }
    for (const WorldBossLair::Hunter& hunter : lair.hunters) {
      lords.push_back({as_listed(hunter.lord), hunter.damage, hunter.attacks});
    }
    for (const WorldBossLair::Hunter& hunter : lords) {
      scores.push_back(by_damage ? hunter.damage : hunter.attacks);
    }
  }

  std::vector<WorldBossLair::Hunter> lords;
  std::vector<int64_t> scores;
};

bool ByDamage(const std::string& type_ranking) {
  if (type_ranking == g_api_constants.RANKING_DAMAGE) return true;
  if (type_ranking == g_api_constants.RANKING_COUNT) return false;
  throw Refusal{"No such ranking."};
}

// The player's place by damage or by attack count; 0 before he has fought.
int OwnRank(Account& account, bool by_damage) {
  const Hunters hunters(account, by_damage);
  return Fought(account.State<WorldBossLair>()) ? Ladder(hunters.scores).RankOf(0) : 0;
}

MsgWorldbossInfoResponse Info(Account& account) {
  WorldBossLair& lair = account.State<WorldBossLair>();
  MsgWorldbossInfoResponse reply;
  reply.lord = account.lord;
  if (lair.reward_waiting) {
    reply.has_reward = true;
    reply.rewards = lair.rewards;
    reply.damage_rewards = lair.damage_rewards;
    reply.count_rewards = lair.count_rewards;
    for (const auto* list : {&lair.rewards, &lair.damage_rewards, &lair.count_rewards}) {
      for (const MsgReward& reward : *list) account.Give(reward);
    }
    lair.reward_waiting = false;
    account.lord.alert.has_world_boss_reward = false;
    reply.lord = account.lord;
  }
  if (lair.awake && Left(lair, account) > 0) {
    reply.world_boss = BossNow(lair, account);
    reply.is_set.world_boss = true;
  }
  reply.damage_rank = OwnRank(account, true);
  reply.count_rank = OwnRank(account, false);
  if (lair.had_previous) {
    reply.prev_boss_summon_ago = static_cast<int>(account.now - lair.previous_summoned_at);
    reply.prev_boss_headcount = lair.previous_headcount;
    reply.is_set.prev_boss_summon_ago = reply.is_set.prev_boss_headcount = true;
  }
  reply.cool_time = CoolLeft(lair, account);
  reply.cool_time_max = WorldBossLair::kCoolSeconds;
  reply.attack_rewind_need_rune = WorldBossLair::kRewindRunes;
  reply.attack_rewind_count = lair.rewinds;
  return reply;
}

MsgWorldbossAttackrewindResponse Rewind(Account& account) {
  WorldBossLair& lair = account.State<WorldBossLair>();
  if (CoolLeft(lair, account) == 0) throw Refusal{"Your heroes are ready already."};
  account.Spend({.runes = WorldBossLair::kRewindRunes});
  lair.cool_until = account.now;
  ++lair.rewinds;
  MsgWorldbossAttackrewindResponse reply;
  reply.lord = account.lord;
  if (lair.awake && Left(lair, account) > 0) {
    reply.world_boss = BossNow(lair, account);
    reply.is_set.world_boss = true;
  }
  return reply;
}

MsgRankingWorldbossResponse Ranking(Account& account, const MsgRankingWorldbossRequest& request) {
  const bool by_damage = ByDamage(request.type_ranking);
  const Hunters hunters(account, by_damage);
  const bool ranked = Fought(account.State<WorldBossLair>());
  MsgRankingWorldbossResponse reply;
  for (const auto [entry, rank] : Ladder(hunters.scores)
                                      .Page(request.rank, std::clamp(request.page_size, 1, 50),
                                            ranked ? 0 : hunters.lords.size())) {
    reply.rankers.push_back(Ranker(hunters.lords[entry].lord, rank, hunters.scores[entry]));
  }
  return reply;
}

// The legion's members, those who have not fought at the bottom.
MsgRankingWorldbosslegionResponse LegionRanking(Account& account,
                                                const MsgRankingWorldbosslegionRequest& request) {
  const bool by_damage = ByDamage(request.type_ranking);
  const Hunters hunters(account, by_damage);
  const std::vector<MsgLegionMember>& members = account.State<Battlefield>().members;
  std::vector<int64_t> scores;
  for (const MsgLegionMember& member : members) {
    const auto hunter = std::ranges::find(hunters.lords, member.id,
                                          [](const auto& hunter) { return hunter.lord.id; });
    scores.push_back(
        hunter == hunters.lords.end() ? 0 : hunters.scores[hunter - hunters.lords.begin()]);
  }
  MsgRankingWorldbosslegionResponse reply;
  const Ladder ladder(scores);
  for (const auto [entry, rank] : ladder.Page(1, static_cast<int>(members.size()), 0)) {
    reply.rankers.push_back(Ranker(members[entry], rank, scores[entry]));
  }
  return reply;
}

const Service kWorldBoss{Info, Rewind, Ranking, LegionRanking};

}  // namespace
}  // namespace standins
