#include "Common/Settings/SvLocalizationManager.h"

#include "engine/platform/Device.h"

// The engine does not detect Thai or Indonesian: their players choose them in the settings window.
COUNTRY_CODE::Enum SvLocalizationManager::GetDeviceCountryCode() {
  using engine::Language;
  switch (engine::Device::GetLanguage()) {
    case Language::French: return COUNTRY_CODE::FR;
    case Language::Italian: return COUNTRY_CODE::IT;
    case Language::German: return COUNTRY_CODE::DE;
    case Language::Spanish: return COUNTRY_CODE::ES;
    case Language::Russian: return COUNTRY_CODE::RU;
    case Language::Korean: return COUNTRY_CODE::KR;
    case Language::Portuguese: return COUNTRY_CODE::PT;
    case Language::Arabic: return COUNTRY_CODE::AE;
    default: return COUNTRY_CODE::EN;
  }
}
