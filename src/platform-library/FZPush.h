// The device's local notifications.
// The meaning of the number is up to the Java side.
#pragma once

#include <string>

#include "platform-library/FZJava.h"

class FZPush {
 public:
  FZPush() = delete;

  // The Java side registers with the push service by itself.
  static void Initialize() {}
  static void Register(int number, const std::string& text) {
    FZ::RequestPushRegister(number, text);
  }
  static void Cancel() { FZ::RequestPushCancel(); }
};
