/*
 * Drives one edit box with simulated taps, typing and keys, then checks its text, its pixels and
 * the calls it makes. The fixture is itself the delegate and appends a word to events for each
 * call, so one string comparison proves both which calls came and in what order.
 */
#include "engine/input/Input.h"
#include "engine/ui/EditBox.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Vec2 kInside{360, 640};
constexpr Color kBorder{200, 150, 50};
constexpr Color kFill{40, 30, 20};

class EditBoxTest : public support::EngineTest, public EditBoxDelegate {
 protected:
  EditBoxTest() {
    box->SetPosition(kInside);
    box->SetDelegate(this);
  }

  static RefPtr<NineSlice> Background() {
    Image image(30, 30, Premultiply(kBorder, 255));
    // Filling pixels 4 to 25 of 30 leaves a border 4 wide on each side.
    for (int y = 4; y < 26; ++y) {
      for (int x = 4; x < 26; ++x) image.At(x, y) = Premultiply(kFill, 255);
    }
    return MakeRef<NineSlice>(MakeRef<Texture>(image));
  }

  void OnEditingBegan(EditBox&) override { events += "began "; }
  void OnTextChanged(EditBox&, const std::string& text) override { events += text + " "; }
  void OnEditingEnded(EditBox& edited) override {
    events += "ended ";
    if (remove_when_done) edited.RemoveFromParent();
  }
  void OnReturn(EditBox&) override { events += "return "; }

  EditBox* box = Add<EditBox>(Size(400, 80), Background());
  std::string events;
  bool remove_when_done = false;
};

TEST_F(EditBoxTest, CountsAndErasesWholeCharacters) {
  box->SetMaxLength(4);
  Type("unheard");
  Tap(kInside);
  // The newline and the stray byte are dropped; a, 한, 😀 and b use up the four characters and c is
  // cut. The d that follows finds the box full and raises no event.
  Type("a\n\xFF한😀bc");
  Type("d");
  Send(EditKeyEvent{EditKey::Backspace});
  Send(EditKeyEvent{EditKey::Backspace});
  Send(EditKeyEvent{EditKey::Enter});
  Type("unheard");
  EXPECT_EQ(events, "began a한😀b a한😀 a한 ended return ");
}

TEST_F(EditBoxTest, APhoneNumberTakesOnlyDigits) {
  box->SetKeyboard({.mode = EditBox::InputMode::PhoneNumber});
  box->OpenKeyboard();
  Type("-1a2한3");
  EXPECT_EQ(box->GetText(), "123");
}

TEST_F(EditBoxTest, TheBackKeyATapElsewhereAndAnotherBoxEndTheEditing) {
  box->OpenKeyboard();
  PressBack();
  box->OpenKeyboard();
  Tap({10, 10});
  box->OpenKeyboard();
  // The second box has no delegate, so its own opening adds nothing to events.
  Add<EditBox>(Size(100, 40), nullptr)->OpenKeyboard();
  EXPECT_EQ(events, "began ended began ended began ended ");
}

TEST_F(EditBoxTest, ARemovedBoxGivesUpTheKeyboardAndFallsSilent) {
  remove_when_done = true;
  box->OpenKeyboard();
  // Enter otherwise reports ended and then return. Here the delegate removes the box during ended,
  // and return must not follow.
  Send(EditKeyEvent{EditKey::Enter});
  EXPECT_EQ(events, "began ended ");

  // The RefPtr outlives the removal, so the focus must go because the box left its parent, not
  // because it was destroyed.
  const RefPtr<EditBox> kept = Add<EditBox>(Size(100, 40), nullptr);
  kept->OpenKeyboard();
  kept->RemoveFromParent();
  EXPECT_FALSE(director().GetInput().HasTextFocus());
}

TEST_F(EditBoxTest, TheBackgroundKeepsItsBorderAndALongTextStaysInside) {
  // Centred on x 360 and 400 wide, the box begins at x 160: 161 is in the border, 166 past it, and
  // 155 below is outside.
  EXPECT_EQ(PixelAt({161, 640}), kBorder);
  EXPECT_EQ(PixelAt({166, 640}), kFill);
  box->OpenKeyboard();
  Type("A line that is far too long for the box, 끝");
  for (int y = 600; y < 680; y += 8) EXPECT_EQ(PixelAt({155, y}), kBlack);
  Screenshot("engine-edit-box");
}

}  // namespace
}  // namespace engine
