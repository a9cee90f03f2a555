// Finding lords to befriend: those the server suggests, or those of a name, and the application
// to one of them. Its owner polls it and drops it.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class BonusWindow;
class InputBoxWindow;
class SocialPictures;

class FriendSearchView : public WindowView {
 public:
  // `links` tell which lords are friends on the social network.
  FriendSearchView(engine::Node* parent, std::vector<MsgFacebook> links, int z);
  ~FriendSearchView() override;

  int ProcLogic();

 private:
  enum class State { Idle, FetchingPictures, Typing, ShowingResult };

  void InitView();
  void CreateFriendSearch();
  void _CreateRow(const ScrollList::Row& row);
  void ProcBtnFriendSearch();
  void _PollTyping();
  void _PauseOwnLists(bool paused) override;

  void SendNet_Search(const std::string& name = {});
  void OnSuccess_SendRecommend2(const MsgFriendRecommendResponse& reply);
  void OnSuccess_SendSearch(const MsgFriendSearchResponse& reply);
  void SendNet_Apply(int row);
  void OnSuccess_SendApply(const messages::None& reply);

  State state_ = State::Idle;
  std::vector<MsgFacebook> links_;
  std::vector<MsgLegionMember> members_;
  std::set<std::string> applied_;  // Lords asked from this window.
  std::string entered_name_;
  std::string target_id_;

  std::unique_ptr<SocialPictures> pictures_;
  std::unique_ptr<ScrollList> list_;
  Button search_;
  Button name_;
  SvLabelTTF* name_label_ = nullptr;
  SvLabelTTF* heading_ = nullptr;
  std::unique_ptr<InputBoxWindow> entry_;
  std::unique_ptr<BonusWindow> bonus_;
};
