/*
 * Edits one UTF-8 string from keyboard events and lays out its parts to match. A tap that ends
 * inside takes the text focus; holding that subscription is what counts as editing, so Refresh
 * follows changes of focus as well as of text. Typing and backspace build a changed copy and pass
 * it to ChangeText, which tells the delegate, while SetText does not. A second subscription, taken
 * along with the focus, ends the editing on a tap elsewhere.
 */
#include "engine/ui/EditBox.h"

#include <glib.h>

#include <algorithm>
#include <limits>

#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kPadding = 10;
constexpr float kCaretWidth = 2;
constexpr float kLargestDefaultFontSize = 40;
constexpr float kFontShareOfHeight = 0.6f;
constexpr Color kPlaceholderColor{140, 140, 140};
constexpr std::uint8_t kBackdropOpacity = 230;

// Continuation bytes of UTF-8 have the form 10xxxxxx, so counting the other bytes counts
// characters.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// Takes the first character off `text`. Empty for a control character or a byte that is not UTF-8.
std::string_view TakePrintable(std::string_view& text) {
  // For broken or cut-off input GLib returns values that are no code points, so the validation
  // fails and a single byte is removed. The loop in Insert thus moves forward with each call.
  const gunichar code = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
  const bool valid = g_unichar_validate(code);
  const std::string_view character =
      text.substr(0, valid ? static_cast<size_t>(g_unichar_to_utf8(code, nullptr)) : 1);
  text.remove_prefix(character.size());
  return valid && !g_unichar_iscntrl(code) ? character : std::string_view();
}

}  // namespace

EditBox::EditBox(Size size, RefPtr<NineSlice> background) : background_(std::move(background)) {
  SetPlacedByCorner(false);
  SetContentSize(size);
  SetClipRect(Rect({}, size));

  backdrop_ = AddChild(Sprite::Box(size, kBlack));
  backdrop_->SetOpacity(kBackdropOpacity);
  backdrop_->SetPosition(size.Center());
  if (background_) {
    AddChild(background_)->SetContentSize(size);
    background_->SetPosition(size.Center());
  }

  // A box 50 high gets a font size of 30; from about 67 high upwards the cap of 40 applies.
  const float font_size = std::min(kLargestDefaultFontSize, size.height * kFontShareOfHeight);
  placeholder_ = AddChild(MakeRef<Label>("", "", font_size));
  placeholder_->SetColor(kPlaceholderColor);
  label_ = AddChild(MakeRef<Label>("", "", font_size));
  caret_ = AddChild(Sprite::Box({kCaretWidth, font_size}));
  for (Node* part : std::initializer_list<Node*>{placeholder_, label_, caret_}) {
    part->SetAnchor(anchor::kLeft);
    part->SetPosition(kPadding, size.height / 2);
  }
  Refresh();
  EnableTouch();
}

void EditBox::SetText(std::string_view text) {
  text_ = text;
  Refresh();
}

void EditBox::SetPlaceholder(std::string_view text) { placeholder_->SetText(text); }

void EditBox::SetFont(std::string_view font, float size) {
  for (Label* label : {label_, placeholder_}) {
    label->SetFont(font);
    label->SetFontSize(size);
  }
  Refresh();
}

void EditBox::SetFontColor(Color color) {
  label_->SetColor(color);
  caret_->SetColor(color);
}

// SetFont sets this size too, so a placeholder with a size of its own needs this call after that
// one.
void EditBox::SetPlaceholderFontSize(float size) { placeholder_->SetFontSize(size); }

void EditBox::OpenKeyboard() {
  if (IsEditing()) return;
  const RefPtr<EditBox> keep_alive = this;
  Input& input = Director::Get().GetInput();
  focus_ = input.FocusText({.insert = [this](std::string_view typed) { Insert(typed); },
                            .backspace = [this] { Backspace(); },
                            .enter = [this] { Return(); },
                            .focus_lost = [this] { CloseKeyboard(); }},
                           this);
  // Ahead of everyone and claiming nothing: the tap still does what it would have done.
  const auto close_if_outside = [this](const Touch& touch) {
    if (!Contains(touch.position)) CloseKeyboard();
    return false;
  };
  outside_taps_ = input.GetTouchDispatcher().Add({.priority = std::numeric_limits<int>::min()},
                                                 {.began = close_if_outside}, this);
  // Has to follow the assignment to focus_, which IsEditing reads, or the caret would stay hidden.
  // The delegate is told last and finds the box ready.
  Refresh();
  if (delegate_) delegate_->OnEditingBegan(*this);
}

void EditBox::CloseKeyboard() {
  if (!IsEditing()) return;
  const RefPtr<EditBox> keep_alive = this;
  DropFocus();
  if (delegate_) delegate_->OnEditingEnded(*this);
}

bool EditBox::OnTouchBegan(const Touch& touch) {
  return IsVisibleInTree() && Contains(touch.position);
}

void EditBox::OnTouchEnded(const Touch& touch) {
  if (Contains(touch.position)) OpenKeyboard();
}

bool EditBox::Contains(Vec2 world) const {
  const Rect bounds = GetWorldClipRect().value_or(GetWorldBounds());
  return !bounds.IsEmpty() && bounds.Contains(world);
}

void EditBox::Insert(std::string_view typed) {
  std::string text = text_;
  auto length = std::ranges::count_if(text, StartsCharacter);
  // With a limit of 5, "abcd" and a typed "xyz" give "abcdx". A character that is dropped uses up
  // no room, and a text that SetText made longer than the limit blocks typing but is not cut.
  while (!typed.empty() && (max_length_ <= 0 || length < max_length_)) {
    const std::string_view character = TakePrintable(typed);
    if (character.empty()) continue;
    if (keyboard_.mode == InputMode::PhoneNumber && !g_ascii_isdigit(character.front())) continue;
    text += character;
    ++length;
  }
  ChangeText(text);
}

// Removes a whole character, not a byte: for the bytes C3 A9 the loop takes off A9 and the line
// after it C3.
void EditBox::Backspace() {
  std::string text = text_;
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
  ChangeText(text);
}

void EditBox::Return() {
  CloseKeyboard();
  // A delegate that has just removed the box may be gone itself.
  if (delegate_ && IsRunning()) delegate_->OnReturn(*this);
}

void EditBox::ChangeText(std::string_view text) {
  if (text == text_) return;
  SetText(text);
  if (delegate_) delegate_->OnTextChanged(*this, text_);
}

// Does not call the delegate: CloseKeyboard adds that call, OnExit does not.
void EditBox::DropFocus() {
  focus_.Cancel();
  outside_taps_.Cancel();
  Refresh();
}

void EditBox::Refresh() {
  label_->SetText(text_);
  placeholder_->SetVisible(text_.empty());
  // With no background of its own, the text would be typed over whatever the screen shows.
  backdrop_->SetVisible(IsEditing() && (!background_ || background_->GetOpacity() == 0));

  // A long text slides left so that its end, where the typing happens, stays in view.
  const float width = label_->GetContentSize().width;
  const float room = GetContentSize().width - 2 * kPadding;
  // A box 200 wide has room for 180. While editing, a text 230 wide starts at 10 - 50 = -40, so
  // its end and the caret are at 190; otherwise it starts at 10.
  const float left = kPadding + (IsEditing() ? std::min(0.f, room - width) : 0);
  label_->SetPositionX(left);
  caret_->SetPositionX(left + width);
  caret_->SetVisible(IsEditing());
}

}  // namespace engine
