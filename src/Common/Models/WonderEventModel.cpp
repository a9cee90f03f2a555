/*
 * Takes the season event's state out of the map reply and picks the eye button's art from its
 * progress.
 */
#include "Common/Models/WonderEventModel.h"

#include <algorithm>

#include "messages/Constants.h"

namespace {

constexpr int kPhaseEye = 13;
constexpr int kFirstEye = 8;
constexpr int kPermilPerEye = 200;
constexpr int kCleanPermil = 999;

}  // namespace

WonderEventModel::WonderEventModel(MsgWorldmapIndexResponse& reply)
    : devan_count_(reply.map_event_devan_count) {
  event_.event_id = reply.wonder_event.event_id;
  event_.type_phase = reply.wonder_event.type_phase;
  event_.expires_in = reply.wonder_event.expires_in;
  event_.progress_permil = reply.wonder_event.progress_permil;
  attack_rewards_.swap(reply.wonder_attack_rewards);
  invader_reward_plans_.swap(reply.invader_reward_plans);
  wonder_rewards_.swap(reply.wonder_rewards);
}

bool WonderEventModel::IsPhase() const {
  return IsPhase(g_api_constants.WONDER_PHASE_PHASE1) ||
         IsPhase(g_api_constants.WONDER_PHASE_PHASE2);
}

int WonderEventModel::GetEyeAniNo() const {
  const int permil = event_.progress_permil;
  if (IsPhase() || permil >= kCleanPermil) return kPhaseEye;
  // Negative progress counts as 0. 450 gives 8 + 2 = 10 and 998 gives 8 + 4 = 12, so 13 is left to
  // the phases and to 999 and up.
  return kFirstEye + std::min(std::max(permil, 0) / kPermilPerEye, kPhaseEye - 1 - kFirstEye);
}
