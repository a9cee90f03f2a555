// The opening of a box that friend points buy: the box drops, opens, and shows what it held.
// Its owner polls it and drops it; it has no way out but the end of its reward.
#pragma once

#include <memory>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class BonusWindow;

class FriendBoxPickView : public WindowView {
 public:
  FriendBoxPickView(engine::Node* parent, int z);
  ~FriendBoxPickView() override;

  int ProcLogic();

  // "PRESENT_SEND" for what goes to the mailbox or the roster, else "ADDED".
  static const char* RewardWord(const MsgReward& reward);

 private:
  enum class State { Animating, ShowingReward };

  void SetBoxDown();
  void SendNet_pick();
  void OnSuccess_Pick(const MsgFriendQppickResponse& reply);
  void SetOpenBoxCap();
  void EntryReward();

  State state_ = State::Animating;
  std::vector<MsgReward> rewards_;
  engine::Sprite* body_ = nullptr;
  engine::Sprite* lid_ = nullptr;
  engine::Sprite* base_ = nullptr;
  std::unique_ptr<BonusWindow> reward_;
};
