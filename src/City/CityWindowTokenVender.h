// The knight hall's token trader, who sells a hero for gold and tokens, buys tokens back, and
// promotes a hero to one of a higher tier. He speaks a line at a tap.
#pragma once

#include <memory>

#include "City/CityWindow.h"
#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/WindowTabs.h"
#include "Network/Response.h"
#include "messages/Records.h"

// Forward declarations are enough here because the members hold these four types through
// unique_ptr alone.
class BonusWindow;
class CityNetCtrl;
class HeroView;
class VenderInfoView;

class CityWindowTokenVender : public CityWindow {
 public:
  explicit CityWindowTokenVender(const CityWindowPlace& place);
  // Must be defined where BonusWindow, CityNetCtrl, HeroView and VenderInfoView are complete
  // types, since a unique_ptr cannot destroy an incomplete one.
  ~CityWindowTokenVender() override;

  int ProcLogic() override;

 private:
  enum class Page { Draw = 0, Exchange = 1, Upgrade = 2 };
  enum class State { Idle, PickingHero, Promoting, ShowingTiers, ShowingReward, ShowingCard };

  void SendNet_Info();
  void OnSuccess_Info(const MsgBuildingKnighthallResponse& reply);
  void SendNet_Run();
  void OnSuccess_Run(const MsgBuildingTokenexchangeResponse& reply);
  void SendNet_Exchange();
  void OnSuccess_Exchange(const MsgBuildingTokendumpResponse& reply);

  void _PollIdle();
  void ProcTokenVender();
  void ClickBtnPlay();
  void _OnPicked(const HeroView& picker);
  std::string GetDialogText() const;

  void CreateTokenVenderBase();
  void CreateTokenVender();
  void CreateTapBtn();
  void _CreateRewards(const std::vector<MsgReward>& rewards, int icon_size);
  void _CreateDrawCosts();
  void _CreateExchangeCosts();
  void _CreateReceiveButton(const std::vector<MsgCost>& costs);
  void _CreateUpgradePage();
  void ClearTokenVender();

  // Held by value, so it does not depend on the lifetime of a reply, which the OnSuccess methods
  // take by reference.
  MsgTokenVender vender_;
  Page page_ = Page::Draw;
  State state_ = State::Idle;

  // A raw pointer, unlike the members below: destroying the window's members does not release the
  // label through it, and it may be used only while the label's holder keeps it.
  SvLabelTTF* dialog_ = nullptr;
  Button figure_;
  WindowTabs tabs_;
  Button main_;
  CommonBtnArr reward_buttons_;
  // Members are destroyed from the last declared to the first, so these four go before the buttons
  // and tabs above them, and all of them before the CityWindow base.
  std::unique_ptr<HeroView> picker_;
  std::unique_ptr<CityNetCtrl> promotion_;
  std::unique_ptr<VenderInfoView> tiers_;
  std::unique_ptr<BonusWindow> reward_;
};
