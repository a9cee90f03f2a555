// Makes up the blows of a duel, and strikes them by the clock. The report only names the winner:
// the same two powers always give the same blows, and the last one always fells the loser.
#pragma once

#include <deque>
#include <functional>

class BattleBossCard;

namespace MANTOMAN_CARDTYPE {
enum Enum { Friendly = 0, Enemy = 1 };
}

struct DuelBlow {
  MANTOMAN_CARDTYPE::Enum striker;
  float hp_left;  // The opponent's, in percent.

  bool operator==(const DuelBlow&) const = default;
};

// The sides take turns, the provoker first. Reseeds the battle's random numbers.
std::deque<DuelBlow> PlanDuel(float friendly_power, float enemy_power,
                              MANTOMAN_CARDTYPE::Enum provoker, MANTOMAN_CARDTYPE::Enum winner);

class MantToManScenarioBattleManager {
 public:
  struct Callbacks {
    std::function<void(float)> enemy_bar;
    std::function<void(float)> friendly_bar;
    std::function<void()> done;
  };

  // The cards must outlive the duel.
  void SetCard(BattleBossCard* friendly, BattleBossCard* enemy, MANTOMAN_CARDTYPE::Enum provoker,
               MANTOMAN_CARDTYPE::Enum winner);
  void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
  void SetFirstInterval(float seconds) { interval_ = seconds; }

  bool HasBlows() const { return !blows_.empty(); }
  void Update(float dt);

 private:
  void _Strike();

  BattleBossCard* friendly_ = nullptr;
  BattleBossCard* enemy_ = nullptr;
  std::deque<DuelBlow> blows_;
  Callbacks callbacks_;
  float interval_ = 0.5f;
  float elapsed_ = 0;
  float last_hp_left_ = 50;
};
