// What only the host can do: the native message box, the vibrator, the device's language.
// The host installs its hooks before launch; without one, a request is only logged.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class Language {
  English,
  Chinese,
  French,
  Italian,
  German,
  Spanish,
  Dutch,
  Russian,
  Korean,
  Japanese,
  Hungarian,
  Portuguese,
  Arabic,
};

class Device {
 public:
  struct Hooks {
    // Should return without waiting for the player.
    std::function<void(const std::string& text, const std::string& title)> show_message_box{};
    std::function<void(int64_t milliseconds)> vibrate{};
    // A locale name that starts with its ISO 639-1 code: "ko", "pt_BR.UTF-8".
    std::function<std::string()> locale{};
  };

  static void SetHooks(Hooks hooks);

  static void ShowMessageBox(const std::string& text, const std::string& title);
  static void Vibrate(int64_t milliseconds);
  // English for any language that is not listed.
  static Language GetLanguage();
};

}  // namespace engine
