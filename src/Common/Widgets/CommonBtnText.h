// The standard polled button: a normal, a pressed and a disabled look, a caption and a click sound.
// It is in the scene for as long as it lives. StandardButtons.h makes the usual ones in one line.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Sound/SoundTypes.h"
#include "Common/Util/TriggerOBJId.h"
#include "Common/Widgets/ScrollBand.h"
#include "Common/Widgets/SvLabelTTF.h"
#include "Common/Widgets/TextStyle.h"
#include "animation/AniFileData.h"
#include "animation/Attached.h"

// Which point of its touch rectangle a button's position is. The frames' origin lies there too.
enum class BTN_POS { TopLeft = 0, Center = 1 };

struct ButtonOptions {
  int z = 10;
  BTN_POS pos = BTN_POS::Center;
  Coords coords = Coords::Design;  // Engine for a button in a scroll view's content.
  EFFECT_SOUND_TYPE sound = EFFECT_SOUND_TYPE::Click;
};

struct CaptionStyle {
  int size = 32;
  Color color = palette::kWhite;
  Point offset{};  // Of the caption's centre from the frame's origin, y UP.
  Size fit{};      // Empty: just inside the button.
  Align align = Align::Center;
  bool bold = false;
};

class CommonBtnText {
 public:
  enum class Look { Normal = 0, Pressed = 1, Disabled = 2 };

  CommonBtnText(engine::Node* parent, AniFileData* file, ButtonFrames frames, Point at,
                const ButtonOptions& options = {});
  // An invisible button over an area of the canvas.
  CommonBtnText(engine::Node* parent, Rect area,
                EFFECT_SOUND_TYPE sound = EFFECT_SOUND_TYPE::Click);
  CommonBtnText(const CommonBtnText&) = delete;
  CommonBtnText& operator=(const CommonBtnText&) = delete;
  ~CommonBtnText();

  // Every button that exists, oldest first, for whatever inspects a screen as a whole.
  static const std::vector<CommonBtnText*>& Existing();

  // Polling: once per frame, while the screen takes input.

  // All that a window needs: true on the frame a press inside is released inside. A button in a
  // scrolled list takes the list's band, where a drag is no click.
  bool Clicked() { return TouchCheck() && Proc(); }
  bool Clicked(const ScrollBand& band) { return TouchCheckScroll(band) && Proc(); }

  // The rest are the pieces that widgets build their polling from: the window base, button
  // arrays, the menu bar, the city map. A window needs none of them.

  // The click in two steps: a test latches it, and Proc reports it once, on any later frame.
  // `consumed` is set while the button owns the touch.
  bool TouchCheck(bool enabled = true, bool* consumed = nullptr);
  // These two click on the press, without waiting for the release.
  bool TouchCheckScrollPush(const ScrollBand& band);
  bool TouchProc();
  // Latches a click without a touch, as for the back key. False when disabled.
  bool ForceTouch();
  bool Proc();
  // Forgets the touch and the latched click.
  void TouchEnd();

  // These two flash the button on a hit and latch nothing.
  // A press on the button moved up by `shift`, unless that takes it above `visible_top`.
  bool TouchCheckShifted(int shift, int visible_top);
  // For screens that get the engine's touch events.
  bool TouchProc2(engine::Vec2 location);

  // Lets the tutorial point at the button, and tells it of every click that Proc reports.
  void SetTutorialId(TriggerOBJId::Enum id);

  // Looks.

  // A hidden button is disabled, and uncovers its disabled look if it has one.
  void SetVisible(bool visible);
  bool IsEnabled() const { return enabled_; }
  void SetText(std::string_view text, const CaptionStyle& style = {});
  void SetTextBold(std::string_view text, Color color, int size);
  void SetString(std::string_view text);
  // Refits the caption, and moves it along each axis on which `offset` is not 0.
  void SetString(std::string_view text, Size fit, Point offset = {});
  void SetColor(Color color);
  // The disabled look. It repeats the caption, or shows `text`, at the caption's size.
  void SetUnVisibleSprite(Frame frame, const CaptionStyle& style = {.color = palette::kBlack},
                          std::optional<std::string_view> text = {});
  // Other frames of the row; kNoFrame keeps one. A new normal frame comes without a caption.
  void SetSprite(int normal, int pressed);
  // The same, with a caption on each frame that changed.
  void SetSpriteText(int normal, int pressed, std::string_view text, Color color);
  // Replaces one look, and takes the touch size from it.
  void SetSprite(Look look, engine::RefPtr<engine::Sprite> sprite, float scale, int z);
  void SetSprite(Look look, const AniFileData* file, Frame frame, const SpriteOptions& options);
  // Replaces one look and leaves the touch rectangle alone.
  void SetSpritePos(Look look, engine::RefPtr<engine::Sprite> sprite, Point at, int z);
  // The touch rectangle does not scale.
  void SetScale(float scale);
  void SetScaleX(float scale);
  void SetScaleY(float scale);

