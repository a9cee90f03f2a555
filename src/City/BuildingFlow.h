// The way a building's task goes in its window: the main button, the hero picker, the question
// about runes or the shortage of them, the window's own request, the countdown and the completion.
// A building window holds one, draws its button and countdown through it, and polls it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "City/CityNetCtrl.h"
#include "Common/Models/GameController.h"
#include "Common/Util/CallbackTarget.h"
#include "Common/Widgets/Palette.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/TimeBar.h"
#include "Common/Widgets/Timer.h"
#include "Common/Widgets/XeLabelArr.h"
#include "Hero/HeroViewTypes.h"
#include "animation/AniSprite.h"

class CityWindow;
class HeroView;
class SelectWindow;

class BuildingFlow : public CallbackTarget {
 public:
  enum class Outcome {
    Idle,            // Nothing is under way: the window polls its own buttons.
    Busy,            // A picker, a question or a completion has the input.
    HeroChosen,      // The window sends its request for hero(); its answer brings the window back.
    CountdownEnded,  // The task can be completed now: the window shows it so.
    Completed,       // The completion has been shown, and the task is over.
    NotCompleted,    // The completion has been shown, but the task goes on or was refused.
  };

  // The keys of the main button's caption for each task status.
  struct StatusKeys {
    std::string_view normal;
    std::string_view in_progress;
    std::string_view can_complete;
    std::string_view other;
  };

  // The main button's lettering, for a window whose buttons are lettered other than in black 31.
  struct CaptionLooks {
    int size = 31;
    Color normal = palette::kBlack;
    Color in_progress = palette::kBlack;
    Color can_complete = palette::kBlack;
  };

  struct Options {
    // The task that the countdown follows and that the completion ends. Without a target, the
    // first task of the type.
    std::string task_type;
    std::string task_target;
    // Which of several tasks of the type the completion ends; the one due first when empty.
    std::string task_id{};
    // The prison's list, which the end of a persuasion replaces. It must outlive the flow.
    std::vector<MsgPrisoner>* prisoners = nullptr;
    // What the window takes from a completion that has ended the task, before Poll reports it.
    std::function<void(const CityNetCtrl&)> on_completed{};
    // The hero picker. Its first sort is for the building site unless a context is given.
    E_HEROVIEW_TYPE picker_mode = HEROVIEW_SELECT;
    std::optional<E_HEROVIEW_WHERE> picker_origin{};
    std::optional<HeroListing> picker_listing{};
    // What the tutorial hears of when the completion is sent.
    TriggerOBJId::Enum completion_click = TriggerOBJId::NONE;
  };

  BuildingFlow(CityWindow& window, Options options);
  ~BuildingFlow();

  // For a window whose task changes, as a list's chosen entry does: makes `flow` follow the task
  // of `options`, and anew only when that is another task.
  static void Follow(std::unique_ptr<BuildingFlow>& flow, CityWindow& window, Options options);

  // ---- The picture ----

  // The main button for the task's status.
  void CreateBtnInfo(std::string_view status, Point at, const StatusKeys& keys);
  void CreateBtnInfo(std::string_view status, Point at, const StatusKeys& keys,
                     const CaptionLooks& looks);
  // A grey plate in its place, with `key` `text_rise` above its middle.
  void CreateDisabledButton(Point at, std::string_view key, int text_rise, Size fit);
  // A countdown while the task runs, a full bar once it has ended, and else its duration.
  void CreateTimeBar(std::string_view status, int total, Point at);
  void Clear();

  // ---- The round ----

  // `status` is the task's as the window now has it.
  Outcome Poll(std::string_view status);
  // Asks whether to finish the task at once for runes, or says that there are too few.
  void CreateQuickComplete();
  // For a window whose main button asks something first: the picker, as the button would open it.
  void OpenHeroWindow();
  // The hero chosen in the picker, for the window's request.
  const std::string& hero() const { return hero_; }
  // The picker that has just reported its choice, for a window that needs more of it; null once
  // it has gone.
  const HeroView* picker() const { return picker_.get(); }
  // Only heroes with at least `minimum` of the stat can be chosen in the pickers that follow.
  void SetPickerCondition(std::string stat, int minimum);
  // Null while the task shows a grey plate.
  CommonBtnText* main_button() const { return main_button_.get(); }

 private:
  enum class State { Idle, PickingHero, ReleasingPicker, AskingRunes, ShortOfRunes, Completing };

  Outcome _PollIdle(std::string_view status);
  void _OnMainButton(std::string_view status);
  Outcome _PollPicker();
  void _ReleasePicker();
  Outcome _PollQuestion();
  void SendNet_Complete(bool use_runes);
  Outcome _PollCompletion();
  GameController::TaskTarget _Target() const;

  CityWindow& window_;
  const Options options_;
  State state_ = State::Idle;
  std::string hero_;
  int quick_runes_ = 0;
  std::optional<std::pair<std::string, int>> picker_condition_;

  Button main_button_;
  AniSpriteArr plate_;
  XeLabelArr plate_caption_;
  std::unique_ptr<TimeBar> time_bar_;
  std::unique_ptr<Timer> time_;
  std::unique_ptr<HeroView> picker_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<CityNetCtrl> completion_;
};
