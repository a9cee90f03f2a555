// The wide bars of the two sides and of the wall, which follow the card manager's totals.
// It lives as long as the battle's main layer.
#pragma once

#include "Battle/Bars/BattleTeamHpBar.h"
#include "Common/Util/Singleton.h"

class BattleHpBarManager : public Sv::Singleton<BattleHpBarManager> {
 public:
  // Once the combat objects exist. The bars start off the screen, the wall's transparent too.
  void CreateBattleHpBar(engine::Node* host);

  // Each moves the bars by a screen's height, so the two have to take turns.
  void In();
  void Out();
  void FadeInWallHpBar(bool in);
  void Update(float dt);

  // Null for a bar that was not made.
  const BattleTeamHpBar* friendly_bar() const { return friendly_bar_.get(); }
  const BattleTeamHpBar* enemy_bar() const { return enemy_bar_.get(); }
  const BattleTeamHpBar* wall_bar() const { return wall_bar_.get(); }

 private:
  enum class Fade { In, Out, Still };

  void _Slide(float inwards);
  void _FadeWallBar(float dt);

  Attached<BattleTeamHpBar> friendly_bar_;
  Attached<BattleTeamHpBar> enemy_bar_;
  Attached<BattleTeamHpBar> wall_bar_;
  Fade wall_fade_ = Fade::Still;
  float wall_faded_in_ = 0;  // Seconds.
};
