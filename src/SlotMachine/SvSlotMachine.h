// One slot machine on screen: three reels, the run and close buttons and the prize. The server
// draws the prize; the reels are made to land on it, stopped by the player or after ten seconds.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "Common/Util/CallbackTarget.h"
#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"
#include "SlotMachine/PictureButton.h"
#include "SlotMachine/SvSlotMachineSlotSet.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"
#include "messages/BuildingMessages.h"

class SvFxAnimationBase;

class SvSlotMachine : public CallbackTarget {
 public:
  static constexpr float kAutoStopSeconds = 10;

  // On `layer`, centred on the screen, for the machine now in use.
  SvSlotMachine(engine::Node* layer, const MsgRoulette& machine);
  ~SvSlotMachine();

  // Once a frame: input and the reels.
  void Proc(float dt);
  bool close_requested() const { return close_requested_; }
  engine::Node* root() const { return root_.get(); }

 private:
  // While the spin is asked for, the machine is busy in its idle state.
  enum class State { Idle = 0, Spinning = 2 };

  void _CreateButtons();
  void _CreateRunBtn();
  void _UpdateBtn();
  void _ClearRunLabels();

  void _PollIdle();
  void _PollSpinning(float dt);
  void OnClick_Close();
  void keyBackClicked();
  void OnClick_Run();
  void OnClick_RunRune();
  void OnClick_Slot(int reel);
  void SendNet_Run();
  void OnSuccess_Run(const MsgBuildingRouletteResponse& reply);
  void OnRefused_Run();
  void _RunSlots();
  void _Reward();

  RequestLife life_;
  engine::Node* layer_;  // Where the buttons' taps are measured.
  MsgRoulette machine_;
  bool special_;
  State state_ = State::Idle;
  float spin_time_ = 0;
  bool auto_stopped_ = false;
  bool close_requested_ = false;
  MsgRouletteReward prize_;
  MsgLord lord_;
  bool has_lord_ = false;

  Attached<engine::Node> root_;
  engine::Node* picture_ = nullptr;
  std::array<engine::Node*, 3> holders_{};
  engine::Node* run_area_ = nullptr;
  engine::Node* close_area_ = nullptr;
  engine::Node* reward_area_ = nullptr;
  std::array<SvSlotMachineSlotSet*, 3> reels_{};
  std::array<Attached<engine::Node>, 3> hints_;
  Attached<engine::Node> reward_effect_;
  Attached<engine::Node> jackpot_;
  Attached<engine::Node> labels_;
  std::unique_ptr<PictureButton> close_;
  std::array<std::unique_ptr<PictureButton>, 3> reel_buttons_;
  std::unique_ptr<PictureButton> run_;
  bool run_is_paid_ = false;
};
