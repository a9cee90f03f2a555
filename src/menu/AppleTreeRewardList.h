// Every prize on the apple tree, and which of them have been taken.
// Its owner polls it and drops it.
#pragma once

#include <memory>

#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class ScrollViewEx;

class AppleTreeRewardList : public WindowView {
 public:
  AppleTreeRewardList(engine::Node* parent, int z);
  ~AppleTreeRewardList() override;

  int ProcLogic();

 private:
  void CreateList(const MsgAppleTree& tree);
  void _CreateRow(engine::Sprite& content, const MsgApple& apple, int index);
  void _PauseOwnLists(bool paused) override;

  void SendNet_RewardList();
  void OnSuccess_RewardList(const MsgItemAppletreeinfoResponse& reply);

  std::unique_ptr<ScrollViewEx> list_;
};
