/*
 * Works out where each of the city's picture layers stands in a view, and which of its pictures
 * show. The whole city and the palace have placements of their own; the other nine views are
 * computed from the whole city's by zooming about the site's button. What shows is looked up in
 * one of two tables, picked by MapLook. All of it is constant data, so the same arguments give the
 * same answer each time.
 */
#include "City/CityViews.h"

#include <cmath>
#include <initializer_list>

#include "City/CityTabs.h"

namespace {

constexpr int kViews = kCitySlots + 1;

// Indexed by CitySlot. Except for the palace, moving a button also moves that site's close view,
// since the zoom centres on it.
constexpr CitySite kSites[kCitySlots] = {
    {10, {280, 108, 140, 150}, {313, 200}},  // Palace
    {2, {360, 730, 210, 150}, {402, 782}},   // Tavern
    {5, {140, 440, 160, 120}, {137, 483}},   // Barracks
    {5, {300, 420, 160, 170}, {300, 535}},   // Knight hall
    {3, {90, 580, 160, 170}, {130, 615}},    // Warehouse
    {3, {280, 610, 160, 110}, {260, 665}},   // Defences
    {3, {470, 565, 200, 145}, {481, 620}},   // Territory
    {7, {112, 267, 160, 150}, {127, 347}},   // Assembly
    {7, {430, 200, 100, 180}, {400, 330}},   // Lab
    {5, {465, 420, 180, 130}, {494, 485}},   // Prison
};

constexpr LayerPlace kWholeCity[kCityLayers] = {
    {{264, 782}, 0.9f},  {{624, 984}, 0.9f}, {{322, 890}, 0.8f},  {{398, 768}, 0.8f},
    {{360, 652}, 0.76f}, {{385, 518}, 0.6f}, {{348, 590}, 0.76f}, {{354, 370}, 0.66f},
    {{328, 484}, 0.8f},  {{436, 380}, 0.7f}, {{360, 188}, 0.6f},  {{360, 262}, 0.72f},
    {{360, 148}, 0.72f},
};

// The way up to the palace, on which the nearer layers rush past.
constexpr LayerPlace kPalaceView[kCityLayers] = {
    {{405, 2264}, 4.34f}, {{1535, 2264}, 3.48f}, {{218, 2021}, 2.48f}, {{433, 2067}, 3.24f},
    {{395, 1735}, 2.94f}, {{419, 1472}, 2.55f},  {{383, 1560}, 2.68f}, {{389, 843}, 2.02f},
    {{297, 933}, 1.5f},   {{467, 662}, 1.16f},   {{344, 306}, 1.0f},   {{360, 474}, 1.2f},
    {{360, 246}, 1.2f},
};

// Every other close view magnifies the whole picture about the site, and puts that between the
// menu bar and the name bar.
constexpr float kZoom = 2.2f;
constexpr Point kZoomTarget{kScreenCenterX, 340};

// A set of layer numbers, one bit for each. Braces list single layers, while Run and And take a
// range with both ends included: Layers{1, 3}.And(6, 11) holds 1, 3 and 6 to 11.
class Layers {
 public:
  constexpr Layers(std::initializer_list<int> layers = {}) {
    for (const int layer : layers) bits_ |= 1u << layer;
  }
  // These and the layers from `first` to `last`.
  constexpr Layers And(int first, int last) const {
    Layers more = *this;
    for (int layer = first; layer <= last; ++layer) more.bits_ |= 1u << layer;
    return more;
  }
  constexpr bool Has(int layer) const { return bits_ >> layer & 1; }

 private:
  unsigned bits_ = 0;
};

constexpr Layers Run(int first, int last) { return Layers().And(first, last); }

// The two sets are independent. The knight hall's row in kWindowLook shows the overlay of layer 1
// without its base.
struct Shown {
  Layers bases;
  Layers overlays;
};

// One row for each view: the whole city, then the sites in the order of CitySlot.
constexpr Shown kTableLook[] = {
    {Run(0, 12), {}},
    {Run(7, 12), {7, 8, 9, 11}},
    {Run(0, 6), {0, 1, 3, 4}},
    {Run(1, 12), Layers{1, 3}.And(6, 11)},
    {Layers{1}.And(3, 11), Layers{1, 3, 4}.And(6, 11)},
    {Run(0, 7), Layers{0, 2}.And(4, 7)},
    {Run(1, 7), Layers{1, 2}.And(4, 7)},
    {Layers{1}.And(3, 7), Layers{1}.And(4, 7)},
    {Run(6, 12), Layers{6}.And(8, 11)},
    {Run(6, 12), Layers{6}.And(8, 11)},
    {Layers{1}.And(3, 11), Layers{1, 3, 4}.And(6, 11)},
};
static_assert(std::size(kTableLook) == kViews);

// Rows as in kTableLook. Each site's row keeps the base of its host_layer in kSites, so the layer
// with the building still shows: the tavern's is 2, and its row has 1 and 2.
constexpr Shown kWindowLook[] = {
    kTableLook[kWholeCityView],  // No window opens over it.
    {Run(8, 12), {8, 9}},       {{1, 2}, {1}},       {{4, 5, 6}, {4}}, {{4, 5, 6}, {1, 4}},
    {{2, 3, 4}, {0}},           {{1, 3, 4}, {1}},    {{1, 3, 4}, {1}}, {{6, 7}, {6}},
    {{4, 6, 7, 8}, {}},         {{4, 5, 6}, {1, 4}},
};
static_assert(std::size(kWindowLook) == kViews);

}  // namespace

LayerPlace GetLayerPlace(int view, int layer) {
  // View 0 has to leave before kSites is read, where its index would be -1.
  if (view == kWholeCityView) return kWholeCity[layer];
  if (view == ViewOf(CitySlot::Palace)) return kPalaceView[layer];
  const LayerPlace& far = kWholeCity[layer];
  // In the tavern's view the button's middle is (465, 805). Layer 2 stands at (322, 890), which is
  // (-143, 85) from it, or (-315, 187) after the zoom and rounding. It goes to (kScreenCenterX -
  // 315, 527) at a scale of 0.8 * 2.2 = 1.76.
  const Point from_site = far.center - kSites[view - 1].button.center();
  return {kZoomTarget + Point(std::round(from_site.x * kZoom), std::round(from_site.y * kZoom)),
          far.scale * kZoom};
}

LayerLook GetLayerLook(int view, int layer, MapLook look) {
  const Shown& shown = (look == MapLook::Table ? kTableLook : kWindowLook)[view];
  return {shown.bases.Has(layer), shown.overlays.Has(layer)};
}

const CitySite& GetCitySite(CitySlot slot) { return kSites[static_cast<int>(slot)]; }
