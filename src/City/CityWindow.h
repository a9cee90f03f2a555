// The base of every building window: a window of the city's file with the city's dim, the standard
// rows and the list countdowns. A window adds its page layout, its own states and its replies; a
// window that runs a building's task holds a BuildingFlow for the rest.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "City/CityTabs.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/TimeBar.h"
#include "Common/Windows/WindowView.h"
#include "animation/AniCtrl.h"
#include "animation/AniNumber.h"

class CityInfoWindow;
class ScrollViewEx;

struct CityWindowPlace {
  engine::Node* parent = nullptr;
  CitySlot slot{};
  CityWindowKind kind = CityWindowKind::None;
  int z = 0;
};

// What the tutorial can point at in a building window, and which clicks it hears of.
struct BuildingTutorialIds {
  CitySlot slot{};
  CityWindowKind kind = CityWindowKind::None;
  TriggerOBJId::Enum main = TriggerOBJId::NONE;
  TriggerOBJId::Enum main_click = main;
  TriggerOBJId::Enum exit = TriggerOBJId::NONE;
  TriggerOBJId::Enum exit_click = exit;
};
BuildingTutorialIds GetBuildingTutorialIds(const CityWindowPlace& place);

class CityWindow : public WindowView {
 public:
  ~CityWindow() override;

  // Non-zero once the window has closed.
  virtual int ProcLogic() = 0;

  const CityWindowPlace& place() const { return place_; }
  // The list that a window may keep; null without one. It stands still under a dialog.
  ScrollViewEx* list() const { return list_.get(); }
  void _PauseOwnLists(bool paused) override;

 protected:
  // Where the frame stands: where the city's file draws it, or a little below the screen's middle.
  enum class FramePlace { AsDrawn, BelowMiddle };
  enum class Resource { Gold, Food };

  explicit CityWindow(const CityWindowPlace& place);
  // For a window of a building other than the site's own.
  CityWindow(const CityWindowPlace& place, std::string building_type);

  // The frame of the city's file, the dim, and the exit button with the tutorial's ids.
  void InitWindowBg(Frame frame, FramePlace where = FramePlace::AsDrawn, bool exit_button = true);

  // ---- The standard rows (CityWindowRows.cpp) ----

  void CreateDevTabTitle(int y, int percent);
  void CreateGauge(int percent, Point at);
  void CreateRewardInfo(std::string_view text, int cost, Resource resource);
  void CreateRewardInfo(int gold, int food);
  void CreateRewardInfo(std::string_view text, std::string_view warning);
  void CreatePlayInfo(std::string_view text, int icon = kNoFrame);
  void CreateCondition(int needed, int owned, Point at);
  // The same, with the coin or the sheaf of what is paid to its left.
  void CreateCondition(int needed, int owned, Point at, Resource paid);
  void CreateWorkInfo(std::string_view status, Point at, std::string_view in_progress_key,
                      std::string_view can_complete_key);
  void CreateHeroInfo(std::string_view hero_id, engine::Node* page, Point at, float scale);
  void CreateHeroCardFace(std::string_view hero_id, int y);
  // A picture of the city's common file, until the next ClearScreen.
  engine::Sprite* _AddSprite(Frame frame, Point at = {});

  // What a page shows: sprites() and labels() with the numbers, and the fixed lists that outlast
  // it, with the gauge.
  void ClearScreen();
  void ClearFixRes();
  AniSpriteArr& fixed_sprites() { return fixed_sprites_; }
  XeLabelArr& fixed_labels() { return fixed_labels_; }
  AniNumberArr& numbers() { return numbers_; }

  // ---- A list and the countdowns of its entries ----

  void SetList(std::unique_ptr<ScrollViewEx> list);
  // `at` is a point of the list's content.
  void CreateTimeBarArr(Point at, int total, const TabTask& task, int entry);
  // The entry whose countdown has just ended.
  std::optional<int> ProcTimeBarArr();
  void ClearTimeBarArr();

  // The popup that describes a building, opened over this window; its owner polls it.
  std::unique_ptr<CityInfoWindow> CreateInfoWindow(std::string_view building_type);

  // The window's building as the controller now has it.
  MsgBuilding& building();
  const std::string& building_type() const { return building_type_; }

 private:
  struct EntryBar {
    int entry = 0;
    std::unique_ptr<TimeBar> bar;
  };

  void _CreateReward(std::string_view text);
  int _CreateRewardAmount(int amount, Frame icon, int right);
  void _OnExitTouched(ExitWay way) override;
  void _CheckClickExtBtn() override {}

  const CityWindowPlace place_;
  const std::string building_type_;
  std::unique_ptr<MsgBuilding> absent_building_;
  int frame_offset_ = 0;  // Of the frame's picture from where its file draws it.
  AniSpriteArr fixed_sprites_;
  XeLabelArr fixed_labels_;
  AniNumberArr numbers_;
  std::unique_ptr<PercentBar> gauge_;
  std::unique_ptr<ScrollViewEx> list_;
  std::vector<EntryBar> entry_bars_;
  AniCtrlArr entry_marks_;
};
