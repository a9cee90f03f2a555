/*
 * Works out what the boss windows show: the state of parts, the attacks on offer, picture names,
 * rank shares, plan bands and the layout of the result window. The functions keep no state and
 * answer from their arguments, apart from looking up texts and picture files. Places up to 100 are
 * judged by number and those above by share, in WorldBossRankText and HeldPlanIndex alike. The
 * result window's drawing advances by the same units that ReceiveUnits counts.
 */
#include "World/WorldBossRules.h"

#include <algorithm>

#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "animation/DesignSpace.h"
#include "animation/SZ_Math.h"

namespace {

constexpr int kReceiveRow = 51;
constexpr int kLastReceiveFrame = 3;  // Frames 4 and 6 are the blocks' panels.
constexpr int kRanksByNumber = 100;   // Above it, a place counts by its share of the hunters.

bool SafeName(std::string_view name) {
  return name.find_first_of("/\\") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

}  // namespace

bool IsPartDestroyed(const MsgWorldBossPart& part) {
  return part.heroes.empty() || part.heroes.front().hp_64 <= 0;
}

int AlivePartCount(const MsgWorldBoss& boss) {
  return static_cast<int>(
      std::ranges::count_if(boss.parts, [](const auto& part) { return !IsPartDestroyed(part); }));
}

const MsgWorldBossPart* DrawablePart(const MsgWorldBoss& boss, int index) {
  if (index < 0 || index >= std::ssize(boss.parts)) return nullptr;
  // The pointer leads into boss.parts and is good only until that vector changes. A destroyed part
  // that still has a body is returned too.
  const MsgWorldBossPart& part = boss.parts[index];
  return part.heroes.empty() ? nullptr : &part;
}

int WorldBossMorale(bool all_out) { return all_out ? 4 : 1; }

WorldBossAttacks AttacksOf(const MsgWorldBoss& boss, bool has_boss, const MsgWorldBossPart& part) {
  if (!has_boss) return {};
  const bool destroyed = IsPartDestroyed(part);
  return {.attack = !destroyed,
          .all_out = !destroyed && boss.headcount > 0 && boss.all_out_count > 0};
}

std::string WorldBossPicture(std::string_view type_boss, std::string_view suffix) {
  // The suffix is checked as well, because the boss page builds it from a part_id.
  if (!SafeName(type_boss) || !SafeName(suffix)) return kNotFoundImage;
  std::string name = "WorldBoss/";
  name.append(type_boss).append(suffix);
  return SvPathGetter::Get()->IsFile(name) ? name : kNotFoundImage;
}

int RankShare(int rank, int headcount) {
  if (headcount <= 0) return 0;
  // Adding headcount - 1 rounds up: place 101 of 1,000 gives 11,099 / 1,000 = 11. The 64-bit
  // product keeps ranks past about 21 million from overflowing.
  return static_cast<int>((static_cast<int64_t>(rank) * 100 + headcount - 1) / headcount);
}

std::string WorldBossRankText(int rank, int headcount, bool previous_boss) {
  if (previous_boss && rank == 0) return XeLocalizedString("NO_RANK", text_table::kWorldBoss);
  const std::string place = SZ_NumberChangeCommain(rank);
  if (rank <= kRanksByNumber) return place;
  return StringFormat("%s (%s%d%%)", place, XeLocalizedString("UP_MEMBER", text_table::kWorldBoss),
                      RankShare(rank, headcount));
}

int HeldPlanIndex(const std::vector<MsgRewardPlan>& plans, int rank, int headcount) {
  if (rank <= 0) return -1;
  for (int index = 0; index < std::ssize(plans); ++index) {
    const MsgRewardPlan& plan = plans[index];
    // Above 100 the share is rounded down and must be less than rank_top: place 149 of 1,000 gives
    // 14 and fits a plan for the top 15%, while RankShare writes it as 15%. The first match wins,
    // so a narrower share has to come before a wider one.
    const bool held = rank <= kRanksByNumber
                          ? plan.rank_min <= rank && rank <= plan.rank_max
                          : plan.is_set.rank_top &&
                                (headcount > 0 ? static_cast<int64_t>(rank) * 100 / headcount : 0) <
                                    plan.rank_top;
    if (held) return index;
  }
  return -1;
}

std::string PlanBand(const MsgRewardPlan& plan) {
  if (plan.is_set.rank_top) {
    return StringFormat("%s %d%%", XeLocalizedString("UP_MEMBER", text_table::kWorldBoss),
                        plan.rank_top);
  }
  if (plan.rank_min == plan.rank_max) return StringFormat("%d", plan.rank_min);
  return StringFormat("%d ~ %d", plan.rank_min, plan.rank_max);
}

int ReceiveUnits(int rewards, int damage_rewards, int count_rewards) {
  return rewards + 2 + damage_rewards / 4 + count_rewards / 4;
}

// A window of four units still takes the frame of three; the tallest is for five and more.
Frame ReceiveFrame(int units) {
  const int rows = units - 1;
  if (rows > kLastReceiveFrame) return {kReceiveRow, kLastReceiveFrame};
  // Units of 2, 3, 4 and 5 give frames 1, 2, 2 and 3.
  if (rows == kLastReceiveFrame) return {kReceiveRow, kLastReceiveFrame - 1};
  return {kReceiveRow, std::max(rows, 0)};
}

RewardGrid RewardGridOf(int rewards) {
  if (rewards == 1) return {.columns = 1, .column_width = kScreenWidth / 2, .scale = 1};
  if (rewards == 2 || rewards == 4) {
    return {.columns = 2, .column_width = kScreenWidth / 3 + 10, .scale = 0.9f};
  }
  // Three rewards, or five and more, stand in three columns with smaller icons; four stand two by
  // two.
  return {.columns = 3, .column_width = kScreenWidth / 4 + 20, .scale = 0.7f};
}
