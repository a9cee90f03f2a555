/*
 * Passes requests to the host's hooks, which sit in a global without a lock, so SetHooks must not
 * run while another thread uses them.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <array>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// In the order of Language.
constexpr std::array<std::string_view, 13> kLanguageCodes = {
    "en", "zh", "fr", "it", "de", "es", "nl", "ru", "ko", "ja", "hu", "pt", "ar"};

Device::Hooks g_hooks;

}  // namespace

void Device::SetHooks(Hooks hooks) { g_hooks = std::move(hooks); }

void Device::ShowMessageBox(const std::string& text, const std::string& title) {
  Log::Info("Message box \"%s\": %s", title, text);
  if (g_hooks.show_message_box) g_hooks.show_message_box(text, title);
}

void Device::Vibrate(int64_t milliseconds) {
  Log::Debug("Vibrate for %d ms", milliseconds);
  if (g_hooks.vibrate) g_hooks.vibrate(milliseconds);
}

Language Device::GetLanguage() {
  const std::string locale = g_hooks.locale ? g_hooks.locale() : "";
  // The code is what stands before the first separator: "pt_BR.UTF-8" gives "pt", found at index
  // 11, which is Language::Portuguese. Without a separator the whole name is compared, and case
  // matters.
  const auto code =
      std::ranges::find(kLanguageCodes, locale.substr(0, locale.find_first_of("_-.")));
  return code == kLanguageCodes.end() ? Language::English
                                      : static_cast<Language>(code - kLanguageCodes.begin());
}

}  // namespace engine
