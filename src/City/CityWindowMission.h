// The assembly's missions: timed errands on which a hero earns gold, food and something more.
// The board's missions stand in a strip; while one is under way, the board shows only that one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "City/BuildingFlow.h"
#include "City/CityWindow.h"
#include "Common/Widgets/CommonBtnArr.h"
#include "Network/Response.h"

class ScrollViewEx;

class CityWindowMission : public CityWindow {
 public:
  explicit CityWindowMission(const CityWindowPlace& place);
  ~CityWindowMission() override;

  int ProcLogic() override;

 private:
  void _PollFlow();
  void _PollIdle();
  void ProcMission();

  void NetInit_Info();
  void OnSuccess_Mission(const MsgMissionIndexResponse& reply);
  void NetInit_RunMission(const std::string& hero_id);
  void OnSuccess_RunMission(const MsgMissionStartResponse& reply);

  void CreateMissionBase();
  void CreateMission_Title();
  void CreateMission();
  void _CreateRunningMission(int index);
  void _CreateStrip();
  void CreateSelMission(int index);
  void _CreateRewards(const MsgMission& mission);
  void CreateMission_Content(const MsgMission& mission);
  void _CreateRequirements(const MsgMission& mission);
  void CreateMission_Btn();
  void _RegistTriggerObj_ReqBtn(int index);
  void _MoveMarker(int index);
  void ClearMission();
  void ClearScrollView();

  // The board's status as the building flow knows a task's.
  std::string_view _TaskStatus() const;
  Point _PageAt() const;

  BuildingFlow flow_;
  std::vector<MsgMission> missions_;
  std::string status_;
  std::string hero_id_;
  int selected_ = 0;
  bool is_built_ = false;
  AniSpriteArr running_icon_;
  std::unique_ptr<TimeBar> running_bar_;
  std::unique_ptr<Timer> refresh_;
  CommonBtnArr strip_buttons_;
  engine::Sprite* strip_root_ = nullptr;  // What the strip shows hangs from this.
  engine::Sprite* marker_ = nullptr;
};
