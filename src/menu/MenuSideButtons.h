// What the main menu bar shows over the map: the quest column and the sub menu on the left, the
// shield, boosters and fevers on the right, and the VIP reward. Only the city has the buttons.
#pragma once

#include <memory>

#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/Timer.h"
#include "menu/MenuBarKind.h"

class MenuSideButtons {
 public:
  // Each is null while there is no call for it.
  struct Buttons {
    Button sub_menu;
    Button quests;
    Button master_book;
    Button vault;
    Button new_world;
    Button boosters;
    Button fevers;
    Button vip;
  };

  MenuSideButtons(engine::Node* layer, MenuBarKind kind);

  // Once a frame.
  void ProcShield();

  void CreatePeaceMode();
  void CreateSubMenu();
  void CreateBoosters();
  void UpdateQuestColumn(bool rebuild);
  void RemoveFevers() { buttons_.fevers.reset(); }
  void RemoveVip() { buttons_.vip.reset(); }
  void ShowVip(bool show);
  void SetBackMode(bool on);

  const Buttons& buttons() const { return buttons_; }

 private:
  Button _Create(AniFile file, ButtonFrames frames, Point at) const;
  void _CreateQuestColumn();
  void _CreateVip();
  void _ShowLeftSide();

  engine::Node* layer_;
  bool in_city_;
  bool back_mode_ = false;
  int column_top_ = 0;
  Buttons buttons_;
  Attached<engine::Sprite> peace_mark_;
  std::unique_ptr<Timer> shield_;
};
