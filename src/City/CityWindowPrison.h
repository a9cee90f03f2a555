// The prison's cells, and the persuasion of the heroes who sit in them: for gold and by a hero of
// the lord's, several times over, or at once for runes; or they are set free, or held longer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "City/BuildingFlow.h"
#include "City/CityWindow.h"
#include "Common/Models/HeroModel.h"
#include "Common/Widgets/CellStrip.h"
#include "Common/Windows/SelectWindow.h"
#include "Network/Response.h"

class BonusWindow;
class EscapeInfoView;
class HeroDetailView;
class PrisonAutoPersuade;
class PrisonerExtensionWindow;

class CityWindowPrison : public CityWindow {
 public:
  explicit CityWindowPrison(const CityWindowPlace& place);
  ~CityWindowPrison() override;

  int ProcLogic() override;

 private:
  enum class State {
    Idle,
    ChoosingPersuasion,
    ConfirmingRunes,
    PersuadingWithRunes,
    AskingRelease,
    ShowingRansom,
    ShowingHero,
    Extending,
    ChoosingCount,
    ReadingHistory,
  };

  // ---- Requests and replies ----

  void SendNet_Info();
  void OnSuccess_PrisonList(const MsgPrisonListResponse& reply);
  void SendNet_RunPickUp(const std::string& hero_id);
  void OnSuccess_RunPickUp(const MsgPrisonPersuadeResponse& reply);
  void SendNet_AutoPersuade(const std::string& hero_id);
  void OnSuccess_AutoPersuade(const MsgPrisonPersuade2Response& reply);
  void SendNet_RunRelease();
  void OnSuccess_RunRelease(const MsgPrisonDismissResponse& reply);
  void SendNet_ComPersuadeRune();
  // The lists of a reply, with the selection kept inside them.
  void _TakeLists(const std::vector<MsgPrisoner>& prisoners,
                  const std::vector<MsgPrisonHistory>& histories);
  template <typename Reply>
  void _OnPersuasionStarted(const Reply& reply);

  // ---- Input ----

  void _PollIdle();
  void CreateEscapeInfo();
  void ProcEscapeInfo();
  void CreateSelArtifact();
  void CreateAuto();
  void CreateConfirmPersuadeRune();
  bool _PollFlow();
  void ClickBtnPlay();
  void _OnPersuasionChoice(SelectResult choice);
  void _OnCountChosen(const PrisonAutoPersuade& popup);
  void _OnPrisonersChanged(bool one_left);
  void ProcPrison();
  void _ShowHero();
  void _Select(int index);
  void _FollowSelected();

  // ---- The picture (CityWindowPrisonPage.cpp) ----

  void CreatePrisonBase();
  void CreatePrison();
  void CreateSelPrisoner(bool move_selection);
  void CreatePrison_Title();
  void CreatePrisonHeroCard();
  void CreatePrison_Btn();
  void _CreateEmptyPrison();
  void _CreateCell(int index);
  void _RebuildCells();
  void ClearPrison();
  void _EnableExtension();

  MsgPrisoner* _Selected();
  std::string_view _Status();

  State state_ = State::Idle;
  std::vector<MsgPrisoner> prisoners_;
  std::vector<MsgPrisonHistory> histories_;
  int prisoner_max_ = 0;
  MsgItem artifact_;
  int selected_ = 0;
  CellStrip cells_;
  bool auto_persuade_ = false;
  int auto_count_ = 0;
  int64_t gold_spent_ = 0;
  int runes_spent_ = 0;

  std::unique_ptr<BuildingFlow> flow_;   // Follows the chosen prisoner's persuasion.
  engine::Sprite* selection_ = nullptr;  // In the strip.
  Button release_;
  Button action_;  // To persuade; the flow has the button to hurry or to complete.
  Button auto_;
  Button history_;
  Button extension_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<CityNetCtrl> rune_persuasion_;
  std::unique_ptr<BonusWindow> ransom_;
  std::unique_ptr<HeroModel> shown_hero_;
  std::unique_ptr<HeroDetailView> hero_page_;
  std::unique_ptr<PrisonerExtensionWindow> extension_window_;
  std::unique_ptr<PrisonAutoPersuade> count_window_;
  std::unique_ptr<EscapeInfoView> history_window_;
};
