// One march on the new world's map: a dotted line with a marker that travels it, and, for a march
// that concerns the player, a waiting bar at the screen's side with its kind, its countdown and a
// button to its details.
#pragma once

#include <memory>

#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/TimeBar.h"
#include "Common/Widgets/Timer.h"
#include "animation/Attached.h"
#include "engine/scene/DotNode.h"
#include "engine/scene/Layer.h"
#include "messages/Records.h"

class AniFileData;

// What the bar shows of a march, and where its line runs.
struct MarchLine {
  engine::Vec2 start;
  engine::Vec2 end;
  int total_seconds = 0;
  int remaining_seconds = 0;
  bool has_bar = false;
  bool ally = false;
};

class WorkWaitingBar {
 public:
  static constexpr float kDotSpacing = 20;
  static constexpr int kFramesPerDot = 20;

  // The bar goes on `bar_parent` (the screen), the line on `line_parent` (the map).
  WorkWaitingBar(engine::Node* bar_parent, engine::Node* line_parent, AniFileData* art,
                 const MsgWorldMapActor& march);
  ~WorkWaitingBar();
  WorkWaitingBar(const WorkWaitingBar&) = delete;
  WorkWaitingBar& operator=(const WorkWaitingBar&) = delete;

  void Set(const MarchLine& line);
  // Moves the bar `offset` points down the screen.
  void SetBarPos(int offset);
  // -1 once the march has arrived, 1 when its detail button was clicked, else 0.
  int ProcLogic();
  void Clear();

  const MsgWorldMapActor& march() const { return march_; }
  const std::string& task_id() const { return march_.task_id; }
  bool has_bar() const { return line_.has_bar; }
  // The seconds left on the waiting bar, or 0 without one.
  int GetTime() const;
  int dot_count() const { return dot_count_; }
  int running_dot() const { return running_dot_; }
  engine::DotNode* line_node() const { return dots_.get(); }
  engine::Sprite* marker() const { return marker_.get(); }

 private:
  bool _IsCheck() const;
  void _CreateBar();
  void _Move();
  void _Update();
  engine::Vec2 _DotAt(int index) const;

  engine::Node* bar_parent_;
  engine::Node* line_parent_;
  engine::RefPtr<AniFileData> art_;
  MsgWorldMapActor march_;
  MarchLine line_;

  Attached<engine::Layer> bar_layer_;
  std::unique_ptr<TimeBar> time_bar_;
  std::unique_ptr<Timer> countdown_;
  Button detail_;
  Attached<engine::Sprite> marker_;
  Attached<engine::DotNode> dots_;
  Attached<engine::DotNode> highlight_;
  int dot_count_ = 0;
  int running_dot_ = 0;
  int frames_ = 0;
  bool pressed_ = false;
};
