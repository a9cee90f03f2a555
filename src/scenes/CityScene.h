// The player's home: the city map, the menu of the selected building
// and its windows, under the main menu bar.
#pragma once

#include <memory>

#include "scenes/GameScene.h"

class CityLayer;
class CityMenu;
class MenuBar;

class CityScene : public GameScene {
 public:
  static ScenePtr scene();

  CityScene();
  ~CityScene() override;

  int GetMode() const override { return static_cast<int>(mode_); }
  bool IsBuildingTabOpen(CitySlot slot, int tab_index) const override;
  void PlayBGM() override;

 private:
  // The tutorial's conditions know these numbers.
  enum class Mode { City = 0, Building = 1, BuildingWindow = 2, TaskCompletion = 3 };
  enum class Step { Entering, Idle, Pressed, ConfirmingExit };

  void Init() override;
  void OnEntered() override;
  int gameLogic(float dt) override;

  void ProcCity();
  void ProcBuilding();
  void ProcBuildingWindow();
  void ProcCityTask();

  void _PollCity();
  void _PollBuilding();
  void _OpenBuildingMenu();
  void SetTarget();
  void BackCity();
  void _Enter(Mode mode, Step step = Step::Entering);

  Mode mode_ = Mode::City;
  Step step_ = Step::Entering;
  std::unique_ptr<CityLayer> map_;
  std::unique_ptr<CityMenu> menu_;
  std::unique_ptr<MenuBar> bar_;
};
