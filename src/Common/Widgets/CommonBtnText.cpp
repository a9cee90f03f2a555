/*
 * Builds the sprites, caption and touch rectangle of a button and turns polled touches into
 * clicks. The touch state leaves Idle for Inside, Outside or DownAtBirth and returns to it once
 * the touch is over; for a click on release it must be Inside. Such a click sets latched_, which
 * Proc takes and passes on to the tutorial, while TouchEnd drops it unreported. Sprites are kept
 * one per Look, with the caption as a child of the normal one. The touch rectangle is stored apart
 * from them, so moving a button means changing both.
 */
#include "Common/Widgets/CommonBtnText.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Widgets/TriggerObjects.h"
#include "animation/GameCtrl.h"
#include "animation/SpriteFunctions.h"

namespace {

using engine::RefPtr;
using engine::Sprite;

constexpr int kMargin = 10;
constexpr int kScrollMargin = 2;
constexpr int kPressMargin = 5;  // Of the tests that click on the press.
constexpr int kLongestTap = 49;  // In a scroll view, a touch that travels further is a drag.
constexpr int kCaptionZ = 10;
constexpr SpriteOptions kFace{.part_z = 1};
constexpr Size kCaptionInset{20, 12};
constexpr Size kDisabledCaptionInset{20, 10};

// A caption without a box of its own gets the button's, less `inset`.
CaptionStyle WithFit(CaptionStyle style, Rect button, Size inset = kCaptionInset) {
  // Only the width is looked at, so a fit with width 0 loses its height too. A 200 by 80 button
  // gives 180 by 68, or 180 by 70 with the disabled inset.
  if (style.fit.width == 0) style.fit = {button.width - inset.width, button.height - inset.height};
  return style;
}

bool IsInBand(Point touch, const ScrollBand& band) {
  // Both edges are excluded: a band with top 100 and height 300 rejects 100 and 400. The x of the
  // touch is not looked at.
  return band.top < touch.y && touch.y < band.top + band.height;
}

std::vector<CommonBtnText*>& ExistingButtons() {
  // Built on first use, so the list is ready for a button made at any point of the program's
  // start.
  static std::vector<CommonBtnText*> buttons;
  return buttons;
}

// A button stands over whatever else takes taps there: a map, a list, the button of a window under
// a bar. The release that clicks it is its own, and whatever is polled after it in the same frame
// sees no release, so that one tap never acts twice.
bool TakeRelease() {
  SwallowTouch();
  return true;
}

}  // namespace

RefPtr<SvLabelTTF> CreateCaption(std::string_view text, const CaptionStyle& style) {
  auto label =
      SvLabelTTF::create(text, style.bold ? kFontBold : kFontRegular, style.size, {}, style.align);
  label->FitRect(style.fit);
  label->SetPosition(ToEngine(style.offset, Coords::Engine));
  label->SetColor(style.color);
  return label;
}

CommonBtnText::CommonBtnText(engine::Node* parent, AniFileData* file, ButtonFrames frames, Point at,
                             const ButtonOptions& options)
    : parent_(parent),
      file_(file),
      frames_(frames),
      at_(at),
      options_(options),
      margin_(options.coords == Coords::Engine ? kScrollMargin : kMargin) {
  // Both frames write this and the pressed one comes last: with a normal frame of 100 by 40 and a
  // pressed one of 110 by 44, the touch size is 110 by 44.
  Size size;
  for (const auto [look, index] :
       {std::pair{Look::Normal, frames.normal}, std::pair{Look::Pressed, frames.pressed}}) {
    if (index == kNoFrame) continue;
    _Install(look, _Build(file, {frames.row, index}, kFace), options.z);
    size = GetFrameRect(file, {frames.row, index}).size();
  }
  touch_ = {{}, size};
  SetTouchPos(ToDesign(ToEngine(at, options.coords)));
  // A touch that is already down belongs to something else. This state never counts as held, and
  // lasts until a poll finds no touch.
  if (PolledTouch().TouchOn()) touch_state_ = TouchState::DownAtBirth;
  ExistingButtons().push_back(this);
}

// The list holds bare pointers, so a button must leave it before its memory goes.
CommonBtnText::~CommonBtnText() { std::erase(ExistingButtons(), this); }

const std::vector<CommonBtnText*>& CommonBtnText::Existing() { return ExistingButtons(); }

