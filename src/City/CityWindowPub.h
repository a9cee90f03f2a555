// The tavern's hero search: a hero is sent out on one of the searches that the tavern's level
// opens, and comes back with new heroes. A tavern girl passes the time meanwhile.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "City/BuildingFlow.h"
#include "City/CityWindow.h"
#include "City/MaxSearchWindow.h"
#include "City/SelectionMark.h"
#include "Network/Response.h"

// Keeps two kinds of data: plain values such as pick_count_ and gold_spent_, and the widgets that
// show them, which belong to the picture and not to the search.
class CityWindowPub : public CityWindow {
 public:
  explicit CityWindowPub(const CityWindowPlace& place);
  ~CityWindowPub() override;

  int ProcLogic() override;

 private:
  // Says only whether the question about many picks is open. A running search has no state of its
  // own here.
  enum class State { Idle, AskingMany };

  void _PollIdle();
  void _PollFlow();
  void _PollOwnButtons();
  void ProcPub();
  void ClickBtnPlay();
  void _OpenMaxSearch();

  void SendNet_Info();
  void OnSuccess_SearchInfo(const MsgBuildingTavernResponse& reply);
  void SendNet_RunSearch(const std::string& hero_id);
  void OnSuccess_HeroSearch(const MsgHeroSearchResponse& reply);

  void _Show();
  void CreatePubBase();
  void CreatePub_Title();
  void CreatePub();
  void _CreateGrades(const MsgSearchOption& option);
  void _CreateIdlePage(const MsgSearchOption& option);
  void _CreateWorkPage();
  void CreateOption();
  void CreateOptionSel();
  void _CreateOptionButton(const MsgSearchOption& option, int x);
  void CreateContents();
  void _CreateManyButton(int picks);
  void ClearPub();
  void _Rebuild();

  bool _IsIdle() const;
  // A span owns nothing, so it must not be kept past a change to the list it views.
  std::span<const MsgSearchOption> _Options() const;
  // A pointer, so that a tavern without options can be told by null.
  const MsgSearchOption* _Option() const;
  int _PickLimit() const;
  Point _PageAt() const;

  State state_ = State::Idle;
  BuildingFlow flow_;
  // A plain pointer that this window must not delete; null until it is set.
  MsgSearch* search_ = nullptr;  // The controller's.
  int pick_count_ = 1;
  int gold_spent_ = 0;
  Button second_button_;
  std::vector<Button> option_buttons_;
  // Empty while no option is marked.
  std::optional<SelectionMark> highlight_;
  Button girl_;
  SvLabelTTF* speech_ = nullptr;
  SvLabelTTF* head_count_ = nullptr;
  std::unique_ptr<MaxSearchWindow> max_search_;
};
