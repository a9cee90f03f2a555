// One line of text that the player types, on a nine-slice background, anchored at its centre.
// A tap on it opens the keyboard; return, the back key or a tap elsewhere closes it.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/ui/NineSlice.h"

namespace engine {

class EditBox;
class Label;

// The box is kept alive during each call, so a delegate may remove it.
class EditBoxDelegate {
 public:
  virtual ~EditBoxDelegate() = default;

  virtual void OnEditingBegan(EditBox& /*box*/) {}
  virtual void OnTextChanged(EditBox& /*box*/, const std::string& /*text*/) {}
  virtual void OnEditingEnded(EditBox& /*box*/) {}
  // Follows OnEditingEnded when it was the return key that ended the editing.
  virtual void OnReturn(EditBox& /*box*/) {}
};

class EditBox : public Layer {
 public:
  enum class InputMode { SingleLine, PhoneNumber };
  enum class ReturnKey { Default, Done };

  struct Keyboard {
    // PhoneNumber takes digits only.
    InputMode mode = InputMode::SingleLine;
    // These two are wishes for an on-screen keyboard; a physical one types what is pressed.
    ReturnKey return_key = ReturnKey::Default;
    bool capitalize_sentences = false;
  };

  // The background may be null.
  EditBox(Size size, RefPtr<NineSlice> background);

  // Not owned. It hears nothing more once the box has left the scene.
  void SetDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void SetPlaceholder(std::string_view text);
  // In characters, not bytes; 0 for no limit. It limits typing, not SetText.
  void SetMaxLength(int characters) { max_length_ = characters; }
  const Keyboard& GetKeyboard() const { return keyboard_; }
  void SetKeyboard(Keyboard keyboard) { keyboard_ = keyboard; }

  void SetFont(std::string_view font, float size);
  void SetFontColor(Color color);
  void SetPlaceholderFontSize(float size);

  bool IsEditing() const { return static_cast<bool>(focus_); }
  void OpenKeyboard();
  void CloseKeyboard();

 protected:
  bool OnTouchBegan(const Touch& touch) override;
  void OnTouchEnded(const Touch& touch) override;
  void OnExit() override { DropFocus(); }

 private:
  bool Contains(Vec2 world) const;
  void Insert(std::string_view typed);
  void Backspace();
  void Return();
  void ChangeText(std::string_view text);
  void DropFocus();
  void Refresh();

  EditBoxDelegate* delegate_ = nullptr;
  std::string text_;
  int max_length_ = 0;
  Keyboard keyboard_;
  Subscription focus_;
  Subscription outside_taps_;

  RefPtr<NineSlice> background_;
  Node* backdrop_ = nullptr;
  Label* label_ = nullptr;
  Label* placeholder_ = nullptr;
  Node* caret_ = nullptr;
};

}  // namespace engine
