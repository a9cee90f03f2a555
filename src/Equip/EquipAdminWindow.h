// One piece of equipment, worn or stored: the way to the smithy, and for a worn piece the ways
// to take it off, for runes or for friendship points.
#pragma once

#include <memory>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "Equip/EquipInfoWindow.h"
#include "Network/Response.h"
#include "messages/Records.h"

class BonusWindow;
class SelectWindow;
struct HeroModel;

class EquipAdminWindow : public WindowView {
 public:
  // `hero` is the wearer, or null for a stored piece.
  EquipAdminWindow(engine::Node* parent, HeroModel* hero, const MsgEquip& equip, int z);
  ~EquipAdminWindow() override;

  int ProcLogic();
  // Smithy, TakenOff or None.
  EquipInfoWindow::Result result() const { return result_; }
  // The player's equipment as the release left it.
  const std::vector<MsgEquip>& equips() const { return equips_; }

  // Where the three buttons stand; 0 for one that is not shown.
  struct Layout {
    int smithy = 0;
    int rune = 0;
    int points = 0;
  };
  static Layout ButtonLayout(bool worn, bool world_boss, bool can_pay_points);

 private:
  enum class State { Idle, Confirming, ShowingReward };

  void _CreateContent();
  void _CreateButtons();
  void _AskToRelease(bool use_rune);

  void _PollButtons();

  void SendNet_Release();
  void OnSuccess_Release(const MsgHeroDisarmequip2Response& reply);

  State state_ = State::Idle;
  HeroModel* hero_;
  MsgEquip equip_;
  bool use_rune_ = true;
  EquipInfoWindow::Result result_ = EquipInfoWindow::Result::None;
  std::vector<MsgEquip> equips_;

  Button smithy_;
  Button rune_;
  Button points_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<BonusWindow> bonus_;
};
