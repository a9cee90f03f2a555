// Plays the dialogues of one talk table in a window on the trigger engine's current scene.
// It keeps no window: it finds its own by tag, and steps it only while the engine runs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

class TalkWin;
class TriggerTalkTableBase;

inline constexpr int kTriggerTalkTag = 12000;
inline constexpr int kHeroEventTalkTag = 12001;

// Whether the current scene shows the dialogue window with that tag.
bool IsEventTalking(int tag);

enum class TalkPosition { Normal, Low };

class TalkPlayer {
 public:
  // Starts a dialogue at the line, in the place of any that is open. `on_end` is called exactly
  // once: also when the dialogue is replaced, and when its scene is destroyed.
  void AddTalk(const std::string& line, std::function<void()> on_end);
  void Update(float dt);
  // The lines it speaks, for screens that tell of a dialogue. Null before the tables are read.
  const TriggerTalkTableBase* table() const { return table_.get(); }

 protected:
  TalkPlayer(int tag, TalkPosition position) : tag_(tag), position_(position) {}
  ~TalkPlayer() = default;

  void _SetTable(std::shared_ptr<const TriggerTalkTableBase> table) { table_ = std::move(table); }

 private:
  // Removes a window that has finished. Null unless one is left.
  TalkWin* _OpenWindow() const;

  int tag_;
  TalkPosition position_;
  // Shared with the window, which may outlive its player.
  std::shared_ptr<const TriggerTalkTableBase> table_;
};
