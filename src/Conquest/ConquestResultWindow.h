// The banner after a fort's siege weapons were developed: it counts the siege gauge up from the
// old value to the new, level by level, and then says what was gained. It goes at a tap, or by
// itself; its owner polls it and drops it.
#pragma once

#include <memory>

#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/SvLabelTTF.h"
#include "Common/Windows/PopupChrome.h"

struct SiegeProgress {
  int level = 0;
  int percent = 0;
};

struct SiegeDevelopment {
  SiegeProgress before;
  SiegeProgress after;
  int dp_added = 0;
  int siege_dp = 0;
  int need_siege_dp = 0;
};

// One frame of the count: a percent more, and at 100 on to the next level. True once the count
// has reached `target`, or could never reach it.
struct SiegeCount {
  SiegeProgress shown;
  bool passed_level = false;
};
bool StepSiegeCount(SiegeCount& count, SiegeProgress target);

class ConquestResultWindow {
 public:
  explicit ConquestResultWindow(const SiegeDevelopment& development);
  ~ConquestResultWindow();

  // Non-zero once the banner has gone.
  int ProcLogic();

 private:
  enum class Step { Opening, Counting, Counted, Closing };

  void ViewInit();
  void CreateCompleteEft();
  void SetBuildingData();
  void _ShowProgress();
  void SetEndDp();

  SiegeDevelopment development_;
  SiegeCount count_;
  Step step_ = Step::Opening;
  int frames_ = 0;

  PopupChrome chrome_;
  std::unique_ptr<PercentBar> gauge_;
  SvLabelTTF* level_label_ = nullptr;
  SvLabelTTF* percent_label_ = nullptr;
};
