// The ready-made actions, their combinators and the eases. Each reads its starting value when its
// turn comes and ends exactly on its target; a duration of 0 completes on the next frame.
//
//   node->Run(Sequence(Delay(0.1f), EaseBounceOut(ScaleTo(0.2f, 1)), Call([this] { Open(); })));
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// ---- Over time ----

Action Delay(float seconds);
Action MoveTo(float seconds, Vec2 position);
// Adds to whatever else moves the node meanwhile.
Action MoveBy(float seconds, Vec2 offset);
// Along a cubic curve from the node's position; all three points are in the parent's space.
Action BezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action JumpBy(float seconds, Vec2 offset, float height, int jumps);
Action ScaleTo(float seconds, float scale);
Action ScaleTo(float seconds, float x, float y);
Action ScaleBy(float seconds, float factor);
Action ScaleBy(float seconds, float x, float y);
// The short way round. For whole turns use RotateBy.
Action RotateTo(float seconds, float degrees);
Action RotateBy(float seconds, float degrees);
// From the node's present opacity.
Action FadeTo(float seconds, std::uint8_t opacity);
// From 0 to 255 and from 255 to 0, whatever the present opacity.
Action FadeIn(float seconds);
Action FadeOut(float seconds);
Action TintTo(float seconds, Color color);
// Ends as visible as it began.
Action Blink(float seconds, int times);
// Calls `apply` every frame with the progress, 0 to 1.
Action Tween(float seconds, std::function<void(float)> apply);
// For new kinds of action: `start` reads the node when the turn comes, and returns the `apply`.
Action TweenNode(float seconds, std::function<std::function<void(float)>(Node&)> start);

// ---- At once ----

Action Call(std::function<void()> callback);
Action CallWithNode(std::function<void(Node&)> callback);
Action Show();
Action Hide();
Action Place(Vec2 position);
// With cleanup. Instant steps that directly follow it in a sequence still run.
Action RemoveSelf();

// ---- Combinators ----

Action Sequence(std::vector<Action> steps);
template <std::same_as<Action>... Rest>
Action Sequence(Action first, Rest... rest) {
  return Sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}
// All at the same time; lasts as long as the longest.
Action Together(std::vector<Action> parts);
template <std::same_as<Action>... Rest>
Action Together(Action first, Rest... rest) {
  return Together(std::vector<Action>{std::move(first), std::move(rest)...});
}
Action Repeat(Action action, int times);
// May be the last step of a sequence.
Action RepeatForever(Action action);

// ---- Eases ----

// `curve` maps the progress, 0 to 1, onto the progress shown.
Action Ease(Action action, std::function<float(float)> curve);
// Powers of the progress.
Action EaseIn(Action action, float rate = 2);
Action EaseOut(Action action, float rate = 2);
Action EaseInOut(Action action, float rate = 2);
Action EaseSineIn(Action action);
Action EaseSineOut(Action action);
Action EaseSineInOut(Action action);
Action EaseExponentialIn(Action action);
Action EaseExponentialOut(Action action);
Action EaseExponentialInOut(Action action);
Action EaseBackIn(Action action);
Action EaseBackOut(Action action);
Action EaseBounceOut(Action action);
Action EaseElasticOut(Action action, float period = 0.3f);

}  // namespace engine
