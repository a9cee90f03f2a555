/*
 * Works out what the legion's skill, soul shop and donation views show, from records and numbers
 * passed in: places, rows, locks, prices and rank text. Nothing is remembered between calls, and
 * only the two RefreshCosts functions change what the caller holds, writing new stock counts into
 * its skills. CanAfford trusts the have_count stored in each price, so those counts must be
 * refreshed after a purchase or a payment before it is asked again.
 */
#include "legion/LegionSkillRules.h"

#include <algorithm>

#include "Common/Models/LegionModel.h"
#include "Common/Util/StringFormat.h"
#include "messages/Constants.h"

namespace {

// The position here is the row on screen, so reordering the ids moves the skills.
constexpr std::string_view kFixedActiveSkills[] = {"SKILL8001", "SKILL8002", "SKILL8003",
                                                   "SKILL8004"};

// The member pointer lets one loop serve both kinds of skill, as active ones keep their prices in
// `costs` and passive ones in `next_costs`.
template <typename Skill>
void ForEachCost(std::vector<Skill>& skills, std::vector<MsgCost> Skill::* costs,
                 const auto& change) {
  for (Skill& skill : skills) {
    for (MsgCost& cost : skill.*costs) change(cost);
  }
}

}  // namespace

// The last number splits the nodes into two groups whose positions overlap: {270, 60} is LSKILL00
// in group 0 and LSKILL30 in group 1. The array does not run in screen order either, since
// LSKILL11 stands at the top left of its group.
const std::array<PassiveTreeNode, 25> kPassiveTree = {{
    {"LSKILL00", {270, 60}, 0},   {"LSKILL01", {490, 60}, 0},   {"LSKILL02", {50, 300}, 0},
    {"LSKILL03", {270, 300}, 0},  {"LSKILL04", {490, 300}, 0},  {"LSKILL05", {50, 540}, 0},
    {"LSKILL06", {270, 540}, 0},  {"LSKILL07", {490, 540}, 0},  {"LSKILL08", {160, 780}, 0},
    {"LSKILL09", {490, 780}, 0},  {"LSKILL10", {160, 1020}, 0}, {"LSKILL11", {50, 60}, 0},
    {"LSKILL30", {270, 60}, 1},   {"LSKILL42", {490, 60}, 1},   {"LSKILL31", {270, 300}, 1},
    {"LSKILL32", {490, 300}, 1},  {"LSKILL33", {50, 540}, 1},   {"LSKILL34", {270, 540}, 1},
    {"LSKILL35", {490, 540}, 1},  {"LSKILL36", {50, 780}, 1},   {"LSKILL37", {270, 780}, 1},
    {"LSKILL38", {490, 780}, 1},  {"LSKILL39", {50, 1020}, 1},  {"LSKILL40", {270, 1020}, 1},
    {"LSKILL41", {490, 1020}, 1},
}};

// Widened before the multiplication, because 30,000,000 points times 100 no longer fits an int.
// The result is cut, not rounded, so 2 of 3 gives 66, and it is not capped: 150 of 100 gives 150.
int BossPointPercent(int points, int maximum) {
  if (maximum <= 0) return 0;
  return static_cast<int>(static_cast<int64_t>(points) * 100 / maximum);
}

// A listed id keeps its row wherever the server puts it, so SKILL8003 is in row 2 even when it
// comes first; other skills take their index in the list.
int ActiveSkillRow(const MsgLegionActiveSkill& skill, int index) {
  const auto* fixed = std::ranges::find(kFixedActiveSkills, skill._id);
  return fixed == std::end(kFixedActiveSkills)
             ? index
             : static_cast<int>(fixed - std::begin(kFixedActiveSkills));
}

// The highest row plus one, not the number of skills: a list holding only SKILL8003 needs 3 rows,
// and an empty list 0.
int ActiveSkillRows(std::span<const MsgLegionActiveSkill> skills) {
  int rows = 0;
  for (int index = 0; index < std::ssize(skills); ++index) {
    rows = std::max(rows, ActiveSkillRow(skills[index], index) + 1);
  }
  return rows;
}

const MsgLegionSkill* FindPassiveSkill(std::span<const MsgLegionSkill> skills,
                                       std::string_view id) {
  const auto skill = std::ranges::find(skills, id, &MsgLegionSkill::_id);
  return skill == skills.end() ? nullptr : &*skill;
}

// A needed skill that is absent from the list counts as not met.
bool PrerequisiteMet(const MsgLegionSkillPrecede& need, std::span<const MsgLegionSkill> skills) {
  const MsgLegionSkill* skill = FindPassiveSkill(skills, need.need_id);
  return skill && skill->level >= need.need_lv;
}

