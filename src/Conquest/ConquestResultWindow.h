// The banner after a fort's siege weapons were developed: it counts the siege gauge up from the
// old value to the new, level by level, and then says what was gained. It goes at a tap, or by
// itself; its owner polls it and drops it.
#pragma once

#include <memory>

#include "Common/Windows/BannerRound.h"
#include "Common/Windows/DevelopmentCount.h"
#include "Common/Windows/PopupChrome.h"

// One frame of the count: a percent more, and at 100 on to the next level. True once the count
// has reached `target`, or could never reach it.
struct SiegeCount {
  DevelopmentProgress shown;
  bool passed_level = false;
};
bool StepSiegeCount(SiegeCount& count, DevelopmentProgress target);

class ConquestResultWindow {
 public:
  explicit ConquestResultWindow(const DevelopmentResult& development);
  ~ConquestResultWindow();

  // Non-zero once the banner has gone.
  int ProcLogic();

 private:
  void ViewInit();
  void CreateCompleteEft();
  void SetBuildingData();
  void SetEndDp();

  DevelopmentResult development_;
  SiegeCount count_;

  PopupChrome chrome_;
  BannerRound round_{chrome_};
  std::unique_ptr<DevelopmentCount> progress_;
};
