/*
 * Each tap makes a new input box; polling copies its text to the label, and text_ changes only
 * when the box is done.
 */
#include "Common/Windows/TypedField.h"

#include "Common/Widgets/SvLabelTTF.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Common/Windows/PollDialog.h"

TypedField::TypedField() = default;

TypedField::TypedField(Button field, SvLabelTTF* label, std::string prompt, int max_length)
    : field_(std::move(field)),
      label_(label),
      prompt_(std::move(prompt)),
      max_length_(max_length) {}

TypedField::TypedField(TypedField&&) noexcept = default;
TypedField& TypedField::operator=(TypedField&&) noexcept = default;
TypedField::~TypedField() = default;

bool TypedField::Opened(engine::Node* layer, int z) {
  if (!Clicked(field_)) return false;
  input_ = std::make_unique<InputBoxWindow>(layer, InputOptions{.max_length = max_length_, .z = z});
  return true;
}

bool TypedField::PollTyping() {
  if (!input_) return true;
  // Copied before the poll, so the label has the final keys on the last frame too. Only an empty
  // result then puts the prompt back.
  label_->SetText(input_->text());
  const auto done = PollDialog(input_);
  if (!done) return false;
  text_ = done->text();
  if (text_.empty()) label_->SetText(prompt_);
  return true;
}
