// The party camped on one of the player's pots of the new world: its heroes with their troops,
// and the way to leave the pot. It sends nothing; its owner reads escape_chosen() once it has
// closed.
#pragma once

#include <memory>

#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class SelectWindow;

class NewWorldCampWindow : public WindowView {
 public:
  static constexpr int kRows = 5;

  NewWorldCampWindow(engine::Node* parent, const MsgWorldMapResourcePotInfo& pot, int z);
  ~NewWorldCampWindow() override;

  // Non-zero once it has closed.
  int ProcLogic();
  bool escape_chosen() const { return escape_chosen_; }

 private:
  void CreateInfoParty(const MsgWorldMapResourcePotInfo& pot);
  void _CreateRow(const MsgHero& hero, int index);
  void _PollButtons();

  Button escape_;
  Button keep_;
  std::unique_ptr<SelectWindow> confirmation_;
  bool escape_chosen_ = false;
};
