// The main menu bar, as the controller and the windows below it see it.
// The bar registers itself in `Game().views.menu_bar` for as long as it exists.
#pragma once

#include <string>

class MenuBarPort {
 public:
  virtual ~MenuBarPort() = default;

  // These store their value in the lord and redraw it.
  virtual void SetName(const std::string& name) = 0;
  virtual void SetGold(int gold) = 0;
  virtual void SetFood(int food) = 0;
  virtual void SetRune(int runes) = 0;
  virtual void SetAP(int points, int maximum) = 0;
  // One turn's income, which stops at the lord's capacity.
  virtual void AddGold(int amount) = 0;
  virtual void AddFood(int amount) = 0;

  // These only redraw.
  virtual void SetMorale(int morale) = 0;
  virtual void SetExp() = 0;
  virtual void CreateUnitGauge() = 0;
  virtual void CreatePeaceMode() = 0;
  virtual void CreateBtnBooster() = 0;
  virtual void CreateRaidAndBackBtn() = 0;
  virtual void UpdateBtnQuest(bool rebuild) = 0;
  virtual void UpdateBtnReport() = 0;
  virtual void DeleteFever() = 0;

  virtual void UnLock(int icon) = 0;
};
