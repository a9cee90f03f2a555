// Greets a player who has no platform account on this device,
// and creates one: as a guest, or through Google.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/CallbackTarget.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"

class WelcomeView : public CallbackTarget {
 public:
  // After Google or Game Center as `last_provider`, signs up that way again without asking.
  WelcomeView(engine::Node* parent, std::string_view last_provider);

  // Non-zero once a sign-up has been answered.
  int ProcLogic();
  bool signed_up() const { return signed_up_; }

 private:
  void _CreateButtons();

  void menuQuickStartCallback();
  void menuGoogleCallback();
  void menuGameCenterCallback();

  void _SignUp(const std::string& provider);
  void OnSuccess(const std::string& provider);
  void OnFail();

  Attached<engine::Layer> layer_;
  std::string error_text_;
  bool closed_ = false;
  bool signed_up_ = false;
};
