// What the two development windows share: the way from a building's figures through the choice of
// a hero and the countdown to the finished level. A subclass lays out the pages.
#pragma once

#include "City/BuildingFlow.h"
#include "City/CityWindow.h"
#include "Network/Response.h"

// Where a development window puts its panel, measured from the frame's top-left corner. The two
// development windows differ in this table, and in their own rows.
struct DevPageLayout {
  // What shows while a hero is at work.
  struct Work {
    Point status;
    Point hero;
    Point time;
  };

  Frame requirements_page;
  Point top_level;  // "BUILDING_MAX"
  Point condition;  // The headings over the requirements.
  TextStyle condition_style;
  Point need_time;
  TextStyle need_time_style;
  Point requirements_time;
  Work work;
  Point main_button;
};

class CityWindowDevBase : public CityWindow {
 protected:
  // The city's common file gives the pages their place on the screen.
  static constexpr Frame kWorkPage{20, 1};

  CityWindowDevBase(const CityWindowPlace& place, std::string building_type);

  // Draws everything anew from the building's record.
  virtual void _Rebuild() = 0;
  // The building's countdown has just ended, and it has been marked ready to complete.
  virtual void _OnCountdownEnded() = 0;

  void SendNet_Info(AwaitOptions options = {});
  // Polls the flow and acts on what it reports.
  BuildingFlow::Outcome _PollFlow();

  bool _IsAtWork();
  // The building at its top level, its requirements or the hero at work on it, by its status.
  void _CreatePanel(const DevPageLayout& page);
  void _CreateMainButton(Point at);
  void ClearDev();
  // The panel's parts that differ between the windows, at the page's points on the screen.
  virtual void _CreateTopLevel(Point at) = 0;
  virtual void _CreateRequirements() = 0;

 private:
  void OnSuccess_Info(const MsgBuildingInfoResponse& reply);
  void SendNet_RunDev(const std::string& hero_id);
  void OnSuccess_RunDev(const MsgBuildingDevelopResponse& reply);
  void _CreateWorkPage(const DevPageLayout::Work& layout);
  void _CreateTimeDisplay(Point at);

  BuildingFlow flow_;
  int gold_spent_ = 0;
  int food_spent_ = 0;
};
