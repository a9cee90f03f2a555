// One icon of the main menu bar's bottom row: a polled button that the tutorial may keep locked.
// The mail icon also counts what is waiting.
#pragma once

#include "Common/Widgets/StandardButtons.h"
#include "menu/MenuBarKind.h"

// Also the icon's index in the lord's lock flags, and its row in AniFile::MenuLanguage.
enum class MenuIconId {
  Map = 0,  // To the world map from the city, and to the city from anywhere else.
  Heroes = 1,
  Legion = 2,
  Mail = 3,
  Storage = 4,
  BattleField = 5,
  Back = 7,
};

// Whether the lord's flag for the icon is set. The legion's is the quest column's instead.
bool IsMenuIconLocked(MenuIconId id);

class MenuBarIcon {
 public:
  MenuBarIcon(engine::Node* layer, MenuIconId id, Point at, MenuBarKind kind);

  // Latches a click, which Proc reports. `held` is set while a finger rests on the icon.
  bool ProcTouch(bool* held = nullptr);
  bool Proc() { return visible_ && button_->Proc(); }

  void CheckAlert();
  void UnLock();
  void SetVisible(bool visible);
  bool GetVisible() const { return visible_; }
  MenuIconId GetId() const { return id_; }
  CommonBtnText& button() const { return *button_; }

 private:
  void _CreateButton(MenuBarKind kind);
  void _DrawBadgeCount();
  int row() const { return static_cast<int>(id_); }
  int z() const { return row() + 2; }

  engine::Node* layer_;
  MenuIconId id_;
  Point at_;
  bool visible_ = true;
  int badge_count_ = -1;
  Button button_;
  Attached<engine::Sprite> backdrop_;
  Attached<engine::Sprite> badge_;
  Attached<engine::Sprite> lock_;
};
