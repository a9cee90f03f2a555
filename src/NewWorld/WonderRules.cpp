/*
 * Plain functions without state that turn the event's records into percentages, tiers, texts and
 * picture paths, each with a fixed answer for input it cannot use.
 */
#include "NewWorld/WonderRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Common/Settings/SvPathGetter.h"
#include "Common/Util/StringFormat.h"
#include "messages/Constants.h"

namespace {

constexpr int kEyeFirstGroup = 8;
constexpr int kEyeLastGroup = 13;

}  // namespace

int WonderCleanPercent(const MsgWonder& wonder) {
  // A settled status overrides the hit points, whatever they still say.
  if (wonder.type_status == g_api_constants.WONDER_STATUS_WIN) return 100;
  if (wonder.type_status == g_api_constants.WONDER_STATUS_LOSE) return 0;
  if (wonder.hp_max <= 0) return 0;
  const double share = static_cast<double>(wonder.hp) / static_cast<double>(wonder.hp_max);
  // Any progress shows: 1 of 1000 gives 0.1, rounded up to 1. The clamp holds hit points outside
  // the range to 0 and 100.
  return std::clamp(static_cast<int>(std::ceil(share * 100)), 0, 100);
}

double WonderShare(int64_t damage, int64_t hp_max) {
  if (hp_max <= 0) return 0;
  // 1234 of 100000 gives 123.4, rounded up to 124, hence 1.24.
  return std::ceil(static_cast<double>(damage) / static_cast<double>(hp_max) * 10000) / 100;
}

std::string WonderShareText(int32_t damage_dealt, int64_t hp_max) {
  // Widened before abs, as the lowest int32_t has no positive counterpart in 32 bits.
  const double share = WonderShare(std::abs(static_cast<int64_t>(damage_dealt)), hp_max);
  return StringFormat("%s%.2f%%", damage_dealt < 0 ? "-" : "+", share);
}

std::optional<int> ReachedWonderTier(const std::vector<MsgWonderReward>& tiers, int64_t score) {
  std::optional<int> reached;
  for (int index = 0; index < std::ssize(tiers); ++index) {
    // No early exit: the last match wins, so tiers are expected in rising order of need.
    if (score >= tiers[index].need_point) reached = index;
  }
  return reached;
}

std::string RankBandText(const MsgRewardPlan& plan) {
  if (plan.rank_min == plan.rank_max) return StringFormat("%d", plan.rank_min);
  return StringFormat("%d ~ %d", plan.rank_min, plan.rank_max);
}

int EyeStatusNumber(int eye_group) {
  // Groups outside the range take the nearest end: 3 gives 0, 20 gives 5.
  return std::clamp(eye_group, kEyeFirstGroup, kEyeLastGroup) - kEyeFirstGroup;
}

const MsgWonder* FindWonder(const std::vector<MsgWonder>& wonders, std::string_view wonder_id) {
  for (const MsgWonder& wonder : wonders) {
    if (wonder.wonder_id == wonder_id) return &wonder;
  }
  return nullptr;
}

int WonderNumber(std::string_view wonder_id) {
  if (wonder_id.empty()) return 0;
  const char last = wonder_id.back();
  // Reads one digit only: an id ending in 12 gives 2.
  return last >= '0' && last <= '9' ? last - '0' : 0;
}

std::string WonderBossPicture(std::string_view wonder_id) {
  // The id becomes part of a file path, so anything but a bare name is turned away.
  if (!SvPathGetter::IsBareName(wonder_id)) return {};
  return StringFormat("WorldMap/%s_BOSS.png", wonder_id);
}
