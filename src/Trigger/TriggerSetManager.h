// One episode of the story: its chapters, its tags, its triggers' progress and its dialogue player.
// What happens in it is written in its tables; see docs/tutorials.md.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Talk/TriggerTalk.h"
#include "Trigger/Trigger.h"
#include "Trigger/TriggerChapterDataMap.h"
#include "Trigger/TriggerProgressController.h"
#include "engine/core/Ref.h"

struct TriggerTables;

class TriggerSetManager : public engine::Ref {
 public:
  // How often the episode looks at its triggers while nothing has just happened.
  static constexpr float kPassSeconds = 0.5f;

  explicit TriggerSetManager(std::string name);

  // The first call reads the tables and makes every trigger ready.
  void Start();
  void Update(float dt);
  // Brings the mission icons into line with the chapters.
  void ResetUI();
  bool CallTrigger(const std::string& id) { return trigger_.Run(id); }

  const std::string& name() const { return name_; }
  // Null until the episode has started.
  const TriggerTables* tables() const;
  TriggerProgressController& progress() { return progress_; }
  TriggerTalk& talk() { return talk_; }

  // The tag of the trigger that ended last.
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CheckTag(std::string_view tag) const { return tag_ == tag; }
  // The progress mark that the server holds; empty for none.
  void SetSaveTag(std::string tag) { save_tag_ = std::move(tag); }
  const std::string& save_tag() const { return save_tag_; }
  // A mark that some screen sends along with a request of its own.
  std::string GetReserveSaveTag(int key) const;
  void SetReserveSaveTag(int key, std::string tag) { reserved_save_tags_[key] = std::move(tag); }
  void ResetReserveSaveTag(int key) { reserved_save_tags_.erase(key); }

  TriggerChapterDataMap& GetTriggerChapterDataMap() { return chapters_; }
  void SetTriggerSetDataMap(const ChapterStates& chapters, bool redraw);
  bool IsAllClosed() const { return chapters_.IsAllClosed(); }
  bool IsStartedChapter(std::string_view name) const { return chapters_.IsStartedChapter(name); }

  // Leaves an EndChapter action pending until the server has closed the chapter...
  void AwaitChapterClose(std::string chapter, PendingAction action);
  // ...which is now, and ends the chapter.
  void CompleteTriggerRewardTag(const std::string& chapter);

 private:
  void _ResetIcon(const TriggerChapterData& chapter) const;

  std::string name_;
  bool running_ = false;
  float time_gathered_ = 0;
  std::string tag_;
  std::string save_tag_;
  std::map<int, std::string> reserved_save_tags_;
  std::map<std::string, std::vector<PendingAction>> awaiting_close_;  // By chapter.

  TriggerChapterDataMap chapters_{*this};
  TriggerProgressController progress_{*this};
  Trigger trigger_{*this};
  TriggerTalk talk_;
};
