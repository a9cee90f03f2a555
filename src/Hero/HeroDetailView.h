// The full-screen page of one hero: values, equipment, unit and traits, and for the player's own
// heroes what can be done to them. Its owner polls it, asks whether the hero changed, and drops it.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "Common/Widgets/TimeBar.h"
#include "Common/Widgets/Timer.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/Fwd.h"

class AniFileData;
class BonusWindow;
class EquipInfoWindow;
class EquipUpgradeWindow;
class EquipView;
class HeroBigCard;
class HeroNameWindow;
class HeroRatingView;
class ScrollViewEx;
class SelectWindow;
class SkillWindow;
class ToolTip;
class UnitInfoView;
class UnitUpgradeView;
struct HeroModel;

enum class E_VIEW_BTN_TYPE { VIEW_BTN_OWNER, VIEW_BTN_READONLY };
using enum E_VIEW_BTN_TYPE;

enum class E_VIEW_INFO_TYPE { VIEW_INFO_OPEN, VIEW_INFO_HIDDEN };
using enum E_VIEW_INFO_TYPE;

// What leaving the page does.
enum class HeroDetailExit {
  Report,     // ProcLogic is 1 as soon as the panels start to leave.
  SceneBack,  // Goes back to the scene before, inside the pushed hero card scene; never 1.
  AfterFade,  // ProcLogic is 1 once the shade has gone.
};

struct HeroDetailOptions {
  E_VIEW_BTN_TYPE buttons = VIEW_BTN_OWNER;
  E_VIEW_INFO_TYPE info = VIEW_INFO_OPEN;
  HeroDetailExit exit = HeroDetailExit::Report;
  bool offers_rating = false;  // When the server collects ratings.
  bool in_color = true;        // Otherwise the card is grey, and a tap on it does nothing.
  bool slides = true;          // The panels slide in; otherwise the whole page zooms.
  // The rating page's card file, when that opened this page; the page loads its own otherwise.
  AniFileData* card_page = nullptr;
};

class HeroDetailView : public WindowView {
 public:
  // `hero` is read live, so that replies to other screens show at once.
  HeroDetailView(engine::Node* parent, HeroModel& hero, int z,
                 const HeroDetailOptions& options = {});
  ~HeroDetailView() override;

  int ProcLogic();
  // A trait, the status, the protection or the equipment changed while the page was open.
  bool changed() const { return changed_; }

 private:
  enum class State {
    Opening,
    Idle,
    BigCard,
    TraitChoice,
    TraitResult,
    UnitInfo,
    UnitUpgrade,
    RecoveryChoice,
    RuneConfirmation,
    BookConfirmation,
    ResetConfirmation,
    Notice,
    Tooltip,
    Equipment,
    RecoveryResult,
    Rename,
    Rating,
    Closing,
    Gone,
  };
  // The scrolled buttons, in the order in which they take a touch.
  enum class Action {
    Rating,
    Card,
    Equipment,
    UnitUpgrade,
    Recovery,
    Protect,
    UnitInfo,
    TraitReset,
    AttackHelp,
    StatsHelp,
    Trait0,
    Trait1,
    Trait2,
    Trait3,
  };
  static constexpr int kActions = static_cast<int>(Action::Trait3) + 1;
  enum class Panel { TopBar, Card, Equipment, Status, Values, Unit, Traits };
  static constexpr int kPanels = static_cast<int>(Panel::Traits) + 1;
  // What the selection window asks.
  enum class Question { Notice, Book, Reset, Recovery, Rune };
  // What is counted before an action that takes it.
  enum class E_CHECKITEM { RecoveryPrice, TraitBooks, RenameStones };
  // The sub-window that an equipment slot leads to.
  enum class EquipStep { Info, View, Upgrade };

  bool owner() const { return options_.buttons == VIEW_BTN_OWNER; }
  bool hidden() const { return options_.info == VIEW_INFO_HIDDEN; }

  // Building (HeroDetailPanels.cpp).
  void _CreatePage();
  engine::Sprite* _NewPanel(Panel panel);
  CommonBtnText& _AddButton(Panel panel, Action action, Point at, std::string_view caption,
                            AniFileData* file = nullptr,
                            ButtonFrames frames = window_frames::kSmallButton);
  Button _InvisibleButton(Point middle, Size size) const;
  void _CreateTopBar();
  void _CreateCardPanel();
  void _CreateEquipPanel();
  void _CreateStatusPanel();
  void _CreateValuesPanel();
  void _CreateUnitPanel();
  void _CreateTraitPanel();
  void _CreateTraitRow(engine::Sprite* panel, const MsgTrait& trait, int slot);
  void _CreateTaskBar(Point at);
  void _RebuildHeroPanels();
  void _SlidePanels(bool in);

