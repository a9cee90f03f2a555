// The shared dialog with a title, a body and one button or two. Its owner polls it, reads the
// answer and drops it. Most screens get theirs from StandardPopups.h.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/PopupChrome.h"
#include "animation/AniSprite.h"
#include "engine/scene/Layer.h"

// Who asks, so that the tutorial can tell the right buttons apart.
enum class E_SELECTVIEW_WHERE {
  Tavern = 0,
  Assembly = 1,
  Barracks = 2,
  Warehouse = 3,
  KnightHall = 4,
  Fort = 5,
  Equip = 6,
  Retreat = 7,
  Common = 8,
};

enum class SelectResult {
  Closed,  // By the close button, the back key or a tap outside.
  Left,    // Also the only button.
  Right,
};

// Two answers as large buttons one above the other in the middle, in place of the pair side by
// side at the foot. Heights are those of the buttons' middles above the frame's bottom.
struct StackedAnswers {
  ButtonFrames frames;
  int right_above_bottom = 0;  // The upper one.
  int left_above_bottom = 0;
};

struct SelectOptions {
  std::string title;
  std::string left;   // The caption of the left button, or of the only one.
  std::string right;  // Empty for the one-button form.
  Frame frame = window_frames::kDialog;
  E_SELECTVIEW_WHERE origin = E_SELECTVIEW_WHERE::Common;
  int button_text_size = 32;
  AniFileData* file = nullptr;            // Of the frame, when that is not the common window file.
  std::optional<StackedAnswers> stacked;  // For two answers.
};

class SelectWindow {
 public:
  // Opens on the scene layer, and counts as an open window for as long as it lives.
  explicit SelectWindow(const SelectOptions& options);
  ~SelectWindow();

  // The body. Points have their y measured from the frame's top.

  // In the standard style. A centred text ignores `at` and takes the middle of the screen.
  void SetContents(std::string_view text, Point at, Align align, Size fit);
  // The first lays the text out in 640 x 220, the second in the style's box.
  SvLabelTTF* AddLabel(std::string_view text, Point at, const TextStyle& style);
  SvLabelTTF* AddLabel2(std::string_view text, Point at, const TextStyle& style);
  void AddLabel(engine::RefPtr<engine::Node> label, int z);  // Where it already stands.
  // In the middle of the frame's height, `margin` away from its sides.
  SvLabelTTF* AddLabelCenter(std::string_view text, int margin, const TextStyle& style);
  // Drawn 150 above `at`.
  void SetIcon(const AniFileData* file, Frame frame, Point at);
  // From the frame's top-left corner.
  void AddSprite(engine::RefPtr<engine::Sprite> sprite, Point at, ChildZ z = {});

  // `button` is Left or Right. `offset` moves the caption, y up, to make room for an icon.
  void SetBtnText(std::string_view text, SelectResult button, Point offset = {});
  void SetBtnSprite(engine::RefPtr<engine::Sprite> icon, SelectResult button, Point at);
  void SetMadeWhere(E_SELECTVIEW_WHERE origin) { origin_ = origin; }
  // A notice to read, which only its exit, the back key and the taps outside close.
  void HideButtons();
  // For a notice that no one answers, which its owner takes away: no close button either.
  void HideExit();
  void RemoveBlackBg() { chrome_.RemoveDim(); }

  // Non-zero once the dialog has closed, and from then on.
  int ProcLogic();
  SelectResult result() const { return result_; }
  bool confirmed() const { return result_ == SelectResult::Right; }

  engine::Layer* content() const { return chrome_.content(); }
  Rect frame() const { return frame_; }

 private:
  enum class State { Opening, Input, Closing, Finished };

  void InitView(std::string_view title);
  void _CreateButtons(const SelectOptions& options);
  void CreateOutSide();
  void _RegistTriggerObj();
  void _CheckClick_OkBtn();
  void _PollInput();
  CommonBtnText* _Button(SelectResult button) const;

  State state_ = State::Opening;
  SelectResult result_ = SelectResult::Closed;
  E_SELECTVIEW_WHERE origin_;
  Rect frame_;

  PopupChrome chrome_;
  std::unique_ptr<AniSprite> frame_sprite_;
  Button left_;
  Button right_;
  Button close_;
  Button outside_above_;
  Button outside_below_;
};
