// The count on the banner that reports a development, as the city's buildings and the fort's siege
// weapons have it: the level and the percent over a gauge, shown as they count up from the old
// progress to the new, and then the summary of the points gained.
#pragma once

#include <memory>

#include "Common/Widgets/GaugeFrames.h"
#include "animation/DesignSpace.h"

class AniFileData;
class PercentBar;
class SvLabelTTF;
namespace engine {
class Node;
}

struct DevelopmentProgress {
  int level = 0;
  int percent = 0;
};

struct DevelopmentResult {
  DevelopmentProgress before;
  DevelopmentProgress after;
  int added_points = 0;
  int points = 0;
  int points_for_next = 0;
};

class DevelopmentCount {
 public:
  // Places from the screen's centre.
  struct Look {
    AniFileData* gauge_file = nullptr;
    GaugeFrames gauge;
    Point gauge_at;
    Point level;
    Point percent;
    Point summary;
  };

  DevelopmentCount(engine::Node* layer, const Look& look, DevelopmentProgress shown);
  ~DevelopmentCount();

  void Show(DevelopmentProgress progress);
  // Fades in under the count: the new level when it `reached_level`, else the points added; then
  // the points and those that the next level needs.
  void ShowSummary(const DevelopmentResult& result, bool reached_level);

 private:
  engine::Node* layer_;
  Look look_;
  SvLabelTTF* level_label_ = nullptr;
  SvLabelTTF* percent_label_ = nullptr;
  std::unique_ptr<PercentBar> gauge_;
};
