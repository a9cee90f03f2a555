// The figures that the wonder event's windows show: how far a wonder is cleaned, a lord's share of
// it, the prize tier that a score has reached, and the eye's words for its progress.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Records.h"

// The cleaned share of a wonder in per cent, rounded up: all of a won wonder, none of a lost one.
// A wonder without hit points is not cleaned at all.
int WonderCleanPercent(const MsgWonder& wonder);
// A lord's part of a wonder's hit points, in per cent with two decimals, rounded up; 0 for a
// wonder without hit points.
double WonderShare(int64_t damage, int64_t hp_max);
// "+12.35%" for a cleaning, "-1.24%" for a pollution.
std::string WonderShareText(int32_t damage_dealt, int64_t hp_max);
// The tier of prizes that a cleaning score has reached: the last whose need it meets, or none.
std::optional<int> ReachedWonderTier(const std::vector<MsgWonderReward>& tiers, int64_t score);
// "4 ~ 10", or "1" for a plan of one place.
std::string RankBandText(const MsgRewardPlan& plan);
// The number of the eye's status text for its art group (8 to 13): 0 to 5.
int EyeStatusNumber(int eye_group);
// The wonder of that id in a list, or null.
const MsgWonder* FindWonder(const std::vector<MsgWonder>& wonders, std::string_view wonder_id);
// The number that a wonder's id ends in ("WONDER_04" is 4), or 0 for an id that ends in none.
int WonderNumber(std::string_view wonder_id);
// The boss's picture of a wonder, or empty for an id that is not a bare name.
std::string WonderBossPicture(std::string_view wonder_id);
