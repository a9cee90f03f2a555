// After an exploration that brought a visitor to the city: who came, how well the visitor deals,
// and how long the visit lasts, with the way to the city. Its owner polls it and drops it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/WindowView.h"
#include "animation/AniFileData.h"
#include "messages/Records.h"

class Timer;

// The frame of the rank letters for a visitor's rank, A first; an unknown rank shows as an A.
int VisitorRankFrame(std::string_view dev_rank);

class VisitorFindWindow : public WindowView {
 public:
  // `picture_key` is the spawn's location key.
  VisitorFindWindow(engine::Node* parent, std::string_view picture_key, const MsgPioneerGain& gain,
                    int z);
  ~VisitorFindWindow() override;

  int ProcLogic();

 private:
  enum class State { Idle, LeavingForCity };

  void CreateVisitorInfo(std::string_view picture_key, const MsgPioneerGain& gain);
  void CreateRankInfoNumber(const MsgVisitor& visitor);
  void _PollIdle();

  State state_ = State::Idle;
  engine::RefPtr<AniFileData> visitor_file_;
  Button city_go_;
  Button continue_;
  std::unique_ptr<Timer> leaves_in_;
};
