// The smithy for one piece of equipment: reinforce it (or, for a chaos piece, reinforce it with
// crystals), evolve it, and refine it. Its owner polls it and asks whether the piece changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/Records.h"

// The header names these four windows just as unique_ptr targets and reference parameters, so
// declarations are enough here.
class BonusWindow;
class EquipRefineWindow;
class SelectWindow;
class StuffView;

class EquipUpgradeWindow : public WindowView {
 public:
  // The constructors take the tab as a plain int, so the numbers 0 to 2 are part of what callers
  // rely on.
  enum class Tab { Reinforce = 0, Evolve = 1, Refine = 2 };
  // The panel depends on the piece as well as on the tab, which is why there are more panels than
  // tabs.
  enum class Panel {
    Reinforce,
    ReinforceMax,
    ChaosReinforce,
    Evolve,
    EvolveMax,
    EvolveRefused,
    Refine,
    RefineRefused,
  };
  static constexpr int kMaxEnchant = 5;

  static Panel ChoosePanel(Tab tab, const MsgEquip& target);
  // How many pieces a reinforcement at this level takes, and the chance that the k-th gives.
  static int MaterialSlots(int enchant_level);
  // The division is done first and in integers: with 4 slots each piece adds 25, so k = 3 gives
  // 75. slots must not be zero.
  static int SlotChance(int slots, int k) { return k * (100 / slots); }

  // Loads the player's pieces first.
  EquipUpgradeWindow(engine::Node* parent, const MsgEquip& equip, int tab, int z);
  // With the pieces of the target's kind that the caller already holds.
  EquipUpgradeWindow(engine::Node* parent, const MsgEquip& equip,
                     const std::vector<MsgEquip>& owned, int tab, int z);
  // Defined out of line because the unique_ptr members point to types that are incomplete here,
  // and destroying them needs the full definitions.
  ~EquipUpgradeWindow() override;

  int ProcLogic();
  bool changed() const { return changed_; }
  // Refers to the window's own member, so copy the piece before destroying the window.
  const MsgEquip& equip() const { return target_; }

 private:
  enum class State {
    Opening,
    Idle,
    Picking,
    Confirming,
    Refining,
    ShowingResult,
  };
  // _AfterQuestion receives just the question window, so the action that a yes stands for has to
  // be kept beside it, in pending_.
  enum class Pending { None, Reinforce, ChaosReinforce, Refine };

  void _Init(engine::Node* parent, int z);
  // Worked out afresh from tab_ and target_ at each call, so there is no stored panel to keep in
  // step with them.
  Panel _Panel() const { return ChoosePanel(tab_, target_); }

  // The picture.
  void _CreatePanel();
  void _CreateTabs();
  void _CreateCommon(const char* description, std::string_view description_table);
  void _CreateReinforce();
  void _CreateChaos();
  void _CreateMax();
  void _CreateEvolve();
  void _CreateRefused();
  void _CreateRefine();
  void _CreateTargetIcons(bool with_next);
  void _CreateMaterialIcons(const std::vector<Point>& slots);
  void _CreatePrice(std::string_view caption, int price, int y, Point coin_at);
  void _AddText(std::string_view text, Point at, const TextStyle& style);
  engine::Sprite* _AddFrame(AniFileData* file, Frame frame, Point at,
                            const SpriteOptions& options = {});
  void _AddIcon(const MsgEquip& equip, int level, Point at);
  Button _MainButton(const char* caption, std::string_view table = {});

  // Input.
  void _PollButtons();
  void _LoadStoneForFirstTab();
  void _ChangeTab(Tab tab);
  void _OpenPicker();
  void _AfterPicker(const StuffView& picker);
  void _Main();
  void _Second();
  void _Ask(const char* text, std::string_view table, Pending pending);
  void _AfterQuestion(const SelectWindow& question);
  void _OpenRefine();
  void _AfterRefine(const EquipRefineWindow& refine);
  void _AfterResult();
  void _CheckGold();

  // Results.
  void _ShowResult(bool success, const std::string& text, const MsgEquip* icon_of);
  void _RemoveMaterials();
  void _ApplyHero(bool present, const MsgHero& hero);

  // The server.
  void SendNet_List();
  void OnSuccess_List(const MsgHeroEquiplistResponse& reply);
  void SendNet_StoneInfo();
  void OnSuccess_StoneInfo(const MsgHeroRefineequipinfoResponse& reply);
  void SendNet_Enchant();
  void OnSuccess_Enchant(const MsgHeroEnchantequipResponse& reply);
  void SendNet_EnchantChaos();
  void OnSuccess_EnchantChaos(const MsgHeroEnchantchaosequipResponse& reply);
  void SendNet_Evolute();
  void OnSuccess_Evolute(const MsgHeroEvoluteequipResponse& reply);

  State state_ = State::Opening;
  Tab tab_;
  // Held by value: the caller's piece is taken by const reference and stays as it was, and the
  // owner reads the current one through equip().
  MsgEquip target_;
  std::vector<MsgEquip> owned_;
  // Strings rather than pointers into owned_, so they stay valid when that vector is replaced or
  // reallocated.
  std::vector<std::string> chosen_;
  bool chosen_rocks_ = false;
  std::vector<MsgItem> crystals_;
  MsgItem stone_;
  bool stone_loaded_ = false;
  Pending pending_ = Pending::None;
  bool changed_ = false;
  bool destroyed_ = false;

  engine::RefPtr<AniFileData> flag_file_;
  WindowTabs tabs_;
  Button main_;
  Button second_;
  Button materials_;
  // Members are destroyed in reverse order, so these child windows go before the buttons, the tabs
  // and flag_file_ declared above them.
  std::unique_ptr<StuffView> picker_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<EquipRefineWindow> refine_;
  std::unique_ptr<BonusWindow> result_;
};
