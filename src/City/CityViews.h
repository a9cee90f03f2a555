// The city is a stack of picture layers, and a view says where each one stands and whether it
// shows. View 0 is the whole city; view s + 1 brings building site s close.
#pragma once

#include "Common/Models/GameLookups.h"
#include "animation/DesignSpace.h"

inline constexpr int kCityLayers = 13;  // Layer 0 is in front.
inline constexpr int kWholeCityView = 0;

constexpr int ViewOf(CitySlot slot) { return static_cast<int>(slot) + 1; }

struct LayerPlace {
  Point center;
  float scale = 1;
};
LayerPlace GetLayerPlace(int view, int layer);

// A view shows fewer layers while a building window covers it.
enum class MapLook { Table, Window };

// Each layer has two pictures, of which the overlay lies on the base.
struct LayerLook {
  bool base = false;
  bool overlay = false;
};
LayerLook GetLayerLook(int view, int layer, MapLook look);

// A site on the whole-city view.
struct CitySite {
  int host_layer = 0;  // The one that its building is drawn on.
  Rect button;
  Point task_bar;
};
const CitySite& GetCitySite(CitySlot slot);
