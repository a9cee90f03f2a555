// Whether lettering reads on what is drawn behind it: the colour drawn at a point of the screen,
// and the contrast between two colours as the usual accessibility guideline measures it.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace support {

class Phone;

// The colour drawn at a point of the canvas, in design points from its top-left corner, y down.
engine::Color ColourAt(Phone& phone, engine::Vec2 point);

// From 1 (one colour) to 21 (black on white); body text reads from 4.5 on.
float Contrast(engine::Color a, engine::Color b);

}  // namespace support
