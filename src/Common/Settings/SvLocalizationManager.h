// Turns the device's language into one of the game's country codes.
// The lookup needs no instance, because the settings ask before this service exists.
#pragma once

#include "Common/Util/NamedEnums.h"
#include "Common/Util/Singleton.h"

class SvLocalizationManager : public Sv::Singleton<SvLocalizationManager> {
 public:
  // EN for a language that the game does not speak.
  static COUNTRY_CODE::Enum GetDeviceCountryCode();
};
