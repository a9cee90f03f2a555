// The hero master book: a tree of beads, each a goal of raising a hero card to a level, with the
// rewards of those reached. A bead opens its own window, where its reward is claimed and after
// which the book stamps it. Its owner polls it and drops it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class HeroBeadTable;
class MasterBookSingleWindow;
class ScrollViewEx;
struct HeroBeadInfo;

class MasterBookWindow : public WindowView {
 public:
  MasterBookWindow(engine::Node* parent, int z);
  ~MasterBookWindow() override;

  int ProcLogic();

 private:
  enum class State { Idle, ShowingBead, Stamping, Redrawing };

  // The tree.
  void CreateMasterTreeView();
  void _CreateMasterTree();
  void _CreateBead(int index);
  void _CreateProgress(CommonBtnText& button, const MsgProceedingHeroMaster& proceed, Frame frame);
  void _CreateLock(CommonBtnText& button, const HeroBeadInfo& bead);
  void CreateLineToLine(const HeroBeadInfo& from, const HeroBeadInfo& to, int lane, bool grey);
  void CreateStamp(int index);
  void _Redraw();
  bool _IsRewarded(const HeroBeadInfo& bead) const;
  const MsgProceedingHeroMaster* _ProceedOf(const HeroBeadInfo& bead) const;
  void _PauseOwnLists(bool paused) override;

  // Input.
  void _PollIdle();
  void CreateSingleBook(int index);
  void _AfterBead(const MasterBookSingleWindow& window);

  void SendNet_SendInfo();
  void OnSuccess_SendInfo(const MsgHeroMasterlistResponse& reply);

  const HeroBeadTable& beads_;
  State state_ = State::Idle;
  int selected_index_ = -1;
  std::vector<std::string> rewarded_ids_;
  std::vector<MsgProceedingHeroMaster> proceeds_;

  std::unique_ptr<ScrollViewEx> tree_;
  CommonBtnArr bead_buttons_;
  engine::Sprite* lines_ = nullptr;  // Of the tree's content.
  std::unique_ptr<MasterBookSingleWindow> single_;
};
