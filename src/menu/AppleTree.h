// The apple tree: an event's tree of prizes that the player shakes for one apple at a time, and
// renews for runes or for free. Its apples keep their places on the tree from one start of the
// game to the next. Its owner polls it and drops it.
#pragma once

#include <array>
#include <memory>

#include "Common/Windows/WindowView.h"
#include "menu/BookRules.h"
#include "messages/Records.h"

class AppleTreeHelp;
class AppleTreeRewardList;
class BonusWindow;
class SelectWindow;
class TimeBar;

class AppleTree : public WindowView {
 public:
  AppleTree(engine::Node* parent, int z);
  ~AppleTree() override;

  int ProcLogic();

 private:
  enum class State {
    Idle,
    ConfirmingShake,
    ShowingNoApples,
    Falling,
    ShowingReward,
    ConfirmingRenewal,
    ShowingHelp,
    ShowingRewardList,
  };

  // The picture.
  void InitView();
  void Refresh();
  void _CreateShakeButton();
  void _CreateRenewalButtons();
  void _ApplyRenewalVisibility();
  void CreateApple();
  void RefreshApple();
  void _PlaceApples(const ApplePlaces& places);
  void RefreshTimeBar(bool first_build);
  void _Shake();
  void FadeOutApple();

  // Input.
  void _PollIdle();
  void _PollFalling();
  void MoveTree();
  void RefreshWindow();
  void RefreshQuesWindow();

  void SendNet_TreeInfo();
  void OnSuccess_TreeInfo(const MsgItemAppletreeinfoResponse& reply);
  void SendNet_Shake();
  void OnSuccess_Shake(const MsgItemAppletreeshakeResponse& reply);
  void SendNet_Refresh();
  void OnSuccess_Refresh(const MsgItemAppletreechangeResponse& reply);
  void _TakeTree(const MsgAppleTree& tree);

  int _Remaining() const { return static_cast<int>(apples_.size()) - received_; }
  bool _PaidRenewalShown() const;

  State state_ = State::Idle;
  MsgAppleTree tree_;
  std::vector<MsgApple> apples_;
  MsgApple received_apple_;
  int received_ = 0;
  int golden_received_ = 0;
  int free_left_ = 0;
  int free_most_ = 0;
  int remain_time_ = 0;

  AniSprite* tree_picture_ = nullptr;
  std::array<engine::Sprite*, kApplePlaces> apple_pictures_{};
  engine::Sprite* falling_ = nullptr;
  Attached<SvLabelTTF> tree_label_;
  Attached<SvLabelTTF> remaining_label_;
  Button shake_;
  Button paid_renewal_;
  Button free_renewal_;
  Button reward_list_button_;
  Button help_button_;
  std::unique_ptr<TimeBar> free_countdown_;
  std::unique_ptr<SelectWindow> dialog_;
  std::unique_ptr<BonusWindow> bonus_;
  std::unique_ptr<AppleTreeHelp> help_;
  std::unique_ptr<AppleTreeRewardList> reward_list_;
};
