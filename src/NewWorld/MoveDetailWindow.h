// A march's details: where it goes, when it arrives, and the speed-up or the recall. It sends
// nothing; its owner reads what was chosen once it has closed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/TimeBar.h"
#include "Common/Windows/WindowView.h"
#include "animation/AniCtrl.h"
#include "messages/Fwd.h"

class SelectWindow;
class SvTileMap;
class WorkWaitingBar;

// The runes that finish a march now, with `seconds` left: read off the line through the table's
// rows (in ascending time), carried on through nothing past the last row.
int GetFastTime(const std::vector<MsgTimeRuneTable>& table, int seconds);

class MoveDetailWindow : public WindowView {
 public:
  MoveDetailWindow(engine::Node* parent, AniFileData* battlefield_art, const WorkWaitingBar& bar,
                   const MsgWorldMapObject& home, const SvTileMap& map, int z);
  ~MoveDetailWindow() override;

  // Non-zero once it has closed.
  int ProcLogic();
  // The time rune table of the map's index reply, for the speed-up's price.
  void SetRuneTbl(const std::vector<MsgTimeRuneTable>& table);
  bool quicken_chosen() const { return quicken_chosen_; }
  bool recall_chosen() const { return recall_chosen_; }
  const std::string& task_id() const { return task_id_; }

 private:
  enum class Question { None, SpeedUp, BackHome };

  void _CreateMapObj(const MsgWorldMapObject& object, Point at);
  void _CreateContents(const MsgWorldMapActor& march, const MsgWorldMapObject& home);
  void _CreateTimeBar(const MsgWorldMapActor& march, int remaining);
  void _PollButtons();
  void _PollQuestion();
  void _AskSpeedUp();
  void _AskBackHome();
  bool _TooLateToSpeedUp();

  const SvTileMap& map_;
  AniCtrl animation_;
  std::unique_ptr<TimeBar> time_bar_;
  Button ok_;
  Button speed_up_;
  Button back_home_;
  std::vector<MsgTimeRuneTable> rune_table_;
  std::unique_ptr<SelectWindow> question_;
  Question asked_ = Question::None;
  bool quicken_chosen_ = false;
  bool recall_chosen_ = false;
  std::string task_id_;
};
