/*
 * Turns conquest records into plain positions, frame numbers, percentages and looks for drawing.
 * The functions keep no state, but PhaseOf and EffectIconFrames compare against g_api_constants,
 * so their answers depend on what it holds. A fort goes from id to index to point, a phase from
 * string to enum to look.
 */
#include "Conquest/ConquestRules.h"

#include <algorithm>

#include "messages/Constants.h"

namespace {

// The forts' ids and the places of the map in the same order.
constexpr std::array<std::string_view, kFortCount> kFortIds = {
    "F01", "F02", "F03", "F04", "F05", "F06", "F07", "F08", "F09", "F10", "F11"};
constexpr std::array<Point, kFortCount> kFortFeet = {{{240, 435},
                                                      {569, 304},
                                                      {845, 232},
                                                      {95, 665},
                                                      {387, 604},
                                                      {556, 592},
                                                      {781, 608},
                                                      {1059, 555},
                                                      {314, 915},
                                                      {743, 893},
                                                      {954, 709}}};

constexpr int kFlagSpread = 30;  // Each flag's shift from the middle when both are shown.

}  // namespace

// The index serves both tables: "F03" gives 2, which FortFoot turns into {845, 232}. An unknown id
// gives the same 0 as "F01".
int GetFortPos(const MsgFortSimple& fort) {
  const auto found = std::ranges::find(kFortIds, fort.id);
  return found == kFortIds.end() ? 0 : static_cast<int>(found - kFortIds.begin());
}

// The clamp keeps the read inside the table: -1 gives the first place and 11 the last.
Point FortFoot(int position) { return kFortFeet[std::clamp(position, 0, kFortCount - 1)]; }

int FortFrame(const MsgFortSimple& fort, const MsgLegion& own) {
  // Tested first, since an empty id would otherwise pass for the other legion's and give 3.
  if (fort.winner_legion_id.empty()) return 0;
  return fort.winner_legion_id == own.id ? 2 : 3;
}

FortFlags FlagsOf(const MsgFortSimple& fort) {
  FortFlags flags;
  const bool allies = fort.ally_party_count > 0;
  const bool enemies = fort.enemy_party_count > 0;
  // With both sides present the flags stand at -30 and 30; a side alone keeps the middle, 0.
  const int spread = allies && enemies ? kFlagSpread : 0;
  if (allies) {
    flags.ally_dx = -spread;
    flags.own_mark = fort.has_my_party;
  }
  if (enemies) flags.enemy_dx = spread;
  return flags;
}

std::vector<int> EffectIconFrames(const std::vector<MsgFortEffect>& effects) {
  const auto& constants = g_api_constants;
  std::vector<int> frames;
  // Effects without an icon add nothing, and a repeated effect repeats its icon.
  for (const MsgFortEffect& effect : effects) {
    if (effect.effect_id == constants.UNIT_MELEE) frames.push_back(6);
    if (effect.effect_id == constants.UNIT_RANGE) frames.push_back(7);
    if (effect.effect_id == constants.UNIT_MAGE) frames.push_back(8);
  }
  return frames;
}

int UnitGaugePercent(int ally_units, int enemy_units) {
  // Widened before adding and multiplying: 30,000,000 units times 100 would overflow an int. The
  // division rounds down, so 2 against 1 gives 66.
  const long long total = static_cast<long long>(ally_units) + enemy_units;
  if (total <= 0) return 0;
  return static_cast<int>(static_cast<long long>(ally_units) * 100 / total);
}

ConquestPhase PhaseOf(const MsgCtf& ctf) {
  const auto& constants = g_api_constants;
  const std::string& phase = ctf.battle_phase;
  if (phase == constants.CTF_PHASE_WAITING) return ConquestPhase::Waiting;
  if (phase == constants.CTF_PHASE_SETUP) return ConquestPhase::Setup;
  if (phase == constants.CTF_PHASE_STANDBY) return ConquestPhase::Standby;
  if (phase == constants.CTF_PHASE_BATTLE) return ConquestPhase::Battle;
  if (phase == constants.CTF_PHASE_RESULT) return ConquestPhase::Result;
  return ConquestPhase::Other;
}

PhaseLook PhaseLookOf(ConquestPhase phase) {
  switch (phase) {
    case ConquestPhase::Setup: return {"CONQUEST_SET", palette::kGreen, 0};
    case ConquestPhase::Standby: return {"CONQUEST_STANDBY", palette::kAmber, 1};
    case ConquestPhase::Battle: return {"CONQUEST_BATTLE", palette::kRed, 2};
    // Waiting, Result and Other share this look, which lights the same bar frame as Battle.
    default: return {"CONQUEST_NEXT", palette::kPurple, 2};
  }
}

void SortByDamage(std::vector<MsgCtfMedaler>& medallists) {
  // The sort is not stable, so medallists with equal damage may change places.
  std::ranges::sort(medallists, std::ranges::greater{}, &MsgCtfMedaler::damage_given);
}
