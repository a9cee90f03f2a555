// The members of one legion, the player's own or the enemy's, by the medals they have left.
// A tap on a member shows that lord's heroes. Its owner polls it and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class HeroView;

// The badge of a member's rank: the leader first, then a vice leader.
enum class MemberRank { Leader = 0, Member = 1, ViceLeader = 2 };
MemberRank RankOf(const MsgLegion& legion, const MsgLegionMember& member);
// Highest first.
void SortByMedals(std::vector<MsgLegionMember>& members);

class MemberWindow : public WindowView {
 public:
  MemberWindow(engine::Node* parent, AniFileData* list_file, const MsgLegion& legion, bool own,
               int z);
  ~MemberWindow() override;

  int ProcLogic();

 private:
  enum class State { Idle, Heroes };

  void InitView();
  void SendNet_Info();
  void OnSuccess_Own(const MsgLegionMylegionmemberResponse& reply);
  void OnSuccess_Opposing(const MsgLegionOpplegionmemberResponse& reply);
  void CreateMembers();
  void CreateFamilyList(const ScrollList::Row& row);
  void CreateLordHeroView(int row);

  engine::RefPtr<AniFileData> list_file_;
  MsgLegion legion_;
  bool own_;
  State state_ = State::Idle;
  std::vector<MsgLegionMember> members_;

  Button ok_;
  std::unique_ptr<ScrollList> list_;
  std::unique_ptr<HeroView> heroes_;
};
