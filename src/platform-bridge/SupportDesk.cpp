/*
 * Forwards each request by name to a static method of one Java class, keeping no state and
 * dropping the result.
 */
#include "platform-bridge/SupportDesk.h"

#include "engine/jni/Jni.h"

namespace {

using engine::jni::CallStatic;

constexpr char kSupportClass[] = "org/sarvoth/sdk/Support";
constexpr std::string_view kCustomMetadata = "hs-custom-metadata";

}  // namespace

void SupportDesk::setUserIdentifier(std::string_view id) {
  CallStatic(kSupportClass, "setUserIdentifier", id);
}

void SupportDesk::login(std::string_view id, std::string_view name, std::string_view email) {
  CallStatic(kSupportClass, "login", id, name, email);
}

void SupportDesk::logout() { CallStatic(kSupportClass, "logout"); }

// Splits the pairs into two arrays matched by index: (a, 1) and (b, 2) become the keys a, b and
// the values 1, 2. Without metadata both arrays are empty.
void SupportDesk::showFAQs(const Metadata& custom_metadata) {
  std::vector<std::string> keys;
  std::vector<std::string> values;
  for (const auto& [key, value] : custom_metadata) {
    keys.push_back(key);
    values.push_back(value);
  }
  using Texts = std::span<const std::string>;
  // The spans only view the local vectors, which live until the call has returned.
  CallStatic(kSupportClass, "showFAQs", kCustomMetadata, Texts(keys), Texts(values));
}

void SupportDesk::showSingleFAQ(std::string_view entry_id) {
  CallStatic(kSupportClass, "showSingleFAQ", entry_id);
}
