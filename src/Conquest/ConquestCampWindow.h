// The player's own conquest parties: for each, the fort it stands in with that fort's parties,
// and its heroes with their levels and units. In the set-up a party can be withdrawn.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class SelectWindow;

// The height of a party's block in the list: its header and a row for each hero.
int ConquestPartyBlockHeight(const MsgCtfParty& party);

class ConquestCampWindow : public WindowView {
 public:
  // `ctf` is the map's record, which a withdrawal replaces.
  ConquestCampWindow(MsgCtf& ctf, engine::Node* parent, int z);
  ~ConquestCampWindow() override;

  int ProcLogic();
  // Once it has finished: whether a party was withdrawn, so that the map draws its forts again.
  bool parties_changed() const { return changed_; }

 private:
  enum class State { Idle, Confirming };

  void SendNet_MyParty();
  void OnSuccess_MyParty(const MsgLegionCtfmypartyResponse& reply);
  void OnRefused_MyParty();
  void InitView();
  void CreateInfoParty();
  void _CreateBlock(const ScrollList::Row& row);
  void CreateInfoPartyHero(engine::Node* block, const MsgHero& hero, int y);
  const MsgFortSimple* _GetFortSimple(const std::string& fort_id) const;
  void _PollIdle();
  void _PauseOwnLists(bool paused) override;
  void SendNet_Retreat();
  void OnSuccess_Retreat(const MsgLegionRetreatctfpartyResponse& reply);

  MsgCtf& ctf_;
  std::vector<MsgCtfParty> parties_;
  int selected_ = -1;
  bool changed_ = false;
  State state_ = State::Idle;

  SvLabelTTF* count_label_ = nullptr;
  Button ok_;
  std::unique_ptr<ScrollList> list_;
  std::unique_ptr<SelectWindow> confirm_;
};
