// One recorded arena match: both lords and their bans, the picks of both sides stepped through
// turn by turn, forwards and back, and then its battle. It lives in the replay's own scene.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "Common/Models/HeroModel.h"
#include "Common/Windows/WindowView.h"
#include "arena/ChampsReplayRules.h"
#include "messages/Records.h"

class HeroDetailView;

class ChampsReplayWindow : public WindowView {
 public:
  ChampsReplayWindow(engine::Node* parent, int z, const MsgChampsReplayInfo& replay);
  ~ChampsReplayWindow() override;

  // Non-zero once it has closed, and only while no pushed scene covers its own.
  int ProcLogic();

 private:
  enum class State { Idle, HeroPage, Battle };
  static constexpr int kSlots = 5;

  void SendNet_Replay();
  void OnSuccess_Replay(const MsgChampsReplayResponse& reply);
  void InitView();
  void _CreateLords();
  void _CreateBans(const std::vector<std::string>& card_ids, Point first);
  void _RefreshSide(bool attacker);
  void _ShowButtons();
  void _PollIdle();
  void _OpenSlot(bool attacker, int slot);
  void _StartBattle();

  MsgChampsReplayInfo entry_;
  MsgChampsReplay replay_;
  State state_ = State::Idle;
  bool battle_pushed_ = false;
  ReplaySteps steps_;
  // Each side's places, by place number: the card shown, and the hero, if any.
  std::array<std::array<Attached<engine::Sprite>, kSlots>, 2> cards_;
  std::array<std::array<std::optional<HeroModel>, kSlots>, 2> heroes_;
  Button prev_;
  Button next_;
  Button battle_;
  std::unique_ptr<HeroDetailView> page_;
};