CommonBtnText::CommonBtnText(engine::Node* parent, Rect area, EFFECT_SOUND_TYPE sound)
    : CommonBtnText(parent, nullptr, {}, area.corner(), {.pos = BTN_POS::TopLeft, .sound = sound}) {
  // With a null file _Build makes no sprites, and the area replaces whatever rectangle the other
  // constructor worked out.
  touch_ = area;
}

RefPtr<Sprite> CommonBtnText::_Build(const AniFileData* file, Frame frame,
                                     const SpriteOptions& options) const {
  RefPtr<Sprite> sprite = file ? file->SpriteAdd(frame, {}, options) : nullptr;
  if (sprite) sprite->SetPosition(ToEngine(at_, options_.coords));
  return sprite;
}

void CommonBtnText::_Install(Look look, RefPtr<Sprite> sprite, int z) {
  // Installing the sprite that is already held leaves the slot as it is; another one, or null,
  // takes its place.
  if (sprite.get() != GetSprite(look)) looks_[static_cast<size_t>(look)] = sprite;
  if (look == Look::Pressed) _ShowPressed(false);
  if (parent_) parent_->AddChild(sprite, z);
  // The tutorial finds the button by its normal look, whichever sprite that is by now.
  if (look == Look::Normal && sprite && tutorial_id_ != TriggerOBJId::NONE) {
    sprite->SetTag(tutorial_id_);
  }
}

Sprite* CommonBtnText::GetSprite(Look look) const {
  return looks_[static_cast<size_t>(look)].get();
}

// ---- Polling ----

void CommonBtnText::_ShowPressed(bool pressed) {
  // Pressing changes only the alpha and leaves visibility to SetVisible, so a press cannot bring
  // back a look that was hidden.
  SpriteChangeAlpha(GetSprite(Look::Pressed), pressed ? 255 : 0);
}

bool CommonBtnText::_Latch() {
  PlayEffectSound(options_.sound);
  latched_ = true;
  return true;
}

bool CommonBtnText::_Flash() {
  PlayEffectSound(options_.sound);
  SpriteFlash(GetSprite(Look::Pressed));
  return true;
}

bool CommonBtnText::_Cancel() {
  TouchEnd();
  _ShowPressed(false);
  return false;
}

bool CommonBtnText::TouchCheck(bool enabled, bool* consumed) {
  if (!enabled_ || !enabled) return false;
  const Point touch = PolledTouch().TouchPos();
  const Rect press_area = touch_.Grown(margin_);

  if (PolledTouch().TouchOn()) {
    const bool inside = press_area.Contains(touch);
    if (touch_state_ == TouchState::Idle && !PolledTouch().TouchPress()) {
      // It went down while nobody asked the button, as while its window opened: it began on what
      // lay there before, and is no more the button's than one that was down at its birth.
      touch_state_ = TouchState::DownAtBirth;
    } else if (touch_state_ == TouchState::Idle) {
      // Decided once per press: a finger that slides in later stays Outside. One that slides out
      // and back stays Inside and may still click, though the pressed look is not lit again.
      touch_state_ = inside ? TouchState::Inside : TouchState::Outside;
      if (inside) _ShowPressed(true);
    } else if (!inside) {
      _ShowPressed(false);
    }
    if (inside && consumed) *consumed = true;
    return false;
  }

  // A finger rolls a little as it lifts.
  const int slack = margin_ - kPressMargin;
  const Rect release_area(press_area.corner(),
                          {press_area.width + slack, press_area.height + slack});
  const bool clicked = IsHeld() && release_area.Contains(touch);
  // Has to stand between the two: it resets the state that `clicked` was read from, and it clears
  // the latch that _Latch sets next.
  _Cancel();
  return clicked && TakeRelease() && _Latch();
}

// The touch rectangle is kept as if the scroll view's content were the screen.
Rect CommonBtnText::_ScreenRect(const ScrollBand& band) const {
  // At offset 0 the bottom of the content lies on the bottom of the band. Were the screen 960 high
  // and the band 600 high from top 100, a rectangle at y 900 would move by -(960 - 700) to 640, 60
  // above the band's end at 700. An offset.y of 50 takes it up to 590; a scale of 0.5 without
  // offset gives 450 + 220 = 670, half the distance from the end.
  const float s = band.scale;
  const Point scrolled(band.left + band.offset.x,
                       -(band.offset.y + ScreenHeight() * s - band.top - band.height));
  return Rect(touch_.x * s, touch_.y * s, touch_.width * s, touch_.height * s).Moved(scrolled);
}

