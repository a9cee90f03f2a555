// The choice of slot machines: both machines with their free spins, the time until the next one
// is charged, and their prices. Its owner adds it to a layer, polls it and removes it.
#pragma once

#include <array>
#include <memory>

#include "Common/Widgets/CommonBtnText.h"
#include "Common/Widgets/TimeBar.h"
#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"
#include "SlotMachine/PictureButton.h"
#include "SlotMachine/SwallowingLayer.h"
#include "animation/Attached.h"
#include "messages/BuildingMessages.h"

class SlotMachineView;

class SlotMachineSelView : public SwallowingLayer, public CallbackTarget {
 public:
  static engine::RefPtr<SlotMachineSelView> Create();
  SlotMachineSelView();
  ~SlotMachineSelView() override;

  // Non-zero once it has closed.
  int ProcLogic();

 private:
  enum class State {
    Opening = 1,
    Idle = 2,
    MachineOpen = 5,
    Closing = 6,
    Closed = 7,
  };
  // What the chooser shows of one machine, in the picture's node for it.
  struct Machine {
    engine::Node* node = nullptr;
    engine::Node* gauges = nullptr;
    Attached<engine::Node> looks;  // Rebuilt with the buttons.
    engine::Node* price = nullptr;
    std::unique_ptr<PictureButton> choice;
    Attached<engine::Node> status_holder;
    Attached<engine::Node> status_label;
    std::unique_ptr<TimeBar> status;
    bool status_done = false;
    std::unique_ptr<TimeBar> charge;
  };

  void _Init();
  static MsgRoulette* _Record(int machine);
  void _CreateBtn();
  void _CreateMachineBtn(int index);
  void _CreateTimeBar();
  void _RefreshTimeBar(bool first);
  void _CreateRewardList();
  void _ShowPrizeList(bool shown);

  void _PollIdle();
  void ProcTimeBar();
  void ProcActionBTN();
  void _Choose(int machine);
  void _Close();
  bool _ContentIsAt(float scale) const;

  void SendNet_List();
  void OnSuccess_List(const MsgBuildingRoulettelistResponse& reply);

  State state_ = State::Opening;
  bool shown_once_ = false;
  bool prize_list_shown_ = false;
  Attached<engine::Sprite> dim_;
  engine::Node* content_ = nullptr;
  engine::Node* picture_ = nullptr;
  std::array<Machine, 2> machines_;
  std::unique_ptr<PictureButton> close_;
  std::unique_ptr<PictureButton> prize_list_;
  std::unique_ptr<PictureButton> back_;
  std::unique_ptr<CommonBtnText> outside_above_;
  std::unique_ptr<CommonBtnText> outside_below_;
  engine::RefPtr<SlotMachineView> machine_view_;
  RequestLife requests_;
};
