// The base of every building window: a dim, a content layer that zooms, the standard buttons, rows
// and countdowns, and the steps that lead to the hero picker, the rune dialogs and a task's end.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "City/CityTabs.h"
#include "Common/Util/CallbackTarget.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/TimeBar.h"
#include "Common/Widgets/Timer.h"
#include "Common/Widgets/XeLabelArr.h"
#include "animation/AniCtrl.h"
#include "animation/AniNumber.h"
#include "animation/AniSprite.h"
#include "engine/scene/Layer.h"

class CityInfoWindow;
class CityNetCtrl;
class HeroView;
class ScrollViewEx;
class SelectWindow;
struct CityTaskOrder;

struct CityWindowPlace {
  engine::Node* parent = nullptr;
  CitySlot slot{};
  CityWindowKind kind = CityWindowKind::None;
  int z = 0;
};

class CityWindow : public CallbackTarget {
 public:
  // Whether the dim fades with the zoom.
  enum class Dim { Stays, Too };

  virtual ~CityWindow();

  // Non-zero once the window has closed.
  virtual int ProcLogic() = 0;

  void EntryLogic(Dim dim);
  void EndLogic(Dim dim);
  bool IsEnd() const { return content_->GetScale() == 0; }

 protected:
  // A window that needs more states names further numbers: `constexpr State kRanking{20};`.
  enum class State {
    Waiting = -1,
    Opening = 0,
    Idle = 1,
    MainPressed = 2,
    PickingHero = 3,
    AskingQuickComplete = 4,
    ExitPressed = 10,
    Closing = 11,
    Completing = 40,
    InfoPressed = 100,
    ShowingInfo = 101,
    ShortOfRunes = 200,
  };

  // The keys of the main button's caption for each task status.
  struct StatusKeys {
    std::string_view normal;
    std::string_view in_progress;
    std::string_view can_complete;
    std::string_view other;
  };

  enum class Resource { Gold, Food };
  enum class TaskOutcome { Completed, NotCompleted };

  explicit CityWindow(const CityWindowPlace& place);

  // ---- The frame ----

  // Adds the frame's picture a little below the middle of the screen.
  void InitWindowBg(Frame frame);
  // Takes the frame's top and height from where the file itself places it.
  void _MeasureFrame(Frame frame);
  void CreateBtnExit();
  void CreateOutSide();
  void ClearScreen();
  void ClearFixRes();

  // ---- Opening and closing ----

  void _Open();
  void _Close();
  // Whether the dim has faded all the way in or out.
  bool _HasDimSettled() { return dim_.SpriteChangeAlphaVisible(); }
  // The failure member for a window's requests.
  void OnFail_End();

  // ---- Input ----

  // Polls the buttons and the back key, and on a hit goes to that one's state.
  bool ProcCommon(State main, State second, State exit);
  bool TouchOutside();
  bool ProcOutside();
  bool ProcExit();

  // ---- The main button and the standard rows (CityWindowRows.cpp) ----

  void CreateBtnInfo(std::string_view status, Point at, const StatusKeys& keys);
  void _CreateDisabledButton(Point at, std::string_view key, int text_rise, Size fit);
  void CreateDevTabTitle(int y, int percent);
  void CreateRewardInfo(std::string_view text, int cost, Resource resource);
  void CreateRewardInfo(int gold, int food);
  void CreateRewardInfo(std::string_view text, std::string_view warning);
  void CreatePlayInfo(std::string_view text, int icon = kNoFrame);
  void CreateCondition(int needed, int owned, Point at);
  void CreateWorkInfo(std::string_view status, Point at, std::string_view in_progress_key,
                      std::string_view can_complete_key);
  void CreateHeroInfo(std::string_view hero_id, engine::Node* page, Point at, float scale);
  void CreateHeroCardFace(std::string_view hero_id, int y);
  // A picture of the city's common file, until the next ClearScreen.
  engine::Sprite* _AddSprite(Frame frame, Point at = {});

  // ---- Time ----

  void CreateTime(int seconds, Point at);
  // A countdown while the task runs, a full bar once it has ended, and else its duration.
  void CreateTimeBar(std::string_view status, int total, const TabTask& task, Point at);
  // True on the one frame that the countdown ends.
  bool ProcTimeBar();
  // The countdowns of a list's entries. `at` is a point of scroll_'s content.
  void CreateTimeBarArr(Point at, int total, const TabTask& task, int entry);
  // The entry whose countdown has just ended.
  std::optional<int> ProcTimeBarArr();
  void ClearTimeBarArr();

  // ---- Sub-windows ----

  void CreateInfoWindow(std::string_view building_type);
  // For when the hero picker has finished; returns `confirmed`.
  bool RunData(bool confirmed);
  // Opens dialog_ and goes to `next`, or to ShortOfRunes.
  void CreateQuickComplete(int seconds_left, State next);
  // Polls that dialog. True when the player pays; otherwise it goes back to Idle.
  bool _ProcQuickComplete();
  void CreateWindowShop(int runes);
  void ProcWindowShop();
  // Sends the task's completion and goes to Completing.
  void _CompleteTask(const CityTaskOrder& order);
  // Has a value once the result has been shown. The state is then Opening.
  std::optional<TaskOutcome> ProcCityTask();

  // The window's building as the controller now has it.
  MsgBuilding& building();
  engine::Layer* content() const { return content_.get(); }

  const CityWindowPlace place_;
  std::string building_type_;
  State state_ = State::Opening;
  int frame_top_ = 0;
  int frame_height_ = 0;

 private:
  AniSprite dim_;
  Attached<engine::Layer> content_;

 protected:
  // The fixed lists outlast a rebuilt page.
  AniSpriteArr fixed_sprites_;
  XeLabelArr fixed_labels_;
  AniSpriteArr sprites_;
  XeLabelArr labels_;
  AniNumberArr numbers_;
  Button main_button_;
  Button second_button_;
  std::unique_ptr<PercentBar> gauge_;
  std::unique_ptr<TimeBar> time_bar_;
  std::unique_ptr<Timer> time_;
  std::unique_ptr<ScrollViewEx> scroll_;  // Stands still under a dialog.
  Attached<engine::Sprite> list_frame_;
  std::unique_ptr<HeroView> picker_;
  std::unique_ptr<SelectWindow> dialog_;
  std::unique_ptr<CityInfoWindow> info_window_;
  std::unique_ptr<CityNetCtrl> completion_;

 private:
  struct EntryBar {
    int entry = 0;
    std::unique_ptr<TimeBar> bar;
  };

  void _ZoomTo(float scale);
  void _RegistTriggerObj_Btn();
  void _RegistTriggerObj_ExitBtn();
  void _CreateReward(std::string_view text);
  int _CreateRewardAmount(int amount, Frame icon, int right);
  void _EnableScroll(bool enabled);
  void CallBack_HeroViewEnd();
  void CallBack_HeroViewEnd2();

  std::unique_ptr<MsgBuilding> absent_building_;
  int frame_offset_ = 0;
  int quick_runes_ = 0;
  Button exit_button_;
  Button outside_above_;
  Button outside_below_;
  std::vector<EntryBar> entry_bars_;
  AniCtrlArr entry_marks_;
};