bool CommonBtnText::TouchCheckScroll(const ScrollBand& band, bool* consumed) {
  if (!enabled_ || (consumed && *consumed)) return false;
  const Point touch = PolledTouch().TouchPos();
  const Rect area = _ScreenRect(band);

  if (PolledTouch().TouchOn()) {
    if (touch_state_ == TouchState::Idle) {
      // Set before the test, so that a press that misses stays a miss until the release, even if
      // the finger then slides onto the button.
      touch_state_ = TouchState::Outside;
      if (!IsInBand(touch, band) || !area.Grown(kScrollMargin).Contains(touch)) return false;
      touch_state_ = TouchState::Inside;
      press_point_ = touch;
      _ShowPressed(true);
    }
    if (consumed) *consumed = true;
    return false;
  }

  const Point travel = touch - press_point_;
  // Press and release are compared along each axis: 49 is still a tap, 50 is a drag.
  const bool tapped = std::abs(travel.x) <= kLongestTap && std::abs(travel.y) <= kLongestTap;
  if (!IsHeld() || !tapped || !IsInBand(touch, band) || !area.Grown(margin_).Contains(touch)) {
    return _Cancel();
  }
  touch_state_ = TouchState::Idle;
  release_point_ = touch;
  // Set by hand, since _Latch would play the click sound and _Flash below plays it too.
  latched_ = true;
  return TakeRelease() && _Flash();
}

bool CommonBtnText::TouchCheckScrollPush(const ScrollBand& band) {
  if (!enabled_) return false;
  if (!PolledTouch().TouchOn()) {
    touch_state_ = TouchState::Idle;
    return false;
  }
  const Point touch = PolledTouch().TouchPos();
  // After a hit the state stays Inside, so a finger that rests there latches once. A miss leaves
  // it Idle, and a finger that slides onto the button later latches it then.
  if (touch_state_ != TouchState::Idle || !IsInBand(touch, band) ||
      !_ScreenRect(band).Grown(kScrollMargin).Contains(touch)) {
    return false;
  }
  touch_state_ = TouchState::Inside;
  press_point_ = touch;
  _ShowPressed(true);
  return _Latch();
}

bool CommonBtnText::TouchProc() {
  if (!enabled_ || !PolledTouch().TouchHit(touch_.Grown(kPressMargin), TOUCH_TYPE::Pressed)) {
    return false;
  }
  // Stays lit until Proc or another call puts it out, as nothing here waits for the release.
  _ShowPressed(true);
  return _Latch();
}

bool CommonBtnText::TouchCheckShifted(int shift, int visible_top) {
  const Rect area = touch_.Moved({0, -shift});
  // With y 400 and a shift of 150 the button is tested at 250, and not at all if `visible_top` is
  // 300. _Flash must stay last, as it plays the sound and may only run on a hit.
  return enabled_ && area.y >= visible_top &&
         PolledTouch().TouchHit(area.Grown(kPressMargin), TOUCH_TYPE::Pressed) && _Flash();
}

bool CommonBtnText::TouchProc2(engine::Vec2 location) {
  // Tested without a margin. Nothing is latched, so the caller has to act on the result; Proc will
  // not report it.
  return enabled_ && touch_.Contains(ToDesign(location)) && _Flash();
}

bool CommonBtnText::ForceTouch() {
  if (!enabled_) return false;
  touch_state_ = TouchState::Inside;
  latched_ = true;
  return true;
}

bool CommonBtnText::Proc() {
  // Runs on every call, with or without a click, and so ends the look that TouchProc lit.
  _ShowPressed(false);
  // While the button is disabled the exchange is not reached, so a latched click stays until
  // TouchEnd drops it or the button is enabled again.
  if (!enabled_ || !std::exchange(latched_, false)) return false;
  // A forced click has no release to end it; left held, the next poll would click again.
  if (!PolledTouch().TouchOn()) touch_state_ = TouchState::Idle;
  ReportTriggerClick(tutorial_id_);
  return true;
}

void CommonBtnText::TouchEnd() {
  if (IsHeld()) _ShowPressed(false);  // The next poll, which would, may be a whole dialog away.
  touch_state_ = TouchState::Idle;
  latched_ = false;
}

void CommonBtnText::SetTutorialId(TriggerOBJId::Enum id) {
  // Stored first because _Install reads it to tag the marker made below.
  tutorial_id_ = id;
  if (!GetSprite()) {  // An invisible button still needs a node to be pointed at.
    const auto marker = engine::MakeRef<Sprite>();
    marker->SetPosition(ToEngine(at_, options_.coords));
    _Install(Look::Normal, marker, options_.z);
  }
  RegisterTriggerObject(GetSprite(), id);
}

