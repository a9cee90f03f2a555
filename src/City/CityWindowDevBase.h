// What the two development windows share: the way from a building's figures through the choice of
// a hero and the countdown to the finished level. A subclass lays out the pages.
#pragma once

#include "City/BuildingFlow.h"
#include "City/CityWindow.h"
#include "Network/Response.h"

class CityWindowDevBase : public CityWindow {
 protected:
  // The city's common file gives the pages their place on the screen.
  static constexpr Frame kWorkPage{20, 1};

  // Where a window puts what shows while a hero is at work.
  struct WorkLayout {
    Point status;
    Point hero;
    Point time;
  };

  CityWindowDevBase(const CityWindowPlace& place, std::string building_type);

  // Draws everything anew from the building's record.
  virtual void _Rebuild() = 0;
  // The building's countdown has just ended, and it has been marked ready to complete.
  virtual void _OnCountdownEnded() = 0;

  void SendNet_Info(AwaitOptions options = {});
  // Polls the flow and acts on what it reports.
  BuildingFlow::Outcome _PollFlow();

  bool _IsAtWork();
  void _CreateWorkPage(const WorkLayout& layout);
  void _CreateTimeDisplay(Point at);
  void _CreateMainButton(Point at);
  void ClearDev();

 private:
  void OnSuccess_Info(const MsgBuildingInfoResponse& reply);
  void SendNet_RunDev(const std::string& hero_id);
  void OnSuccess_RunDev(const MsgBuildingDevelopResponse& reply);

  BuildingFlow flow_;
  int gold_spent_ = 0;
  int food_spent_ = 0;
};
