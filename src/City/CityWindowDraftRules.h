// The barracks' rules that need no screen: the shares of the army gauge, and which draft place
// a running draft stands for.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "messages/Records.h"

// The barracks has three places; a longer list shows its first three.
inline constexpr int kDraftPlaces = 3;

// Whole percents. The frame covers the troops in the city and the reserve among all of them
// (those away in parties too); the two fills are the shares of the idle troops and of the reserve.
struct DraftGauge {
  int frame = 0;
  int idle = 0;
  int reserve = 0;
};
DraftGauge GetDraftGauge(int idle_count, int idle_maximum, int supply_remains, int supply_max,
                         int party_maximum);

std::span<const MsgRecruitSlot> ShownDraftSlots(const std::vector<MsgRecruitSlot>& slots);
// A running draft's target is the place's number, from 1. Null for one that is not in the list.
const MsgRecruitSlot* DraftedSlot(std::span<const MsgRecruitSlot> slots, std::string_view target);
