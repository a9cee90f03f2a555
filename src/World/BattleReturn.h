// The way back to an area's list after a battle fought from it. The scene is made anew, and once
// the list has slid in, the game's target tells which result to show: an invader's or a boss's,
// won or lost. The area makes that result's window, and goes on from the battle once it has gone.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Windows/BonusWindow.h"

struct FieldReward;

class BattleReturn {
 public:
  enum class Foe { None, Invader, Boss };
  struct Battle {
    Foe foe = Foe::None;
    bool won = false;
  };
  // The window of a battle's result, given the boss's reward when the server sent one; none for a
  // battle whose result is not the area's, which then goes on at once.
  using ShowResult =
      std::function<std::unique_ptr<BonusWindow>(const Battle& battle, const FieldReward* reward)>;

  // The targets by which the game names the area's invader and boss.
  BattleReturn(std::string_view invader_target, std::string_view boss_target)
      : invader_target_(invader_target), boss_target_(boss_target) {}

  // From the slide of the list on.
  void Start() { step_ = Step::ListSliding; }
  // One frame: `list_in` once the list has slid in, when the battle is read, the game's target
  // and the field's reward are cleared, and `show` makes the result's window. The battle, once
  // that window has gone.
  std::optional<Battle> Poll(bool list_in, const ShowResult& show);

  // The result windows that both areas show.
  static std::unique_ptr<BonusWindow> InvaderResult(bool won);
  static std::unique_ptr<BonusWindow> BossLost();
  // The rewards of the round and, when there is one, of the boss's kill; a lone reward stands at
  // `lone_reward_y`.
  static std::unique_ptr<BonusWindow> BossWon(std::string_view title, const FieldReward* reward,
                                              int lone_reward_y);

 private:
  enum class Step { ListSliding, ShowingResult, Over };

  std::optional<Battle> _ReadBattle(const ShowResult& show);

  std::string invader_target_;
  std::string boss_target_;
  Step step_ = Step::Over;
  Battle battle_;
  std::unique_ptr<BonusWindow> result_;
};
