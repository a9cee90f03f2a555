// The management of one member of the player's legion: make them leader, vice leader, regular
// member or newbie, or expel them. The legion's page rebuilds itself when changed() is set.
#pragma once

#include <memory>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class SelectWindow;
struct LegionModel;

enum class LegionAdminAction { Leader, ViceLeader, Expel, EndViceLeader, Regular, Newbie };

struct LegionAdminOffer {
  LegionAdminAction action;
  int y;  // From the frame's top.
};

// What the player may do to the member, in the window's order; the first of `initial` is chosen.
struct LegionAdminOffers {
  std::vector<LegionAdminOffer> offers;
  LegionAdminAction initial;
};
LegionAdminOffers OfferedActions(bool player_leads, bool member_is_vice_leader,
                                 bool member_is_regular);

class LegionAdminWindow : public WindowView {
 public:
  // `legion` is the page's, and takes the server's answer; the member is copied, as the answer
  // replaces the list it came from.
  LegionAdminWindow(engine::Node* parent, LegionModel& legion, const MsgLegionMember& member,
                    int z);
  ~LegionAdminWindow() override;

  int ProcLogic();
  bool changed() const { return changed_; }

 private:
  enum class State { Idle, Confirming, Noticing };

  void CreateMemberPlate();
  void CreateActions();
  void Select(LegionAdminAction action);
  void CreateConfirmWin();
  void SendNet(LegionAdminAction action);
  template <class Reply>
  void OnSuccess_Action(const Reply& reply);

  LegionModel& legion_;
  MsgLegionMember member_;
  bool player_leads_;
  LegionAdminOffers offered_;
  LegionAdminAction selected_;
  State state_ = State::Idle;
  bool changed_ = false;
  std::vector<Button> action_buttons_;  // In the order of the offers.
  AniSprite* check_mark_ = nullptr;
  Button ok_;
  std::unique_ptr<SelectWindow> popup_;
};