// ---- Looks ----

void CommonBtnText::SetVisible(bool visible) {
  enabled_ = visible;
  // The disabled look is left out: SetUnVisibleSprite puts it one z lower, where it shows once
  // these two are hidden.
  for (const Look look : {Look::Normal, Look::Pressed}) {
    if (Sprite* sprite = GetSprite(look)) sprite->SetVisible(visible);
  }
}

void CommonBtnText::SetText(std::string_view text, const CaptionStyle& style) {
  if (!GetSprite()) return;
  // The old caption is also held by its parent sprite; replacing label_ alone would leave it on
  // the button under the new one.
  if (label_) label_->RemoveFromParent();
  label_ = CreateCaption(text, WithFit(style, touch_));
  label_size_ = style.size;
  GetSprite()->AddChild(label_, kCaptionZ);
}

void CommonBtnText::SetTextBold(std::string_view text, Color color, int size) {
  SetText(text, {.size = size, .color = color, .bold = true});
}

void CommonBtnText::SetString(std::string_view text) {
  if (label_) label_->SetText(text);
}

void CommonBtnText::SetString(std::string_view text, Size fit, Point offset) {
  if (!label_) return;
  if (offset.x != 0) label_->SetPositionX(static_cast<float>(offset.x));
  if (offset.y != 0) label_->SetPositionY(static_cast<float>(offset.y));
  label_->SetText(text);
  // Comes after the new text is set, so that this text is the one fitted, with the size last given
  // to SetText.
  label_->FitRect(fit, label_size_);
}

void CommonBtnText::SetColor(Color color) {
  if (label_) label_->SetColor(color);
}

void CommonBtnText::SetUnVisibleSprite(Frame frame, const CaptionStyle& style,
                                       std::optional<std::string_view> text) {
  const RefPtr<Sprite> sprite = _Build(file_, frame, {});
  _Install(Look::Disabled, sprite, options_.z - 1);
  // The caption is made here once, so SetText has to come first, and a later SetString does not
  // reach it. The size in `style` is overridden by that of the label.
  if (!sprite || !label_) return;
  CaptionStyle caption = WithFit(style, touch_, kDisabledCaptionInset);
  caption.size = label_size_;
  sprite->AddChild(CreateCaption(text.value_or(label_->GetText()), caption), kCaptionZ);
}

bool CommonBtnText::_ChangeFrame(Look look, int& current, int frame) {
  if (frame == kNoFrame || frame == current || !file_) return false;
  // `current` refers to the member of frames_, so asking for the same frame again changes nothing
  // and returns false. SetSpriteText relies on that result to add no second caption.
  current = frame;
  file_->SpriteChange(GetSprite(look), {frames_.row, frame}, kFace);
  if (look == Look::Pressed) {
    _ShowPressed(false);
    return true;
  }
  if (GetSprite()) GetSprite()->SetVisible(enabled_);  // Rebuilding a frame shows it.
  if (label_ && !label_->GetParent()) label_.reset();  // It went with the old parts.
  return true;
}

void CommonBtnText::SetSprite(int normal, int pressed) {
  _ChangeFrame(Look::Normal, frames_.normal, normal);
  _ChangeFrame(Look::Pressed, frames_.pressed, pressed);
}

void CommonBtnText::SetSpriteText(int normal, int pressed, std::string_view text, Color color) {
  if (_ChangeFrame(Look::Normal, frames_.normal, normal)) SetText(text, {.color = color});
  if (_ChangeFrame(Look::Pressed, frames_.pressed, pressed) && GetSprite(Look::Pressed)) {
    GetSprite(Look::Pressed)
        ->AddChild(CreateCaption(text, WithFit({.color = color}, touch_)), kCaptionZ);
    // _ChangeFrame hid the look before this caption was on it, so it is hidden once more together
    // with the caption.
    _ShowPressed(false);
  }
}

void CommonBtnText::_Resize(Look look, Size size) {
  touch_ = {touch_.corner(), size};
  if (look == Look::Pressed && options_.pos == BTN_POS::Center) {
    touch_ = Rect::Around(touch_.corner(), size);
  }
}

