// The dialogue player of one episode,
// for the Talk actions of its triggers.
#pragma once

#include <string>
#include <utility>

#include "Talk/TalkPlayer.h"

class TriggerTalk : public TalkPlayer {
 public:
  TriggerTalk() : TalkPlayer(kTriggerTalkTag, TalkPosition::Normal) {}

  void SetTriggerEpisodeName(std::string name) { episode_ = std::move(name); }
  // Reads the episode's talk table.
  void Start();

 private:
  std::string episode_;
};
