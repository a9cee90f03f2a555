// The laboratory's research, on battle or on production as its tab says: a strip of researches,
// the chosen one's effect and needs, and the research itself with a hero and a countdown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "City/BuildingFlow.h"
#include "City/CityWindow.h"
#include "City/CityWindowLabRules.h"
#include "Common/Widgets/CellStrip.h"
#include "Common/Widgets/WindowTabs.h"
#include "Network/Response.h"

class CityWindowLab : public CityWindow {
 public:
  explicit CityWindowLab(const CityWindowPlace& place);
  ~CityWindowLab() override;

  int ProcLogic() override;

 private:
  void NetInit_Info();
  void OnSuccess_Info(const MsgResearchIndexResponse& reply);
  void NetInit_Run(const std::string& hero_id);
  void OnSuccess_Run(const MsgResearchExecResponse& reply);

  void _PollIdle();
  void _PollFlow(BuildingFlow::Outcome outcome);
  void ProcLab();
  void _ShowTab(LabTab tab);
  void _Select(int index);
  void _MarkDue(const std::string& id);
  void _TakeResearch(const MsgResearch& research);

  void SetSort();
  void CreateLabBase();
  void CreateLab();
  void _CreateCell(int index);
  void CreateTabBtn();
  void CreateSelLab(int index);
  void CreateLab_Title();
  void CreateLab_Content();
  void CreateLab_Btn();
  void _CreateEmptyLab();
  void _PlaceMarker();
  void ClearLab();
  void ClearScrollView();

  MsgResearch* _Selected();
  // The chosen research's status, and "UNAVAILABLE" on a tab that shows none.
  std::string_view _Status();
  std::string_view _TaskType() const;
  int _LabLevel();

  std::vector<MsgResearch> researches_;
  std::vector<MsgResearch> shown_;
  LabTab tab_ = LabTab::Possible;
  int selected_ = 0;
  CellStrip cells_;
  int gold_spent_ = 0;
  int food_spent_ = 0;

  std::unique_ptr<BuildingFlow> flow_;  // Follows the chosen research.
  WindowTabs tabs_;
  engine::Sprite* marker_ = nullptr;  // In the strip.
};
