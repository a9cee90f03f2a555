/*
 * Keeps the platform settings and session in static fields. Load reads the fixed part from an XML
 * config, and the access token and push choice from the stored settings. Save writes those two
 * back, Clear ends a session and forgets its token, and Unload only empties memory.
 */
#include "platform-library/FZData.h"

#include <tinyxml2.h>

#include <optional>

#include "engine/platform/FileSystem.h"
#include "engine/platform/StoredSettings.h"
#include "platform-library/FZConstants.h"
#include "platform-library/FZJava.h"
#include "platform-library/FZLog.h"
#include "platform-library/FZMarket.h"

namespace {

using engine::StoredSettings;
using Config = std::map<std::string, std::string>;

constexpr std::string_view kAccessTokenKey = "FZL.AccessToken";
constexpr std::string_view kPushKey = "FZL.PushNotification";

// GetText returns null for an element without text, and a std::string must not be built from null.
std::string TextOf(const tinyxml2::XMLElement& element) {
  return element.GetText() ? element.GetText() : "";
}

std::optional<Config> ParseConfig(const std::string& xml) {
  tinyxml2::XMLDocument document;
  if (document.Parse(xml.c_str()) != tinyxml2::XML_SUCCESS) return std::nullopt;
  const tinyxml2::XMLElement* root = document.RootElement();
  const tinyxml2::XMLElement* dictionary = root ? root->FirstChildElement() : nullptr;
  if (!dictionary) return std::nullopt;

  Config config;
  for (const tinyxml2::XMLElement* key = dictionary->FirstChildElement(); key;) {
    // Children come in pairs, key then value, whatever their element names. Four children give two
    // entries; a fifth has no value and rejects the whole config.
    const tinyxml2::XMLElement* value = key->NextSiblingElement();
    if (!value) return std::nullopt;
    FZ::Log("%s: %s", TextOf(*key), TextOf(*value));
    config[TextOf(*key)] = TextOf(*value);
    key = value->NextSiblingElement();
  }
  return config;
}

std::optional<Config> ReadConfig(const std::string& path) {
  const std::string xml = engine::FileSystem::Read(path).value_or("");
  if (xml.empty()) {
    FZ::Warn("FAILED: load data from %s", path);
    return std::nullopt;
  }
  FZ::Log("Loading configs...\n%s", xml);
  std::optional<Config> config = ParseConfig(xml);
  if (!config) FZ::Warn("FAILED: wrong file format %s", path);
  return config;
}

}  // namespace

bool FZData::Load(const std::string& path) {
  std::optional<Config> config = ReadConfig(path);
  if (!config) return false;
  // An absent entry becomes an empty text here and does not fail the load.
  gameID = (*config)["GameID"];
  addressStr = (*config)["Address"];
  marketType = (*config)["Market"];
  leaderboard = (*config)["Leaderboard"];

  deviceOS = FZ::TYPE_DEVICE_OS_ANDROID;
  FZ::RequestAndroidID(deviceUUID);
  version = FZMarket::GetInstance().GetVersion();

  accessToken = StoredSettings::GetString(kAccessTokenKey);
  // Push counts as on until a choice has been stored.
  pushEnabled = StoredSettings::GetBool(kPushKey, true);
  return true;
}

void FZData::Save() {
  StoredSettings::SetString(kAccessTokenKey, accessToken);
  StoredSettings::SetBool(kPushKey, pushEnabled);
  FZ::Log("Saving data...");
  if (!StoredSettings::Flush()) FZ::Warn("FAILED: save data");
}

void FZData::Clear() {
  isLoggedIn = false;
  accessToken.clear();
  // Saving the emptied token means the next Load finds no account; the push choice is kept.
  Save();
}

void FZData::Unload() {
  // Nothing is saved, so the stored token comes back at the next Load. A Save after this would
  // overwrite it with an empty text.
  for (std::string* text : {&gameID, &addressStr, &marketType, &leaderboard, &deviceOS, &deviceUUID,
                            &version, &marketUrl, &pushToken, &accessToken}) {
    text->clear();
  }
  pushEnabled = isLoggedIn = false;
  accountInfo = {};
  clientInfo = {};
}
