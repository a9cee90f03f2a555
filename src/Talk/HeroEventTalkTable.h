// The dialogue player of the hero events, which speaks low on the screen.
// The table loader creates and destroys it with the data tables.
#pragma once

#include "Common/Util/Singleton.h"
#include "Talk/TalkPlayer.h"

class HeroEventTalkTable : public TalkPlayer, public Sv::Singleton<HeroEventTalkTable> {
 public:
  HeroEventTalkTable();
};
