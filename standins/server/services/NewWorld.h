// What the season map tells the other services of the new world: what the battles leave on it (an
// invader beaten in battle leaves the map, and during the wonder event's phases it counts among the
// invaders slain), its marches, its lords, and the wonder event's clock.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "messages/WorldmapMessages.h"
#include "standins/server/Account.h"

namespace standins {

inline constexpr const char* kWonderEventId = "SEASON-1";

// An invader on the map, as its detail describes it; a refusal once it has gone.
MsgWorldmapInvaderdetailResponse NewWorldInvader(Account& account, std::string_view invader_id);
void AfterInvaderFight(Account& account, std::string_view invader_id);

// The wonder event as it stands: "NONE", "PHASE1" or "PHASE2", and the seconds that it has left.
MsgWonderEvent NewWorldEvent(Account& account);
// Moves the event's clock to the start of a phase, for a test that begins there.
void StartNewWorldPhase(Account& account, std::string_view phase);

// The player's marches as they stand now.
std::vector<MsgWorldMapActor> NewWorldMarches(Account& account);

// What stands on a tile; a refusal when nothing does.
MsgWorldMapObject NewWorldObjectAt(Account& account, int x, int y);

// A lord's castle on the season map, by the lord's id, its lord as the rankings list him, and
// whether a truce guards him.
struct NewWorldLordPlace {
  MsgWorldMapObject castle;
  MsgLegionMember lord;
  bool at_peace = false;
};
std::optional<NewWorldLordPlace> FindNewWorldLord(Account& account, std::string_view lord_id);
// The heroes who hold a lord's castle, whom a scout sees and an attack meets.
std::vector<MsgHero> NewWorldGarrison(const MsgWorldMapObject& castle);
// What the map tells of a lord: his stores and troops only once he has been reconnoitred.
MsgLord NewWorldLordSheet(const NewWorldLordPlace& place, bool reconnoitred);

}  // namespace standins
