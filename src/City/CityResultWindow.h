// The banner across the screen that reports a finished city task. After a development it counts
// the building's level up. It goes at a tap, or by itself; its owner polls it and drops it.
#pragma once

#include <memory>
#include <string_view>

#include "City/CityTabs.h"
#include "Common/Windows/BannerRound.h"
#include "Common/Windows/DevelopmentCount.h"
#include "Common/Windows/PopupChrome.h"
#include "animation/AniSprite.h"
#include "engine/scene/Layer.h"

// The value of a prison's banner.
enum class PersuasionResult { Nothing = 0, Success = 1, Escape = 2 };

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
  CityResultWindow();

  void ViewInit(CityWindowKind kind, int icon);
  void _CreateBanner(bool celebrating);
  void _AddMessage(std::string_view text, int rise);
  void _AddGain(AniFileData* file, Frame icon, int amount, int y, float delay);
  bool _CountUp();
  void SetEndDp();

  DevelopmentResult development_;
  DevelopmentProgress shown_;

  PopupChrome chrome_;
  BannerRound round_{chrome_};
  std::unique_ptr<DevelopmentCount> count_;  // After a development only.
};
