/*
 * Plans the whole duel in advance as a queue of blows, then takes one from the front whenever the
 * interval has passed. SetCard fills the queue, Update empties it, and the done callback comes on
 * the update after the last blow.
 */
#include "Battle/Duel/MantToManScenarioBattleManager.h"

#include <algorithm>
#include <utility>

#include "Battle/BattleRandom.h"
#include "Battle/Objects/BattleBossCard.h"

namespace {

using MANTOMAN_CARDTYPE::Enemy;
using MANTOMAN_CARDTYPE::Friendly;

constexpr float kBlowInterval = 1;

// The more uneven the match, the sooner it is over.
int CountExchanges(float one_power, float other_power) {
  const auto [weaker, stronger] = std::minmax(one_power, other_power);
  // Powers 100 and 250 give 5 exchanges, 100 and 350 give 1, and two zero powers give 7.
  if (stronger > 3 * weaker) return 1;
  return stronger > 2 * weaker ? 5 : 7;
}

}  // namespace

std::deque<DuelBlow> PlanDuel(float friendly_power, float enemy_power,
                              MANTOMAN_CARDTYPE::Enum provoker, MANTOMAN_CARDTYPE::Enum winner) {
  SeedBattleRandom(static_cast<long>(std::max(friendly_power - enemy_power, 0.0f)));
  // Odd blows are the provoker's, so the count must be odd for the provoker to strike last. With 5
  // exchanges that is 9 blows if the provoker wins, and 10 if not.
  const int count = 2 * CountExchanges(friendly_power, enemy_power) - (winner == provoker ? 1 : 0);
  const MANTOMAN_CARDTYPE::Enum provokee = provoker == Friendly ? Enemy : Friendly;

  std::deque<DuelBlow> blows;
  for (int i = 1; i < count; ++i) {
    // The jitter shifts a blow off its even step: for blow 3 of 10 the step is 70, and a draw of
    // 80 gives a jitter of 3 and leaves 67.
    const float jitter = (BattleRandom(100) - 50.0f) / count;
    blows.push_back({i % 2 == 1 ? provoker : provokee, 100 - 100.0f * i / count - jitter});
  }
  blows.push_back({winner, 0});
  return blows;
}

void MantToManScenarioBattleManager::SetCard(BattleBossCard* friendly, BattleBossCard* enemy,
                                             MANTOMAN_CARDTYPE::Enum provoker,
                                             MANTOMAN_CARDTYPE::Enum winner) {
  friendly_ = friendly;
  enemy_ = enemy;
  blows_ = PlanDuel(friendly->data().value, enemy->data().value, provoker, winner);
}

void MantToManScenarioBattleManager::Update(float dt) {
  if (blows_.empty()) {
    // The callback is taken out before it is called, so later updates find none.
    if (const auto done = std::exchange(callbacks_.done, nullptr)) done();
    return;
  }
  if (interval_ < elapsed_) {
    _Strike();
    elapsed_ = 0;
    interval_ = kBlowInterval;
  }
  elapsed_ += dt;
}

void MantToManScenarioBattleManager::_Strike() {
  const DuelBlow blow = blows_.front();
  blows_.pop_front();
  const bool friendly = blow.striker == Friendly;
  (friendly ? callbacks_.enemy_bar : callbacks_.friendly_bar)(blow.hp_left);
  (friendly ? friendly_ : enemy_)->Attack(static_cast<int>(last_hp_left_ - blow.hp_left));
  last_hp_left_ = blow.hp_left;
}
