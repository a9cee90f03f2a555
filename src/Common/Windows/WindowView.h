// The base of every game window, popup and building window: a dimmed screen, a frame that zooms in
// and out, the ways to leave it, the open-window count and the life of its requests. Its owner
// polls the subclass's ProcLogic; see docs/adding-a-screen.md.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Models/WindowKey.h"
#include "Common/Util/CallbackTarget.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/XeLabelArr.h"
#include "Common/Windows/PollDialog.h"
#include "Common/Windows/RequestLife.h"
#include "Network/Receiver.h"
#include "animation/AniSprite.h"
#include "animation/GameCtrl.h"
#include "engine/scene/Layer.h"

// The picture that dims the screen behind a window, and how far it fades in.
struct DimLook {
  AniFileData* file = nullptr;  // The common window file when null.
  Frame frame = window_frames::kDim;
  Point at{};
  int opacity = 168;
};

struct WindowOptions {
  AniFileData* file = nullptr;  // Of the frame, when that is not the common window file.
  bool exit_button = true;
  std::optional<int> top{};  // Of a frame that is not centred on the screen's height.
  DimLook dim{};
  Point exit_offset{-58, 58};  // From the frame's top-right corner.
  // The back key leaves even a window without an exit button.
  bool back_key_leaves = false;
  // A tap above or below the frame leaves it, as it leaves most windows.
  bool outside_taps = true;
  // The frame is the whole screen, whatever the size of its picture.
  bool whole_screen = false;
};

// Which taps outside the frame leave the window.
struct OutsideTaps {
  bool below = true;
  bool above = true;
};
inline constexpr OutsideTaps kNoOutsideTaps{.below = false, .above = false};

class WindowView : public CallbackTarget {
 public:
  static constexpr float kZoomSeconds = 0.2f;
  static constexpr int kDimOpacity = DimLook{}.opacity;
  static constexpr int kOpaqueDim = 255;
  // A text of _CreateText stands with its middle this far below its point.
  static constexpr int kTextDrop = 12;

  virtual ~WindowView();

  // Every window that stands now, oldest first. The game's own checks read it to tell which
  // windows a player has opened.
  static const std::vector<const WindowView*>& Living();

  // These two leave the screen dimmed, for as long as a sub-window stands in this one's place.
  void HideWindow();
  void ShowWindow();
  // Whether it stands fully zoomed in on the screen.
  bool IsInView() const;
  // Its owner may close it too; it then finishes once the closing has run.
  void CloseWindow(float seconds = kZoomSeconds);

  // The full-screen layer that zooms, and holds everything the window shows.
  engine::Layer* content() const { return content_.get(); }

  // For a flow that sends for this window: its requests then share the window's policy and busy
  // state, `window.requests().Await(this, &Flow::OnReply, options)`.
  RequestLife& requests() { return requests_; }

 protected:
  // Counts as an open window for as long as it lives.
  WindowView();

  // ---- Building: Init, then the content, then OpenWindow ----

  // The dim goes on `parent` at `z`, and the content just above it.
  void Init(engine::Node* parent, Frame frame, int z, const WindowOptions& options = {});
  // Without frame or exit button.
  void Init(engine::Node* parent, int z);
  SvLabelTTF* CreateTitle(std::string_view text);
  // For a window built without one. `offset` is from the frame's top-right corner.
  void CreateBtnExit(Point offset, bool alternate = false);
  void CreateOutSide();
  void DeleteOutsideBtn(bool below);
  // For a window that only its exit button and the back key close: taps beside it do nothing.
  void DeleteOutsideBtns();
  // Lets the tutorial point at the exit button and hear of its click.
  void SetExitTutorialId(TriggerOBJId::Enum id);
  // A fitted label of labels(), from the frame's top-left corner. Its middle is kTextDrop below
  // `at`.
  SvLabelTTF* _CreateText(std::string_view text, Point at, TextStyle style);

  // ---- The round: opening, open, leaving, closing ----

  // Without an opacity, the dim fades to that of the options. Nothing happens once it is closing.
  void OpenWindow(std::optional<int> dim_opacity = {});
  // With a motion of its own, which must end at a scale of 1.
  void OpenWindow(engine::Action zoom, float dim_seconds, std::optional<int> dim_opacity = {});

  // Runs all of the round but the open part, so that the subclass's states can be its own:
  //
  //   if (ProcTransition()) return IsClosed();
  //   if (!TouchExit() && ok_->Clicked()) CloseWindow();
  //   return 0;
  //
  // True from OpenWindow until it is open, under a warning, while a request is awaited, and from
  // TouchExit or CloseWindow on.
  bool ProcTransition();
  bool IsClosed() const { return phase_ == Phase::Closed; }

  // Polls the exit button, the back key and taps outside the frame. True when one of them was
  // taken. A window without an exit button leaves all three alone.
  bool TouchExit(OutsideTaps taps = {});
  bool TouchOutside(OutsideTaps taps = {});

  // The steps of ProcTransition, for a window whose round differs. With `TouchExit() &&
  // ProcExit()`, a window takes the exit click and decides for itself whether to close.
  bool ProcOpenClose(bool opening);
  bool ProcExit();

  // ---- Requests ----

