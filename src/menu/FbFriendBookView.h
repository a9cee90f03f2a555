// The invitation of the player's friends on the social network who do not play yet: up to twenty
// of them in a grid, to be marked and sent one message. Its owner polls it and drops it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "platform-bridge/FacebookManager.h"

class BonusWindow;
class SocialPictures;

class FbFriendBookView : public WindowView {
 public:
  // Shown once the pictures are in; the caller has put up the wait screen, which this hides.
  FbFriendBookView(engine::Node* parent, int z);
  ~FbFriendBookView() override;

  int ProcLogic();

  const std::vector<std::string>& selected_ids() const { return selected_ids_; }

 private:
  enum class State { FetchingPictures, Idle, Sending, ShowingResult };

  void SetFriend();
  void InitView();
  void _CreateRow(const ScrollList::Row& row);
  void CheckHeroCard(int tile);
  void _PollIdle();
  void _PollSending();
  void _PauseOwnLists(bool paused) override;

  State state_ = State::FetchingPictures;
  std::vector<fbFriend> chosen_;
  std::vector<std::string> selected_ids_;  // In the order they were marked.
  int just_marked_ = -1;
  std::unique_ptr<SocialPictures> pictures_;
  std::unique_ptr<ScrollList> list_;
  Button invite_;
  std::unique_ptr<BonusWindow> bonus_;
};
