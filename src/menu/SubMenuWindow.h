// The panel behind the city's menu button: events, friends, web pages and the settings.
// It stays open under the screen that an entry opens, and polls that in its own place.
#pragma once

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Windows/WindowView.h"
#include "menu/ScreenSlot.h"
#include "menu/SubMenuLayout.h"

class SubMenuWindow : public WindowView {
 public:
  SubMenuWindow(engine::Node* parent, int z);

  int ProcLogic();

 private:
  enum class State { Idle, Screen, Notices };

  void CreateBtn();
  void _CreateEntry(SubMenuEntry entry, Point at);
  void _Decorate(SubMenuEntry entry, CommonBtnText& button);
  void UpdateBtnAttendance();

  void TouchButton();
  void ProcButton(SubMenuEntry entry);
  void _Go(SubMenuEntry entry);
  template <typename Screen, typename... Args>
  void _Open(Args... args);
  void _GoWebPage(std::string_view address);
  void GoAttendanceMenu();
  void GoRouletteMenu();
  void GoEventMenu();
  void GoChaoucubeMenu();
  void GoAppleTree();
  void GoHighlight();
  void GoPictureBookMenu();
  void GoFriendMenu();
  void GoFriendQPMenu();
  void GoSettingMenu();
  void GoFacebook();
  void GoCafeMenu();
  void GoForumMenu();
  void GoHelpMenu();

  State state_ = State::Idle;
  std::map<SubMenuEntry, Point> places_;
  CommonBtnArr entries_;
  ScreenSlot screen_;
};
