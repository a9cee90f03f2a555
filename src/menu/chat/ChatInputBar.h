// The bottom of the chat panel: the text waiting to be sent, in a field that is tapped to write,
// and the send button.
#pragma once

#include <string>

#include "Common/Widgets/StandardButtons.h"

class ChatInputBar {
 public:
  static constexpr int kHeight = 105;

  ChatInputBar(engine::Node* parent, int frame_left);

  bool WriteClicked() { return write_->Clicked(); }
  // The button is dead while there is nothing to send.
  bool SendClicked() { return !text().empty() && send_->Clicked(); }

  const std::string& text() const { return label_->GetText(); }
  void SetText(const std::string& text);

 private:
  void ProcStatusSendBtn(bool enabled);

  Attached<engine::Sprite> plate_;
  Button send_;
  Button write_;
  Attached<engine::Node> clip_;
  engine::Label* label_;
};
