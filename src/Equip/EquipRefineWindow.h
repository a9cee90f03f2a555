// Refinement of a +5 piece: the server offers two new versions of it, and the player keeps one
// or keeps the piece as it was. The smithy opens it and takes the final piece afterwards.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/Records.h"

class BonusWindow;
class SelectWindow;

class EquipRefineWindow : public WindowView {
 public:
  static constexpr int kCandidates = 2;

  EquipRefineWindow(engine::Node* parent, const MsgEquip& equip, int z);
  ~EquipRefineWindow() override;

  int ProcLogic();
  // Set once the server has given the final piece, which equip() then is.
  bool updated() const { return updated_; }
  const MsgEquip& equip() const { return equip_; }

 private:
  enum class State { Revealing, Idle, Confirming, ShowingResult };

  void _CreateRows();
  void _RevealNext();
  void _Choose(int row);

  void _PollButtons();
  void _AskCancel();

  void SendNet_Refine();
  void OnSuccess_Refine(const MsgHeroRefineequipResponse& reply);
  void SendNet_Accept();
  void OnSuccess_Accept(const MsgHeroRefineequipacceptResponse& reply);
  void SendNet_Cancel();
  void OnSuccess_Cancel(const MsgHeroRefineequipcancelResponse& reply);

  State state_ = State::Revealing;  // Once the candidates have come.
  MsgEquip equip_;
  std::vector<MsgEquip> candidates_;
  int shown_ = 0;
  int chosen_ = -1;
  bool updated_ = false;

  CommonBtnArr rows_;
  std::vector<engine::Sprite*> markers_;
  Button ok_;
  Button cancel_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<BonusWindow> result_;
};
