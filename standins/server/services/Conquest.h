// The conquest event between the player's legion and the one it is matched against: the phases
// on the game's clock, the forts with the lords in their slots, the player's parties and the
// siege works, and the end with its winner and rewards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

struct Conquest {
  explicit Conquest(Account& account);

  std::string id = "ctf-1";
  // The set-up began then; the stand-by and the battle follow it by the settings' lengths, and the
  // result stands until its reward is taken.
  int64_t setup_started = 0;
  std::vector<MsgFort> forts;        // With the lords in their slots.
  std::vector<MsgCtfParty> parties;  // The player's own, one per slot that he mans.
  // The winners' rewards are the finished event's (ConquestWindows.h); the others get these.
  std::vector<MsgReward> consolation;
  bool reward_taken = false;
  bool parties_home = false;  // The battle is over and the parties' heroes are free again.
  int morale_cost = 1;
  int ap_cost_for_siege = 5;
  int siege_max_level = 5;
};

struct ConquestClock {
  std::string phase;  // One of the CTF_PHASE words.
  int ends_in = 0;    // Seconds; 0 when the phase has no end.
};

ConquestClock ConquestPhase(Account& account);
// The whole record, as the event's replies carry it.
MsgCtf ConquestRecord(Account& account);
MsgFortSimple FortSimple(Account& account, const MsgFort& fort);
// Refuses the call for an unknown fort.
MsgFort& FindFort(Account& account, std::string_view id);
// Refuses the call outside the set-up, when parties and siege works may change.
void RequireSetup(Account& account);
// The legion that holds the fort once the battle is over: the side with more parties, the
// defenders on a tie. Empty before the result.
std::string FortWinner(Account& account, const MsgFort& fort);
// Refuses heroes that hold a fort or camp elsewhere already.
void RequireUnstationed(Account& account, const std::vector<std::string>& hero_ids);
// Puts the player's party of these heroes into a free slot (0 to 3) of the fort and holds the
// heroes there, locked for any other work, until they retreat or the battle is over; refuses a
// taken or unknown slot and heroes that RequireUnstationed refuses.
MsgCtfParty& StationParty(Account& account, MsgFort& fort, int slot,
                          const std::vector<std::string>& hero_ids,
                          const std::vector<int>& party_slot_ids);

}  // namespace standins