  // The receiver of a request of this window, in one statement:
  //
  //   SvNetAPI::Create().building_info({.type_buildings = {type}}, Await(&DevWindow::OnInfo));
  //
  // Until the answer comes the window is busy: ProcTransition is true, so it takes no input, and
  // it needs no state of its own for the wait. The member gets the reply, never a null one; what a
  // refusal or a failure does is the AwaitOptions' (Common/Windows/RequestLife.h), whose default
  // closes a window that the request was to open and otherwise lets it take input again where it
  // was. A member that reads a refusal's body takes the whole `Response<Reply>`; a failure member,
  // the second argument, takes a failure over, and a refusal member, taking nothing, a refusal.
  template <typename Window, typename Reply>
  Receiver<Reply> Await(void (Window::*on_reply)(const Reply&), AwaitOptions options = {}) {
    return requests_.Await(static_cast<Window*>(this), on_reply, options);
  }
  template <typename Window, typename Reply>
  Receiver<Reply> Await(void (Window::*on_response)(const Response<Reply>&),
                        AwaitOptions options = {}) {
    return requests_.Await(static_cast<Window*>(this), on_response, options);
  }
  template <typename Window, typename Reply>
  Receiver<Reply> Await(void (Window::*on_reply)(const Reply&),
                        void (Window::*on_fail)(const ResponseContainer&),
                        AwaitOptions options = {}) {
    return requests_.Await(static_cast<Window*>(this), on_reply, on_fail, options);
  }
  template <typename Window, typename Reply>
  Receiver<Reply> Await(void (Window::*on_reply)(const Reply&), void (Window::*on_refused)(),
                        AwaitOptions options = {}) {
    return requests_.Await(static_cast<Window*>(this), on_reply, on_refused, options);
  }
  bool IsBusy() const { return requests_.busy(); }

  // ---- While a dialog has the input ----

  // Shows a passing message. ProcTransition is true until it has gone.
  void CreateWarningWindow(std::string text, std::function<void()> on_closed = {});
  // Whether something else has the input: a dialog or a popup that opened after this window, a
  // warning, or an awaited request. The base tells _PauseOwnLists each time this changes.
  bool IsHeld() const;
  // For a window with lists of its own, which must not scroll or take taps while it is held:
  //
  //   void _PauseOwnLists(bool paused) override { list_->SetTouchEnabled(!paused); }
  //
  // Called from ProcTransition, and from RefreshOwnLists for a list that was made anew.
  virtual void _PauseOwnLists(bool /*paused*/) {}
  void RefreshOwnLists() { _PauseOwnLists(lists_paused_ = IsHeld()); }

  // ---- What a subclass builds with ----

  // The frame's box on the screen.
  Rect frame() const { return frame_; }
  int frame_left() const { return frame_.x; }
  int frame_top() const { return frame_.y; }
  int frame_bottom() const { return frame_.bottom(); }
  // A point of a layout measured from the frame's top-left corner.
  Point InFrame(Point offset) const { return frame_.corner() + offset; }
  // A point whose x is the screen's and whose y is measured from the frame's top.
  Point BelowFrameTop(Point at) const { return {at.x, frame_top() + at.y}; }
  // Where a window's buttons usually stand: 80 above the frame's bottom.
  Point ButtonSpot(int x = kScreenCenterX) const { return {x, frame_bottom() - 80}; }
  // Where a window's list shows: its usual width, between these margins of the frame.
  Rect ListArea(int above, int below) const {
    return {30, frame_top() + above, kScreenWidth - 60, frame_.height - above - below};
  }

  engine::Node* parent() const { return parent_; }
  int z_order() const { return z_order_; }  // Sub-windows open on parent(), at one more.
  AniFileData* window_file() const { return window_file_; }
  AniFileData* menu_file() const { return menu_file_; }
  XeLabelArr& labels() { return labels_; }
  AniSpriteArr& sprites() { return sprites_; }
  // These are null in a window that lacks them.
  SvLabelTTF* title() const { return title_; }
  AniSprite* dim_sprite() const { return dim_.get(); }
  AniSprite* frame_sprite() const { return frame_sprite_.get(); }
  CommonBtnText* exit_button() const { return exit_.get(); }

  // After a click of the exit button or the back key was taken; not after a tap outside.
  virtual void _ExitWindow() {}
  // When TouchExit takes a way out, before its press has ended.
  enum class ExitWay { Button, BackKey, Outside };
  virtual void _OnExitTouched(ExitWay /*way*/) {}
  // For a window that needs more than SetExitTutorialId.
  virtual void _CheckClickExtBtn();
  virtual void _RegisteTriggerObj_ExtBtn();

 private:
  enum class Phase { Steady, Opening, Leaving, Closing, Closed };

  void _Init(engine::Node* parent, int z, const DimLook& dim);
  bool _TakeBackKey();
  void _Zoom(engine::Action action);
  void Callback_Main();
  void Callback_Hide();

  friend class RequestLife;
  bool IsClosing() const { return phase_ == Phase::Closing || phase_ == Phase::Closed; }

  WindowKey open_key_;
  TouchHold touch_hold_;
  Phase phase_ = Phase::Steady;
  bool opened_ = false;
  bool hidden_ = false;
  bool warning_shown_ = false;
  bool lists_paused_ = false;
  bool back_key_leaves_ = false;
  int dim_opacity_ = kDimOpacity;
  std::function<void()> after_warning_;

  engine::Node* parent_ = nullptr;
  int z_order_ = 0;
  Rect frame_;
  int art_left_ = 0;  // Of the frame's box, from the frame's origin.
  engine::RefPtr<AniFileData> window_file_;
  engine::RefPtr<AniFileData> menu_file_;
  TriggerOBJId::Enum exit_tutorial_id_ = TriggerOBJId::NONE;

  Attached<engine::Layer> content_;
  std::unique_ptr<AniSprite> dim_;
  std::unique_ptr<AniSprite> frame_sprite_;
  SvLabelTTF* title_ = nullptr;
  Button outside_below_;
  Button outside_above_;
  Button exit_;
  AniSpriteArr sprites_;
  XeLabelArr labels_;
  RequestLife requests_{*this};
};
