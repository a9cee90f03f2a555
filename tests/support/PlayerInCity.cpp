// The steps of a Player who is in the city.
#include <stdexcept>

#include "City/CityTabs.h"
#include "City/CityViews.h"
#include "support/Player.h"

namespace support {

void Player::OpenBuilding(std::string_view name) {
  WaitFor(name);
  TapAt(SiteOf(name));
  WaitFor("Next building");
}

Player::Point Player::SiteOf(std::string_view name) {
  for (int index = 0; index < kCitySlots; ++index) {
    const auto slot = static_cast<CitySlot>(index);
    // As the city shows it: the server names a site of one building, the game a group's.
    const std::string shown = IsGroupSite(slot) ? GetSiteName(slot) : GetSiteBuilding(slot).name;
    if (shown != name && GetSiteName(slot) != name) continue;
    const ::Point middle = GetCitySite(slot).button.center();
    return {middle.x, middle.y};
  }
  throw std::invalid_argument("The city has no " + std::string(name));
}

}  // namespace support