  // Input.
  void _ProcState();
  void _SetState(State state);
  void _PauseOwnLists(bool paused) override;
  void _PollIdle();
  bool _PollScrolledButtons();
  void _RunAction(Action action);
  void _OpenEquipInfo(int slot);
  void _PollEquipment();
  void _PollRating();
  void _Leave();
  void _PollLeaving();
  void _CheckClickExtBtn() override;
  void _AfterDialog();
  void _OpenBigCard();

  // The hero's own flows (HeroDetailActions.cpp).
  void _TouchTraitSlot(int slot);
  void SendNet_TraitPoint(int slot);
  void OnSuccess_TraitPoint(const MsgHeroTraitpointResponse& reply);
  void SendNet_ItemCheck(E_CHECKITEM check);
  void OnSuccess_ItemCheck(const MsgItemInventoryResponse& reply);
  void OnFail_RenameCheck(const ResponseContainer& response);
  void SendNet_OpenTrait();
  void OnSuccess_OpenTrait(const MsgHeroOpentraitResponse& reply);
  void _OpenTraitChoice(const std::vector<MsgTrait>& offers, const std::string& slot_id);
  void _PollTraitChoice();
  void SendNet_ResetInfo();
  void OnSuccess_ResetInfo(const MsgHeroResettraitinfoResponse& reply);
  void SendNet_ResetTraits();
  void OnSuccess_ResetTraits(const MsgHeroResettraitpointResponse& reply);
  void SendNet_RecoverInfo();
  void OnSuccess_RecoverInfo(const MsgHeroRecoverinfoResponse& reply);
  void _AskRuneRecovery();
  void SendNet_Recover(bool use_rune);
  void OnSuccess_Recover(const MsgHeroRecoverResponse& reply);
  void SendNet_Protect();
  void OnSuccess_Protect(const MsgHeroProtectResponse& reply);
  void SendNet_Refresh();
  void OnSuccess_Refresh(const MsgHeroIndexResponse& reply);
  void _PollSelection();
  void _PollReward();
  void _PollRename();
  void _ShowNotice(std::string title, std::string_view text);
  void _ProcCountdowns();

  HeroModel& hero_;
  HeroDetailOptions options_;
  State state_ = State::Opening;
  Question asked_ = Question::Notice;
  EquipStep equip_step_ = EquipStep::Info;
  int equip_slot_ = 0;
  int touched_slot_ = 0;
  int need_rune_ = 0;  // The price of the last recovery or reset asked about.
  int item_count_ = 0;
  int paid_runes_ = 0;
  E_CHECKITEM checked_ = E_CHECKITEM::RecoveryPrice;
  std::string status_for_analytics_;
  bool changed_ = false;
  bool reported_ = false;

  engine::RefPtr<AniFileData> card_page_;
  std::unique_ptr<ScrollViewEx> scroll_;
  std::array<Attached<engine::Sprite>, kPanels> panels_;
  std::array<Button, kActions> buttons_;
  std::array<Panel, kActions> button_panels_{};
  Button rename_;
  Button card_;
  SvLabelTTF* nick_ = nullptr;
  std::unique_ptr<TimeBar> task_bar_;
  std::unique_ptr<Timer> recovery_;
  SvLabelTTF* recovery_label_ = nullptr;

  std::unique_ptr<SelectWindow> selection_;
  std::unique_ptr<BonusWindow> reward_;
  std::unique_ptr<SkillWindow> trait_choice_;
  std::unique_ptr<ToolTip> tooltip_;
  std::unique_ptr<HeroBigCard> big_card_;
  std::unique_ptr<UnitInfoView> unit_info_;
  std::unique_ptr<UnitUpgradeView> unit_upgrade_;
  std::unique_ptr<EquipInfoWindow> equip_info_;
  std::unique_ptr<EquipView> equip_view_;
  std::unique_ptr<EquipUpgradeWindow> equip_upgrade_;
  std::unique_ptr<HeroNameWindow> rename_window_;
  std::unique_ptr<HeroRatingView> rating_;
};
