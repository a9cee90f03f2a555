// The states of one episode's chapters, by name.
// With `redraw`, a change is passed on to the episode's mission icons.
#pragma once

#include <string_view>
#include <utility>

#include "Trigger/TriggerChapterData.h"

class TriggerSetManager;

class TriggerChapterDataMap {
 public:
  explicit TriggerChapterDataMap(TriggerSetManager& owner) : owner_(owner) {}

  const TriggerChapterData* Get(std::string_view name) const;
  const ChapterStates& chapters() const { return chapters_; }

  // These leave a chapter that is not held alone.
  void SetActivate(std::string_view name, bool value, bool redraw);
  void SetComplete(std::string_view name, bool value, bool redraw);
  void SetReward(std::string_view name, bool value, bool redraw);
  // A chapter that is already held is only activated.
  void Add(const TriggerChapterData& chapter, bool redraw);
  void SetTriggerSetData(ChapterStates chapters) { chapters_ = std::move(chapters); }

  // True when NONE is closed.
  bool IsAllClosed() const;
  // Whether a chapter OTHER than this one is under way.
  bool IsStartedChapter(std::string_view name) const;

 private:
  void _Set(std::string_view name, bool TriggerChapterData::* flag, bool value, bool redraw);

  TriggerSetManager& owner_;
  ChapterStates chapters_;
};
