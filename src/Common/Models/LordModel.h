// The player's lord: the last record the server sent, with its delays turned into absolute times,
// and the few offers that travel beside it.
#pragma once

#include "Common/Models/WallTime.h"
#include "messages/Records.h"

struct MsgAuthAlertResponse;

// The lord's gold, food and runes.
struct Purse {
  int gold = 0;
  int food = 0;
  int rune = 0;
  bool operator==(const Purse&) const = default;
};

struct LordModel : MsgLord {
  Purse purse() const { return {.gold = gold, .food = food, .rune = rune}; }
  // Takes the whole record and restarts the six clocks from its delays.
  void SetLord(const MsgLord& record);
  void SetAlert(const MsgAuthAlertResponse& reply);

  bool chaos_cube_on_sale = false;
  int rune_event_expires_in = 0;  // Seconds, as received.
  bool has_attend_reward = false;
  bool has_attend_event = false;

  WallTime next_turn_at = 0;
  WallTime next_action_point_at = 0;
  WallTime next_morale_at = 0;
  WallTime shield_ends_at = 0;
  WallTime legion_matching_at = 0;
  WallTime ranking_at = 0;
};
