// The world boss: its state, the buy-off of the cool time, and the rankings of those who fight it,
// among all lords and within the player's legion.

#include "standins/server/services/WorldBoss.h"

#include <algorithm>

#include "messages/Constants.h"
#include "messages/RankingMessages.h"
#include "messages/WorldbossMessages.h"
#include "standins/server/Account.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"
#include "standins/server/services/Battlefield.h"

namespace standins {
namespace {

constexpr int kHour = 60 * 60;
constexpr int kAllOutMorale = 4;

MsgWorldBossPart MakePart(const char* id, const char* name, int64_t hp, int factor) {
  MsgWorldBossPart part;
  part.part_id = id;
  part.name = name;
  MsgHero body = MakeHero("BRENNA", 60);
  body.id = std::string("argoth-") + id;
  body.card_id = "DRAGON";
  body.name = name;
  body.hp_max_64 = 6'000'000'000;
  body.hp_64 = hp;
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

MsgWorldBoss BossNow(const WorldBossLair& lair, const Account& account) {
  MsgWorldBoss boss = lair.boss;
  boss.expires_in = Left(lair, account);
  return boss;
}

}  // namespace

WorldBossLair::WorldBossLair(Account& account) : woke_at(account.now) {
  boss.boss_id = "boss-argoth";
  boss.type_boss = "ARGOTH";
  boss.name = "Argoth the Devourer";
  boss.level = 45;
  boss.expires_in = 5 * kHour;
  boss.life_time = 8 * kHour;
  boss.parts = {MakePart("HEAD", "Head", 4'350'000'000, 150),
                MakePart("WING", "Wings", 5'100'000'000, 120),
                MakePart("BODY", "Body", 6'000'000'000, 100)};
  boss.headcount = 148;
  boss.all_out_count = boss.all_out_max = 3;
  damage = 9'870'000'000;
  attacks = 26;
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

namespace {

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
  reply.damage_rank = lair.damage_rank;
  reply.count_rank = lair.count_rank;
  if (lair.had_previous) {
    reply.prev_boss_summon_ago = lair.previous_summoned_ago;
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

MsgWorldBossRanker Ranker(MsgLegionMember member, int rank, int64_t value) {
  MsgWorldBossRanker ranker;
  ranker.legion_member = std::move(member);
  ranker.legion_member.rank = rank;
  ranker.value = value;
  return ranker;
}

// Every lord that fought the boss, the player at its own place, the others in between.
MsgRankingWorldbossResponse Ranking(Account& account, const MsgRankingWorldbossRequest& request) {
  const WorldBossLair& lair = account.State<WorldBossLair>();
  const Battlefield& field = account.State<Battlefield>();
  const bool by_damage = request.type_ranking == g_api_constants.RANKING_DAMAGE;
  if (!by_damage && request.type_ranking != g_api_constants.RANKING_COUNT) {
    throw Refusal{"No such ranking."};
  }
  const int own = by_damage ? lair.damage_rank : lair.count_rank;
  const int size = std::clamp(request.page_size, 1, 50);
  const int first = request.rank > 0 ? request.rank : std::max(own - size / 2 + 1, 1);
  const char* names[] = {"Halvard", "Brisa", "Ulric", "Sela", "Corr", "Wenna", "Dorn"};
  const char* cards[] = {"ROWAN", "SIGRID", "TORVALD", "UNA", "VAREK", "BRENNA", "CORVIN"};
  MsgRankingWorldbossResponse reply;
  for (int rank = first; rank < first + size && rank <= lair.boss.headcount; ++rank) {
    if (rank == own) {
      reply.rankers.push_back(
          Ranker(field.members[0], rank, by_damage ? lair.damage : lair.attacks));
      continue;
    }
    MsgLegionMember lord;
    lord.id = "lord-w" + std::to_string(rank);
    lord.name = names[rank % 7] + std::to_string(rank);
    lord.family_name = rank % 3 == 0 ? "Ember Court" : "Stone Wardens";
    lord.level = std::max(60 - rank / 4, 5);
    lord.head_hero.card_id = cards[rank % 7];
    lord.head_hero.grade = "RARE";
    const int64_t value =
        by_damage ? 40'000'000'000 / (rank + 3) : std::max<int64_t>(90 - rank / 2, 1);
    reply.rankers.push_back(Ranker(std::move(lord), rank, value));
  }
  return reply;
}

MsgRankingWorldbosslegionResponse LegionRanking(Account& account,
                                                const MsgRankingWorldbosslegionRequest& request) {
  const WorldBossLair& lair = account.State<WorldBossLair>();
  const bool by_damage = request.type_ranking == g_api_constants.RANKING_DAMAGE;
  if (!by_damage && request.type_ranking != g_api_constants.RANKING_COUNT) {
    throw Refusal{"No such ranking."};
  }
  const std::vector<MsgLegionMember>& members = account.State<Battlefield>().members;
  // Aldwyn leads the damage, the player the count.
  const int64_t damage[] = {lair.damage, 12'400'000'000, 2'100'000'000, 0};
  const int64_t count[] = {lair.attacks, 19, 7, 0};
  MsgRankingWorldbosslegionResponse reply;
  for (size_t i = 0; i < members.size() && i < std::size(damage); ++i) {
    reply.rankers.push_back(Ranker(members[i], 0, by_damage ? damage[i] : count[i]));
  }
  std::ranges::sort(reply.rankers, [](const MsgWorldBossRanker& a, const MsgWorldBossRanker& b) {
    return a.value != b.value ? a.value > b.value : a.legion_member.id < b.legion_member.id;
  });
  for (size_t i = 0; i < reply.rankers.size(); ++i) {
    reply.rankers[i].legion_member.rank = static_cast<int>(i) + 1;
  }
  return reply;
}

const Service kWorldBoss{Info, Rewind, Ranking, LegionRanking};

}  // namespace
}  // namespace standins
