// The easing curves as plain functions of the progress.
// Each gives exactly 0 at 0 and exactly 1 at 1.
#pragma once

namespace engine::easing {

float In(float t, float rate);
float Out(float t, float rate);
float InOut(float t, float rate);
float SineIn(float t);
float SineOut(float t);
float SineInOut(float t);
float ExponentialIn(float t);
float ExponentialOut(float t);
float ExponentialInOut(float t);
float BackIn(float t);
float BackOut(float t);
float BounceOut(float t);
float ElasticOut(float t, float period);

}  // namespace engine::easing
