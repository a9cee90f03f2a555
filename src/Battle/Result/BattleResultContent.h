// The middle of the result window: who fought, and what was gained.
// Which rows it has depends on the kind of battle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Battle/Result/EnemyGauge.h"
#include "Common/Navigation/SceneData.h"

class BattleResultContent {
 public:
  struct Options {
    E_BATTLE_VIEW kind;
    bool defending;  // The viewer's side.
    bool won;
  };

  // Draws the current battle on `sheet`, a sprite without a size at the window's top left.
  BattleResultContent(engine::Node* sheet, AniFileData* file, const Options& options);

  // One frame of the enemy's gauge.
  void Step();

 private:
  enum class Sign { None, Plus, Minus };

  void _AddWonderRows();
  void _AddLordBattleRows();
  void _AddFieldBossRows();
  void _AddHuntRows();
  void _AddArenaMatchRows();
  void _AddDisconnectRows();
  void _AddRating();

  void _AddSides(bool with_losses);
  void _AddSide(bool mine, const std::string& title, const std::string& note, bool won);
  void _AddEnemyGauge(int y);
  void _AddDataRow(Point at, std::string_view label, std::int64_t value, Sign sign);
  void _AddTextRow(Point at, std::string_view label, std::string_view value);
  void _AddDamageRow();
  void _AddExperienceRow(Point at);
  void _AddPillageRows(Point gold_at, int food_y, Sign sign = Sign::Plus);
  void _AddBossPointRow(Point at);
  void _AddMedal(Frame picture, Point at, int count);
  void _AddRewards();
  void _AddChange(Point at, int value, int change);

  engine::Node* sheet_;
  AniFileData* file_;
  Options options_;
  std::optional<EnemyGauge> gauge_;
};

// The arena match ended because a player had left.
bool IsArenaMatchForfeit();
