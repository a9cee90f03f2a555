// The heroes that the lord holds captive: who they are, how loyal, when they would break out, and
// what has happened in the cells. Tests edit it through Account::State<Prison>().
#pragma once

#include <cstdint>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

struct Captive {
  MsgPrisoner prisoner;  // Its task status is worked out from the lord's tasks.
  int64_t escapes_at = 0;
  int tries = 1;  // Of the persuasion under way.
};

struct PrisonEvent {
  MsgPrisonHistory entry;
  int64_t at = 0;
};

struct Prison {
  explicit Prison(Account& account);

  std::vector<Captive> captives;
  std::vector<PrisonEvent> events;
  int cells = 5;
};

// What the prison holds and can hold, as every reply that counts its prisoners tells it.
MsgPrisonInfo PrisonInfo(Account& account);

}  // namespace standins
