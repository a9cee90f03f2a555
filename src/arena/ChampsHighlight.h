// The arena's most watched recent matches: both lords of each, how often it was watched, when it
// was fought, and who won it for a player who has seen it. Watching one pushes its replay.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class SelectWindow;

class ChampsHighlight : public WindowView {
 public:
  ChampsHighlight(engine::Node* parent, int z);
  ~ChampsHighlight() override;

  int ProcLogic();

 private:
  enum class State { Idle, Help, Watching };

  void SendNet_List();
  void OnSuccess_List(const MsgChampsReplaylistResponse& reply);
  void _CreateEntry(const ScrollList::Row& row);
  void _CreateLord(engine::Sprite* plate, const MsgLegionMember& lord, int rank, int middle,
                   bool watched, bool won);
  void _PollIdle();
  void _PollWatching();

  State state_ = State::Idle;
  bool pushed_ = false;  // The replay's scene has been seen over this one.
  // The marks of a watched match's winner and loser are in the battle popup's file.
  engine::RefPtr<AniFileData> battle_file_;
  std::vector<MsgChampsReplayInfo> entries_;
  std::unique_ptr<ScrollList> list_;
  Button help_;
  std::unique_ptr<SelectWindow> help_popup_;
};