void CommonBtnText::SetSprite(Look look, RefPtr<Sprite> sprite, float scale, int z) {
  if (!sprite) return;
  const engine::Size size = sprite->GetContentSize() * scale;
  // Must come before the position is worked out below, which uses the new touch size. A 200 by 80
  // sprite at scale 0.5 gives 100 by 40.
  _Resize(look, {size.width, size.height});
  sprite->SetScale(scale);
  // With Design coordinates the sprite keeps the position that the caller gave it.
  if (options_.coords == Coords::Engine) {
    sprite->SetPosition(ToEngine(Rect::Around(at_, touch_.size()).corner(), Coords::Engine));
  }
  _Install(look, std::move(sprite), z);
}

void CommonBtnText::SetSprite(Look look, const AniFileData* file, Frame frame,
                              const SpriteOptions& options) {
  const Rect bounds = GetFrameRect(file, frame);
  _Resize(look, {bounds.width * options.scale.x, bounds.height * options.scale.y});
  _Install(look, _Build(file, frame, options), options.z);
}

void CommonBtnText::SetSpritePos(Look look, RefPtr<Sprite> sprite, Point at, int z) {
  if (!sprite) return;
  if (options_.coords == Coords::Engine && options_.pos == BTN_POS::Center) {
    at = Rect::Around(at, touch_.size()).corner();
  }
  sprite->SetPosition(ToEngine(at, options_.coords));
  _Install(look, std::move(sprite), z);
}

template <typename Change>
void CommonBtnText::_ForEachLook(Change change) {
  // Includes the disabled look, unlike SetVisible and SetScrollPos, and skips looks that the
  // button lacks.
  for (const auto& sprite : looks_) {
    if (sprite) change(*sprite);
  }
}

void CommonBtnText::SetScale(float scale) {
  _ForEachLook([scale](Sprite& sprite) { sprite.SetScale(scale); });
}

void CommonBtnText::SetScaleX(float scale) {
  _ForEachLook([scale](Sprite& sprite) { sprite.SetScaleX(scale); });
}

void CommonBtnText::SetScaleY(float scale) {
  _ForEachLook([scale](Sprite& sprite) { sprite.SetScaleY(scale); });
}

// ---- Place ----

void CommonBtnText::SetPos(Point at, Coords coords) {
  // The sprites are placed by their centre and the rectangle by its corner: at (100, 400) an 80 by
  // 40 button in Design coordinates has its centre at (140, 380) and its rectangle's corner at
  // (100, 360).
  const auto x = static_cast<float>(at.x + touch_.width / 2);
  _ForEachLook([x](Sprite& sprite) { sprite.SetPositionX(x); });
  touch_.x = at.x;
  SetPosY(at.y, coords);
}

void CommonBtnText::SetPosY(int y, Coords coords) {
  const float engine_y = ToEngine({0, y - touch_.height / 2}, coords).y;
  _ForEachLook([engine_y](Sprite& sprite) { sprite.SetPositionY(engine_y); });
  touch_.y = coords == Coords::Design ? y - touch_.height : y;
}

void CommonBtnText::SetOffsetPosY(int down) {
  // Engine y grows upward and the rectangle's y downward, hence the opposite signs.
  _ForEachLook([down](Sprite& sprite) { sprite.SetPositionY(sprite.GetPosition().y - down); });
  touch_.y += down;
}

void CommonBtnText::SetScrollPos(int right, int up) {
  touch_ = touch_.Moved({right, -up});
  // The rectangle has moved by now, so an invisible button scrolls as well. The others put both
  // looks at one point reckoned from the normal one.
  if (!GetSprite()) return;
  const engine::Vec2 from = GetSprite()->GetPosition();
  const engine::Vec2 to = ToEngine(Point(from.x, from.y) + Point(right, up), Coords::Engine);
  for (const Look look : {Look::Normal, Look::Pressed}) {
    if (Sprite* sprite = GetSprite(look)) sprite->SetPosition(to);
  }
}

void CommonBtnText::SetTouchPos(Point at) {
  const Size size = touch_.size();
  touch_ = options_.pos == BTN_POS::Center ? Rect::Around(at, size) : Rect(at, size);
}

void CommonBtnText::SetTouchSize(Size size) {
  if (options_.pos == BTN_POS::Center) return SetSize(size);
  touch_ = {touch_.corner(), size};
}

void CommonBtnText::SetTouchSizeOffset(int wider, int taller) {
  // The corner stays, so the centre shifts: 20 wider and 10 taller moves it by 10 and 5, also on a
  // centred button.
  touch_.width += wider;
  touch_.height += taller;
}
