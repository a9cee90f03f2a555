/*
 * Moves on whichever side is behind, giving 0/-1, 0/1, 2/1, 2/3, 4/3 and 4/4 for attacker and
 * defender.
 */
#include "arena/ChampsReplayRules.h"

#include <algorithm>

void ReplaySteps::StepForward() {
  if (attacker == defender) {
    if (attacker < kLast) ++attacker;
  } else if (attacker < defender) {
    attacker = std::min(attacker + 2, kLast);
  } else {
    defender = std::min(defender + 2, kLast);
  }
}

void ReplaySteps::StepBackward() {
  if (AtEnd()) {
    // The last step forward added one place, not two, so only one is undone.
    defender = kLast - 1;
  } else if (defender < attacker) {
    attacker = std::max(attacker - 2, -1);
  } else if (attacker < defender) {
    defender = std::max(defender - 2, -1);
  }
}