// Only a skill still at level 0 can be locked; once learned, it stays open whatever its
// prerequisites say. A skill without prerequisites is open from the start, as all_of holds for an
// empty list.
bool IsPassiveLocked(const MsgLegionSkill& skill, std::span<const MsgLegionSkill> skills) {
  return skill.level == 0 &&
         !std::ranges::all_of(skill.preceding_skills, [&](const MsgLegionSkillPrecede& need) {
           return PrerequisiteMet(need, skills);
         });
}

// Having exactly the needed count is enough, and an empty price can always be paid.
bool CanAfford(std::span<const MsgCost> costs) {
  return std::ranges::all_of(
      costs, [](const MsgCost& cost) { return cost.have_count >= cost.need_count; });
}

// Works on its own copy, so the caller's purse is unchanged until it stores the result. Costs of
// other types are skipped, and nothing checks for enough: 50 gold less a price of 80 gives -30, so
// ask CanAfford first.
Purse PaidFrom(Purse purse, std::span<const MsgCost> costs) {
  for (const MsgCost& cost : costs) {
    if (cost.type_cost == g_api_constants.LEGION_SKILL_COST_GOLD) purse.gold -= cost.need_count;
    if (cost.type_cost == g_api_constants.LEGION_SKILL_COST_FOOD) purse.food -= cost.need_count;
    if (cost.type_cost == g_api_constants.LEGION_SKILL_COST_RUNE) purse.rune -= cost.need_count;
  }
  return purse;
}

bool IsLegionOfficer(const MsgLegion& legion, bool is_leader, std::string_view lord_id) {
  return is_leader || GetViceLeader(legion, lord_id);
}

// The first offer of each item goes to `first` and its repeats to `further`, both in the order
// received: items A, B, A give A, B and then A.
SoulshopOffers SplitSoulshop(const std::vector<MsgSoulshopItem>& seal_items) {
  SoulshopOffers offers;
  for (const MsgSoulshopItem& offer : seal_items) {
    const bool seen = std::ranges::any_of(
        offers.first, [&](const MsgSoulshopItem& first) { return first.item.id == offer.item.id; });
    (seen ? offers.further : offers.first).push_back(offer);
  }
  return offers;
}

void RefreshCostsFromOffer(std::vector<MsgLegionActiveSkill>& active,
                           std::vector<MsgLegionSkill>& passive, const MsgSoulshopItem& offer) {
  const auto change = [&](MsgCost& cost) {
    if (cost.cost_id == offer.item.id) cost.have_count = offer.have_count;
  };
  ForEachCost(active, &MsgLegionActiveSkill::costs, change);
  ForEachCost(passive, &MsgLegionSkill::next_costs, change);
}

void RefreshCostsFrom(std::vector<MsgLegionActiveSkill>& active,
                      std::vector<MsgLegionSkill>& passive, std::span<const MsgCost> costs) {
  // A copy: the prices may be those of one of the skills being changed.
  const std::vector<MsgCost> stock(costs.begin(), costs.end());
  // Only prices with a matching cost_id change, and only in their have_count; if an id occurs
  // twice in `stock`, the later entry wins.
  for (const MsgCost& known : stock) {
    const auto change = [&](MsgCost& cost) {
      if (cost.cost_id == known.cost_id) cost.have_count = known.have_count;
    };
    ForEachCost(active, &MsgLegionActiveSkill::costs, change);
    ForEachCost(passive, &MsgLegionSkill::next_costs, change);
  }
}

// The more costs there are, the further left the row begins; the default serves a single cost and
// any count not listed.
int SkillCostStartX(int count) {
  switch (count) {
    case 4: return 75;
    case 3: return 160;
    case 2: return 240;
    default: return 320;
  }
}

int DonationCostStartX(int count) {
  switch (count) {
    case 3: return 140;
    case 2: return 220;
    default: return 320;
  }
}

// A range of one rank is written once: with the word "R", ranks 3 to 3 end in (3R) and ranks 4 to
// 10 in (4~10R).
std::string PeerageRankText(const MsgPeerage& peerage, std::string_view rank_word) {
  if (peerage.rank_min == peerage.rank_max) {
    return StringFormat("%s(%d%s)", peerage.name, peerage.rank_min, rank_word);
  }
  return StringFormat("%s(%d~%d%s)", peerage.name, peerage.rank_min, peerage.rank_max, rank_word);
}
