// The lord's friends: the list, to which points are sent, the lords who asked to be friends, the
// box that friend points buy, and the rewards for having brought others to the game.
// Its owner polls it and drops it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Common/Models/WallTime.h"
#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/TimerArr.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class BonusWindow;
class FbFriendBookView;
class FriendBoxPickView;
class FriendSearchView;
class RecommendView;
class SelectWindow;
class SocialPictures;
struct ReferralStep;
struct fbFriend;

class FriendView : public WindowView {
 public:
  static constexpr int kFriendsTab = 0;
  static constexpr int kApplicantsTab = 1;
  static constexpr int kPointsTab = 2;
  static constexpr int kReferralTab = 3;

  FriendView(engine::Node* parent, int tab, int z);
  // Defined out of line because the unique_ptr members hold types that are only declared here;
  // deleting them needs the complete types.
  ~FriendView() override;

  int ProcLogic();

 private:
  // Runs in the same order as the public constants above, from 0 for friends to 3 for the referral
  // tab, so a change to one needs the same change to the other.
  enum class Tab { Friends, Applicants, Points, Referral };
  // The waits on the social network keep the numbers by which they are known.
  enum class State {
    Idle = 1,
    InBox = 10,
    Searching = 11,
    ShowingResult = 12,
    NamingRecommender = 13,
    Inviting = 14,
    // ProcRefer enters this after asking for the friend list, and _PollInvitable leaves it for
    // Inviting once no request is running.
    AwaitingInvitable = 15,
    ConfirmingAccept = 16,
    ConfirmingReject = 17,
    ConfirmingBreak = 18,
    AwaitingSocialFriends = 19,
    FetchingPictures = 20,
    SendingComeback = 22,
  };

  // The picture.
  void InitView();
  void CreateTabInfo();
  void SetDesc();
  SvLabelTTF* _CreateDescription(std::string_view text, int middle_x, Size fit);
  void CreateFriendInfo();
  void CreateApplyList();
  void CreateFriendList(const ScrollList::Row& row);
  void _CreateAddRow(const ScrollList::Row& row);
  void _CreateApplicantRow(const ScrollList::Row& row);
  void CreateFriendBox();
  // Draws the part of the points tab that opening a box can change: the point total and the open
  // button. _AfterBox clears the labels and the button and calls this again, without adding the
  // box pictures a second time.
  void CreateFriendRefreshInfo();
  void CreateFBRefer();
  void _CreateReferralStep(int index, const ReferralStep& step);
  void _ClearPage();
  const fbFriend* GetFbFriend(const std::string& lord_id) const;

  // Input.
  void _PollIdle();
  void ProcFriendInfo();
  void ProcApplyList();
  void ProcFriendBox();
  void _AfterBox();
  void ProcRefer();
  void ProcTab(Tab tab);
  void _PollSocialFriends();
  void _PollPictures();
  void _PollComeback();
  void _PollInvitable();
  void _PollConfirm();
  void _ShowResult(std::string text);
  void _SetListTouch(bool enabled);
  void _PauseOwnLists(bool paused) override;
  bool _CountdownEnded();

  // The server.
  void SendNet_Info();
  void OnSuccess_SendInfo(const MsgFriendListResponse& reply);
  void OnSuccess_SendInfo2(const MsgFriendList2Response& reply);
  template <typename Reply>
  void _TakeList(const Reply& reply);
  void _StartPictures();
  void _Open();
  void SendNet_Accept();
  void OnSuccess_SendAccept(const MsgFriendAcceptResponse& reply);
  void SendNet_Reject();
  void OnSuccess_SendReject(const messages::None& reply);
  void SendNet_FriendDel();
  void OnSuccess_FriendDel(const MsgFriendBreakResponse& reply);
  void SendNet_QPSend();
  void OnSuccess_QPSend(const MsgFriendExchangeResponse& reply);
  void SendNet_RewardInfo();
  void OnSuccess_RewardInfo(const MsgAuthRecommendrewardinfoResponse& reply);
  // The step is an index into refer_rewards_, not the number of friends the step asks for.
  void SendNet_Recieve(int step);
  void OnSuccess_Recieve(const MsgAuthRecommendrewardreceiveResponse& reply);

  State state_ = State::Idle;
  Tab tab_;
  int selected_ = -1;
  std::string target_id_;
  int exchange_count_ = 0;
  // Replaced by both referral replies; with referral_count_ it decides what ReferralSteps makes of
  // each column.
  int last_reward_ = 0;
  // Copied from the lord when the reward info is requested, while the panel's text reads the
  // lord's count at the time of drawing.
  int referral_count_ = 0;

  std::vector<MsgFriend> friends_;
  std::vector<WallTime> sendable_at_;  // By friend; 0 for one who may be sent points now.
  std::vector<MsgLegionMember> applicants_;
  std::vector<MsgFacebook> social_links_;
  // A position in this list is also the column's number and the id of its button in
  // refer_buttons_, so its order must hold for as long as those buttons exist.
  std::vector<MsgReward> refer_rewards_;

  WindowTabs tabs_;
  std::unique_ptr<ScrollList> list_;
  std::unique_ptr<ScrollList> refer_list_;
  TimerArr timers_;
  // Shared by the tabs: it opens a box on the points tab and invites friends on the referral tab,
  // where it is made only if the Facebook switch is on.
  Button main_button_;
  Button second_button_;
  CommonBtnArr refer_buttons_;  // By step.
  std::unique_ptr<SocialPictures> pictures_;
  std::unique_ptr<BonusWindow> bonus_;
  std::unique_ptr<SelectWindow> confirm_;
  std::unique_ptr<FriendSearchView> search_;
  std::unique_ptr<FriendBoxPickView> box_;
  std::unique_ptr<RecommendView> recommend_;
  std::unique_ptr<FbFriendBookView> invite_;
};
