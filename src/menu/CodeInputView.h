// The takeover of another lord by a transfer code: it shows the lord that the name and the code
// found, and links him to this device. The game then starts again with him.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <string>

#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/Fwd.h"

class SelectWindow;

class CodeInputView : public WindowView {
 public:
  CodeInputView(engine::Node* parent, int z, std::string name, std::string code, std::string level);
  ~CodeInputView() override;

  int ProcLogic();

 private:
  enum class State { Idle, ShowingSuccess };

  void SendNet_CodeInput();
  // The call has no reply of its own: the member reads whether it went through.
  void OnSuccess_CodeInput(const messages::None& reply);

  State state_ = State::Idle;
  std::string name_;
  std::string code_;
  Button load_;
  Button cancel_;
  std::unique_ptr<SelectWindow> success_;
};
