// The world map's lands as the demo account knows them: which are open, their fields with the
// exploration gauges, rounds, invaders and bosses, and the encounters left on each field. Tests and
// the other world map services edit it through Account::State<WorldLands>().
#pragma once

#include <map>
#include <string>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

struct Land {
  MsgAreaSimple area;
  std::vector<MsgField> fields;
};

struct WorldLands {
  explicit WorldLands(Account& account);

  std::vector<Land> lands;
  std::map<std::string, std::vector<MsgSpawn>> spawns;  // By field id.
  bool dungeon_locked = false;

  // Each refuses the call when there is no such field.
  MsgField& Field(const std::string& field_id);
  std::vector<MsgSpawn>& Spawns(const std::string& field_id);
  MsgField* FindField(const std::string& field_id);  // Null when there is none.
  // The field's boss has fallen: its gauge is empty again, and a new round of encounters begins.
  void NextRound(MsgField& field);
};

// Raiders camp on the field until they move on by themselves: the task that counts their stay.
MsgTask WakeInvader(Account& account, MsgField& field);

}  // namespace standins
