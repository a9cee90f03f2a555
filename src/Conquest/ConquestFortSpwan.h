// One fort on the conquest map: its picture in its holder's colours, the name plate with its
// effects, the flags with each side's parties and the player's own mark, or the lock of a fort
// that is not open. The map polls its button and redraws its flags from the fort's record.
#pragma once

#include <memory>

#include "Common/Widgets/CommonBtnText.h"
#include "animation/Attached.h"
#include "messages/Records.h"

class ScrollViewEx;

class ConquestFortSpwan {
 public:
  // `position` is the fort's place on the map, by which its pictures are chosen.
  ConquestFortSpwan(ScrollViewEx& map, AniFileData* file, int position, const MsgFortSimple& fort,
                    const MsgLegion& own_legion);

  // Keeps a copy of the fort, and draws its flags and counts anew.
  void CreateFlag(const MsgFortSimple& fort);
  // True when a tap on an open fort was released on it.
  bool ProcTouch(const ScrollBand& band);

  const MsgFortSimple& fort() const { return fort_; }

 private:
  void _CreatePlate(int height);

  MsgFortSimple fort_;
  std::unique_ptr<CommonBtnText> button_;
  Attached<engine::Sprite> ally_flag_;  // Or the own party's mark that carries it.
  Attached<engine::Sprite> enemy_flag_;
};
