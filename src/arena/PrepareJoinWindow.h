// The arena's entry: the roster that the player brings to a match, the entries left today, one
// more bought for runes, and the join. The match scene polls it and reads joined() at its end.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "Hero/PartyHeroPage.h"
#include "arena/ChampsHeroGrid.h"
#include "arena/ChampsJoinData.h"
#include "messages/Records.h"

class ListWindow;
class SelectWindow;

class PrepareJoinWindow : public WindowView {
 public:
  PrepareJoinWindow(engine::Node* parent, int z, ChampsJoinData data);
  ~PrepareJoinWindow() override;

  int ProcLogic();
  // The match that the join began, once it has; empty when the player left.
  const std::optional<MsgChamps>& joined() const { return joined_; }
  const std::vector<std::string>& selection() const { return selection_; }

 private:
  enum class State { Idle, HeroPage, SortList, JoinConfirmation, ChanceConfirmation };

  void _CreateLabels();
  void _CreateEnterButton();
  void _PollIdle();
  void TouchHero(int index);
  void _OnEnter();
  void _Ask(std::string text, State state);
  void _PollQuestion();

  void SendNet_Join();
  void OnSuccess_Join(const MsgChampsJoinResponse& reply);
  void SendNet_AddChance();
  void OnSuccess_AddChance(const MsgChampsJoinchanceaddResponse& reply);

  ChampsJoinData data_;
  State state_ = State::Idle;
  std::vector<std::string> selection_;  // In the order chosen.
  std::optional<MsgChamps> joined_;

  std::unique_ptr<ChampsHeroGrid> grid_;
  Attached<engine::Layer> labels_;
  Button sort_;
  Button enter_;
  std::unique_ptr<ListWindow> sort_list_;
  std::unique_ptr<SelectWindow> question_;
  PartyHeroPage page_;
};