  // Moving the button.

  // `at` becomes the bottom-left corner of a centred button.
  void SetPos(Point at, Coords coords = Coords::Design);
  void SetPosY(int y, Coords coords = Coords::Design);
  void SetOffsetPosY(int down);
  void SetScrollPos(int right, int up);

  // Changing only the touch rectangle.

  void SetTouchPos(Point at);  // The corner or the centre, as the button was placed.
  void SetTouchPos(Rect area) { touch_ = area; }
  void SetTouchPosX(int x) { touch_.x = x; }
  void SetTouchSize(Size size);  // Keeps the corner or the centre, likewise.
  void SetTouchSizeOffset(int wider, int taller);
  void SetSize(Size size) { touch_ = Rect::Around(touch_.center(), size); }

  // What a screen wants to remember about the button.
  void SetTag(int tag) { tag_ = tag; }
  void SetTagName(std::string_view name) { tag_name_ = name; }
  void SetTagName2(std::string_view name) { tag_name2_ = name; }
  int tag() const { return tag_; }
  const std::string& tag_name() const { return tag_name_; }
  const std::string& tag_name2() const { return tag_name2_; }

  // Null for a look that the button lacks. Icons and further texts go on the normal one.
  engine::Sprite* GetSprite(Look look = Look::Normal) const;
  SvLabelTTF* label() const { return label_.get(); }
  Rect touch_rect() const { return touch_; }
  // Engine for a button in a scroll view's content, whose touch rectangle is then the content's.
  Coords coords() const { return options_.coords; }
  // Whether a press that began inside is still down.
  bool IsHeld() const { return touch_state_ == TouchState::Inside; }
  // Where on the screen the last scrolled click was released.
  Point release_point() const { return release_point_; }

 private:
  enum class TouchState { Idle, Outside, Inside, DownAtBirth };

  // A scrolled list's rows are polled through Clicked(band) or a button array.
  friend class CommonBtnArr;
  // Inside a scroll view, where a drag is no click. Does nothing once `consumed` is set.
  bool TouchCheckScroll(const ScrollBand& band, bool* consumed = nullptr);

  engine::RefPtr<engine::Sprite> _Build(const AniFileData* file, Frame frame,
                                        const SpriteOptions& options) const;
  void _Install(Look look, engine::RefPtr<engine::Sprite> sprite, int z);
  void _Resize(Look look, Size size);
  bool _ChangeFrame(Look look, int& current, int frame);
  template <typename Change>
  void _ForEachLook(Change change);
  Rect _ScreenRect(const ScrollBand& band) const;
  void _ShowPressed(bool pressed);
  bool _Latch();
  bool _Flash();
  bool _Cancel();

  engine::Node* parent_;
  engine::RefPtr<AniFileData> file_;
  ButtonFrames frames_;
  Point at_;
  ButtonOptions options_;
  std::array<Attached<engine::Sprite>, 3> looks_;
  engine::RefPtr<SvLabelTTF> label_;
  int label_size_ = 31;

  Rect touch_;
  int margin_;
  TouchState touch_state_ = TouchState::Idle;
  Point press_point_;
  Point release_point_;
  bool enabled_ = true;
  bool latched_ = false;

  TriggerOBJId::Enum tutorial_id_ = TriggerOBJId::NONE;
  int tag_ = -1;
  std::string tag_name_;
  std::string tag_name2_;
};

// A button's caption: `style`, whose fit must be given, centred on its offset.
engine::RefPtr<SvLabelTTF> CreateCaption(std::string_view text, const CaptionStyle& style);
