// A statue of the new world: the legion it honours, that legion's season, and the inscription
// that the legion's leader wrote, which only that leader may write anew.
#pragma once

#include <memory>

#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Common/Windows/WindowView.h"
#include "messages/WorldmapMessages.h"

// Whether the player leads the legion.
bool MayWriteStatue(const MsgLord& lord, const MsgLegion& legion);

class StatueWindow : public WindowView {
 public:
  StatueWindow(engine::Node* parent, const MsgWorldMapObject& statue, int z);
  ~StatueWindow() override;

  // Non-zero once it has closed.
  int ProcLogic();

 private:
  enum class State { Idle, Writing };

  void SendNetInfo();
  void OnSuccessInfo(const MsgWorldmapStatueinfoResponse& reply);
  void SendNetWrite(std::string memo);
  void OnSuccessWrite(const MsgWorldmapStatuewriteResponse& reply);

  void _CreateLegion(const MsgLegion& legion, int season_point);
  void _ShowMemo(std::string_view memo);
  void _PollButtons();
  void _PollInput();

  const MsgWorldMapObject statue_;  // A copy: the map may read its objects anew.
  State state_ = State::Idle;
  bool may_write_ = false;
  XeLabelArr legion_labels_;  // The legion's block, drawn again from each reply.
  Button write_;
  SvLabelTTF* memo_ = nullptr;
  std::string shown_typing_;
  std::unique_ptr<InputBoxWindow> input_;
};
