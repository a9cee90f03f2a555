// What the platform library knows between calls: configuration, device, account and push state.
// The access token and the push flag outlive the run, in the engine's stored settings.
#pragma once

#include <string>

#include "platform-library/FZAccountInfo.h"
#include "platform-library/FZClientInfo.h"

class FZData {
 public:
  FZData() = delete;

  // Reads the configuration and the stored settings. False, with nothing changed, when the
  // configuration is missing or malformed.
  static bool Load(const std::string& path);
  static void Save();
  // Ends the login and forgets its token, in the stored settings too.
  static void Clear();
  // Back to the state before Load. The stored settings stay.
  static void Unload();

  static inline std::string gameID;
  static inline std::string addressStr;  // "host:port:secure port"
  static inline std::string marketType;
  static inline std::string leaderboard;
  static inline std::string deviceOS;
  static inline std::string deviceUUID;
  static inline std::string version;
  static inline std::string marketUrl;
  static inline std::string pushToken;
  static inline bool pushEnabled = false;
  static inline std::string accessToken;
  static inline bool isLoggedIn = false;
  static inline FZAccountInfo accountInfo;
  static inline FZClientInfo clientInfo;
};
