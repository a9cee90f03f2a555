/*
 * Turns counts and server lists into what the barracks shows, in functions that keep no state.
 */
#include "City/CityWindowDraftRules.h"

#include <algorithm>
#include <cstdint>

#include "Common/Util/StringUtil.h"

namespace {

// 0 when there is nothing to share.
int WholePercent(int64_t part, int64_t total) {
  return total > 0 ? static_cast<int>(part * 100 / total) : 0;
}

}  // namespace

DraftGauge GetDraftGauge(int idle_count, int idle_maximum, int supply_remains, int supply_max,
                         int party_maximum) {
  const int64_t total = int64_t{idle_maximum} + supply_max;
  // With 40 idle of 100, a reserve limit of 100 and a party maximum of 50, the total is 200, the
  // frame 80 and the idle fill 20.
  return {.frame = WholePercent(total, total + party_maximum),
          .idle = WholePercent(idle_count, total),
          .reserve = WholePercent(supply_remains, total)};
}

std::span<const MsgRecruitSlot> ShownDraftSlots(const std::vector<MsgRecruitSlot>& slots) {
  return std::span(slots).first(std::min<size_t>(slots.size(), kDraftPlaces));
}

const MsgRecruitSlot* DraftedSlot(std::span<const MsgRecruitSlot> slots, std::string_view target) {
  // Target "2" gives index 1; "0" gives -1 and so null.
  const int index = SARVOTH::StringUtil::ToNum(target) - 1;
  return index >= 0 && index < std::ssize(slots) ? &slots[index] : nullptr;
}
