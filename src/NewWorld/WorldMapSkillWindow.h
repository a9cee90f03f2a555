// A national policy of the season: what it does now and at its next level, the financial level
// that its next level needs, and how far the season's treasury is from the next financial level.
// It only shows; its owner drops it once it has closed.
#pragma once

#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/WindowView.h"
#include "messages/WorldmapMessages.h"

class WorldMapSkillWindow : public WindowView {
 public:
  WorldMapSkillWindow(engine::Node* parent, const MsgWorldmapScoreResponse& score,
                      const MsgWorldMapSkill& skill, int z);
  ~WorldMapSkillWindow() override;

  // Non-zero once it has closed.
  int ProcLogic();

 private:
  void _CreateSkill(const MsgWorldMapSkill& skill);
  void _CreateFinancial(const MsgWorldmapScoreResponse& score);
  // One line of the treasury: the amount held just left of "/ needed", both right-aligned.
  void _CreateTreasury(Frame icon, std::string_view key, int held, int needed, int y);

  Button ok_;
};
