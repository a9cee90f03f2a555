/*
 * Copies server replies into the lord and turns relative delays into points in time.
 */
#include "Common/Models/LordModel.h"

#include "messages/AuthMessages.h"

void LordModel::SetLord(const MsgLord& record) {
  MsgLord::operator=(record);
  // Read once so that all six clocks share one base: at 1000, a next_turn_in of 60 gives 1060.
  const WallTime now = WallTimeNow();
  next_turn_at = now + next_turn_in;
  next_action_point_at = now + action_point_recovers_in;
  next_morale_at = now + morale_cool;
  shield_ends_at = now + peace_expires_in;
  legion_matching_at = now + next_legion_matching_starts_in;
  ranking_at = now + next_ranking_starts_in;
}

void LordModel::SetAlert(const MsgAuthAlertResponse& reply) {
  alert = reply.alert;
  chaos_cube_on_sale = reply.chaos_cube_on_sale;
  rune_event_expires_in = reply.rune_event_expires_in;
}
