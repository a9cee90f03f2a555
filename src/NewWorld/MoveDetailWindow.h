// A march's details: where it goes, when it arrives, and the speed-up or the recall.
// Its owner reads what was chosen once it has closed.
#pragma once

#include <string>
#include <vector>

#include "messages/Fwd.h"

namespace engine {
class Node;
}
class AniFileData;
class SvTileMap;
class WorkWaitingBar;

class MoveDetailWindow {
 public:
  MoveDetailWindow(engine::Node* parent, AniFileData* battlefield_art, const WorkWaitingBar& bar,
                   const MsgWorldMapObject& home, const SvTileMap& map, int z);

  // Non-zero once it has closed.
  int ProcLogic();
  // The time rune table of the map's index reply, for the speed-up's price.
  void SetRuneTbl(const std::vector<MsgTimeRuneTable>& table);
  bool quicken_chosen() const { return quicken_chosen_; }
  bool recall_chosen() const { return recall_chosen_; }
  const std::string& task_id() const { return task_id_; }

 private:
  bool quicken_chosen_ = false;
  bool recall_chosen_ = false;
  std::string task_id_;
};
