// What the city produces in one income turn, by source. The tick pays out `total_gold` and
// `total_food`; the rest is for the production window.
#pragma once

#include "messages/Records.h"

struct ProdeceModel : MsgCity {
  ProdeceModel() = default;
  explicit ProdeceModel(const MsgCity& city) : MsgCity(city) {}
};
