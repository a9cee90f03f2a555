// How far the player has got with one chapter of an episode.
// A chapter is opened, then completed, and last closed with the server.
#pragma once

#include <functional>
#include <map>
#include <string>

struct TriggerChapterData {
  std::string name;
  bool activated = false;
  bool completed = false;
  bool closed = false;  // Rewarded or given up.

  bool IsUnderWay() const { return activated && !closed; }
};

using ChapterStates = std::map<std::string, TriggerChapterData, std::less<>>;
