// The head-up display of the map scenes: the lord and the resources above, the menu icons below,
// and the windows that they open. A scene owns one and polls it every frame before its own views.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Models/MenuBarPort.h"
#include "Common/Util/CallbackTarget.h"
#include "Common/Windows/RequestLife.h"
#include "Item/ItemView.h"
#include "Network/Response.h"
#include "animation/Attached.h"
#include "menu/MenuBarKind.h"
#include "menu/ScreenSlot.h"

namespace engine {
class Layer;
class Node;
}  // namespace engine
class MenuBottomBar;
class MenuEventIcon;
class MenuGauges;
class MenuSideButtons;
class MenuTopBar;
class MsgChatView;
enum class MenuIconId;
enum class ProductTab;
enum class SCENE_TYPE;

class MenuBar : public MenuBarPort, public CallbackTarget {
 public:
  // What ProcLogic returns. The scene takes touches only while the bar is free.
  static constexpr int kFree = 0;
  static constexpr int kBusy = 1;       // A request is in flight, or the chat panel is open.
  static constexpr int kOwnsInput = 2;  // A control is held or pressed, or a window is open.

  // For GoLegionMenu: the tab on which something waits for the player.
  static constexpr int kPendingLegionTab = -1;
  static constexpr int kBattlefieldTab = 0;
  static constexpr int kRaidTab = 1;

  // While a request of its own is awaited, the bar is busy whatever its step.
  enum class Step {
    Idle = 0,
    Pressed = 1,
    Chat = 3,
    Product = 4,
    BattleField = 5,
    Legion = 6,
    Heroes = 7,
    Quests = 8,
    Shop = 9,
    Storage = 10,
    Mail = 11,
    Recovery = 12,
    Boosters = 13,
    DefenceReport = 15,
    MasterBook = 16,
    SpecialOffer = 17,
    SubMenu = 18,
    EventScene = 19,
    Leaving = 20,
    PrivateReward = 21,
    VipReward = 22,
    Vault = 23,
  };

  // Draws on two layers of its own in `parent`, and opens its windows there at `window_z`.
  MenuBar(engine::Node* parent, MenuBarKind kind, int top_z, int bottom_z, int window_z);
  ~MenuBar() override;

  int ProcLogic();
  Step GetMainStep() const { return step_; }
  // No window of the bar's is open, and no request of its own is awaited.
  bool IsIdle() const { return step_ == Step::Idle && !life_.busy(); }

  // ---- The lord and the resources ----

  void SetName(const std::string& name) override;
  void SetLevel();
  void SetExp() override;
  void SetAP(int points, int maximum) override;
  void SetMorale(int morale) override;
  void SetRune(int runes) override;
  void SetGold(int gold) override;
  void SetFood(int food) override;
  void AddGold(int amount) override;
  void AddFood(int amount) override;

  // ---- Gauges, marks and buttons ----

  // Redraws the gauges, if they are shown, after the troops have changed.
  void CreateUnitGauge() override;
  void CreateCampGauge(const std::string& party_name);
  void CreateManaStoneGauge();
  void DeleteGauge();
  void CreatePeaceMode() override;
  void CreateBtnBooster() override;
  void DeleteFever() override;
  void BtnVipConfigVisible(bool show);
  // Cheap without `rebuild`: the column only follows the tutorial's icons.
  void UpdateBtnQuest(bool rebuild) override;
  void UpdateBtnReport() override;
  void UpdateBtnMenu();
  void CreateRaidAndBackBtn() override;
  void UnLock(int icon) override;

  // ---- The back icon, which the scene polls ----

  // In back mode it takes the battlefield icon's place, and the side buttons make way.
  void SetBackButton(bool on);
  // True on a click, unless more than so many windows are open. ProcBackButton completes it, and
  // is true while the icon is shown.
  bool TouchBackButton(int max_open_windows);
  bool ProcBackButton();
  // Clicks it for the back key.
  void ForceTrouchBackBtn();

  // ---- What the bar opens. It polls the screen until that has finished. ----

  void GoLegionMenu(int tab);
  void GoHeroMenu();
  void GoMailMenu();
  void GoAchieveMenu();
  void GoItemMenu(ShopTab tab);
  void GoDepositMenu();
  void GoFamilyMenu();
  void GoRecoveryMenu();
  void GoMasterHero();
  void GoLegionVault();
  void GoBoosterMenu();
  void GoFeverMenu();
  void GoSubMenu();
  void GoWorld();
  void GoCity();
  void GoNewWorld();

 private:
  struct Control;

  void _Start();
  void _ProcCountdowns();
  std::vector<Control> _Controls();
  int _TouchControls();
  int _Press(std::function<void()> action);
  void _ProcPress();
  template <typename Screen>
  void _Open(Step step, Screen screen, std::function<void()> then = {});
  void SceneMove(MenuIconId icon);
  void _Leave(SCENE_TYPE scene);
  void _GoProductView(ProductTab tab);

  // What greets the lord on entering the city.
  void SendNet_Alert();
  void OnSuccess_Alert(const MsgAuthAlertResponse& reply);
  void _GoNextGreeting(bool delay_offer);
  void GoDefenceMenu();
  void GoPrivateRewardWindow();
  void GoSpecialItemMenu(bool delayed);
  static bool _CheckSpecialWindow();

  void SendNet_VIP();
  void OnSuccess_VIP(const MsgAuthViprewardclaimResponse& reply);
  void GoVipReward();

  engine::Node* parent_;
  MenuBarKind kind_;
  int window_z_;
  RequestLife life_;
  Step step_ = Step::Idle;
  std::string party_name_;  // Of the camp gauge.

  Attached<engine::Layer> top_layer_;
  Attached<engine::Layer> bottom_layer_;
  std::unique_ptr<MenuTopBar> top_bar_;
  std::unique_ptr<MenuGauges> gauges_;
  std::unique_ptr<MenuSideButtons> side_;
  std::unique_ptr<MenuEventIcon> event_icon_;
  std::unique_ptr<MenuBottomBar> bottom_bar_;
  Attached<engine::Node> chat_banner_;
  std::unique_ptr<MsgChatView> chat_;

  std::function<void()> pressed_;  // What the clicked control does.
  ScreenSlot screen_;
};
