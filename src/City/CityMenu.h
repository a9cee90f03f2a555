// The menu of the building in view: its name bar, a tab for each of its windows, and the arrows and
// the swipe that lead to its neighbours. It also runs the window of the chosen tab.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "City/CityNameBar.h"
#include "City/CityTab.h"
#include "Common/Sound/SoundTypes.h"

class CityLayer;
class CityWindowManager;

class CityMenu {
 public:
  enum class Choice { None, Tab, Neighbour };

  CityMenu(engine::Node* parent, CityLayer& map, EFFECT_SOUND_TYPE tab_sound);
  ~CityMenu();

  void SetMenuOn(CitySlot slot);
  void SetMenuOut();
  // Chooses a tab in the player's place.
  void SetMoveStep(int tab);

  // After Neighbour, slot() is the new site. After Tab, poll ProcDetailWindow until it is true, and
  // then call EndWindow.
  Choice ProcLogic();
  bool ProcDetailWindow();
  void EndWindow();

  CitySlot slot() const { return slot_; }
  CityWindowKind chosen() const { return chosen_; }
  bool IsInfoOpen() const { return step_ == Step::Info; }

 private:
  enum class Step { Tabs, Chosen, Window, Info };

  void CreateCityDevelopButton();
  Button _CreateArrow(ButtonFrames frames, int x, int step) const;
  void ClearBar();
  void _Slide(float from_y, float to_y);

  bool TouchBtnDevelopIcon();
  // The step along the round of sites that the player asks for, or 0.
  int TouchCityDrag();
  int _TouchSwipe();
  void SetCursorMove(CitySlot slot);
  void CreateDetailMenu();
  void ProcCityInfo();

  engine::Node* parent_;
  CityLayer& map_;
  EFFECT_SOUND_TYPE tab_sound_;
  Step step_ = Step::Tabs;
  CitySlot slot_{};
  CityWindowKind chosen_ = CityWindowKind::None;
  std::optional<int> swipe_start_x_;

  Attached<engine::Node> layer_;
  CityNameBar name_bar_;
  std::vector<CityTab> tabs_;
  Button previous_;
  Button next_;
  Attached<engine::Sprite> lock_marker_;
  std::unique_ptr<CityWindowManager> window_;
};
