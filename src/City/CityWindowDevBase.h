// What the two development windows share: the way from a building's figures through the choice of
// a hero and the countdown to the finished level. A subclass draws the pages.
#pragma once

#include "City/CityWindow.h"
#include "Network/Response.h"

class CityWindowDevBase : public CityWindow {
 public:
  int ProcLogic() override;

 protected:
  // The city's common file gives the pages their place on the screen.
  static constexpr Frame kWorkPage{20, 1};

  // Where a window puts what shows while a hero is at work.
  struct WorkLayout {
    Point status;
    Point hero;
    Point time;
  };

  using CityWindow::CityWindow;

  // Draws everything anew from the building's record.
  virtual void _Rebuild() = 0;
  virtual void _ProcIdle() = 0;
  // The states that only the subclass has.
  virtual void _ProcOwnState() {}

  void OnSuccess_Info(const Response<MsgBuildingInfoResponse>& response);

  // Steps the countdown; true when that has just made the building ready to complete.
  bool _ProcCountdown();
  bool _PollButtons();

  bool _IsAtWork();
  void _CreateWorkPage(const WorkLayout& layout);
  void _CreateTimeDisplay(Point at);
  void _CreateMainButton(Point at);
  void ClearDev();

 private:
  void _OnMainButton();
  void OpenHeroWindow();
  void _ProcPicker();
  void SendNet_RunDev(const std::string& hero_id);
  void OnSuccess_RunDev(const Response<MsgBuildingDevelopResponse>& response);
  void SendNet_Complete(bool use_runes);

  int gold_spent_ = 0;
  int food_spent_ = 0;
};
