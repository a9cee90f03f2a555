// The banner across the screen that reports a finished city task. After a development it counts
// the building's level up. It goes at a tap, or by itself; its owner polls it and drops it.
#pragma once

#include <string_view>

#include "City/CityTabs.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/SvLabelTTF.h"
#include "Common/Windows/PopupChrome.h"
#include "animation/AniSprite.h"
#include "engine/scene/Layer.h"

// The value of a prison's banner.
enum class PersuasionResult { Nothing = 0, Success = 1, Escape = 2 };

struct BuildingProgress {
  int level = 0;
  int percent = 0;
};

struct DevelopmentResult {
  BuildingProgress before;
  BuildingProgress after;
  int added_points = 0;
  int points = 0;
  int points_for_next = 0;
};

class CityResultWindow {
 public:
  // `icon` is that of the developed building.
  explicit CityResultWindow(CityWindowKind kind, int icon = 0);
  CityResultWindow(PersuasionResult result, std::string_view detail);
  ~CityResultWindow();

  // What the banner says besides.
  void SetBuildingData(const DevelopmentResult& result);
  void SetText(std::string_view text);
  void SetData(int gold, int food);
  void SetSupply(int amount, int unit_kind);

  // Non-zero once the banner has gone.
  int ProcLogic();
  // Starts closing a banner that only waits for the player; false for any other.
  bool GoNextStep();

 private:
  enum class Step { Opening, Showing, Closing, Counting, Counted };

  CityResultWindow();

  void ViewInit(CityWindowKind kind, int icon);
  void _CreateBanner(bool celebrating);
  void _AddMessage(std::string_view text, int rise);
  void _AddGain(AniFileData* file, Frame icon, int amount, int y, float delay);
  void _CountUp();
  void _ShowProgress();
  void SetEndDp();
  void _Close(float dim_seconds);

  Step step_ = Step::Opening;
  int frames_ = 0;
  DevelopmentResult development_;
  BuildingProgress shown_;

  PopupChrome chrome_;
  std::unique_ptr<PercentBar> gauge_;  // After a development only, like the two labels.
  SvLabelTTF* level_label_ = nullptr;
  SvLabelTTF* percent_label_ = nullptr;
};
