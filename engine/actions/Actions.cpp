// The actions that change a node. Combinators.cpp has those that arrange other actions.
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Eases overshoot, and a channel must not wrap around.
std::uint8_t LerpChannel(std::uint8_t from, std::uint8_t to, float t) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(Lerp<float>(from, to, t)), 0L, 255L));
}

auto Scaling(Node& node, Vec2 to) {
  return [&node, to, from = Vec2(node.GetScaleX(), node.GetScaleY())](float t) {
    const Vec2 scale = Lerp(from, to, t);
    node.SetScale(scale.x, scale.y);
  };
}

auto Fading(Node& node, std::uint8_t from, std::uint8_t to) {
  return [&node, from, to](float t) { node.SetOpacity(LerpChannel(from, to, t)); };
}

// Displaces the node by `path(t)`, on top of whatever else moves it meanwhile.
Action MoveAlong(float seconds, std::function<Vec2(float)> path) {
  return TweenNode(seconds, [path = std::move(path)](Node& node) {
    return [&node, path, base = node.GetPosition(), left_at = node.GetPosition()](float t) mutable {
      base += node.GetPosition() - left_at;
      left_at = base + path(t);
      node.SetPosition(left_at);
    };
  });
}

}  // namespace

Action TweenNode(float seconds, std::function<std::function<void(float)>(Node&)> start) {
  return {seconds, [seconds, start = std::move(start)](Node& node) {
            return [seconds, apply = start(node)](const Action::Moment& now) {
              apply(now.last || seconds <= 0 ? 1 : static_cast<float>(now.seconds / seconds));
            };
          }};
}

Action Tween(float seconds, std::function<void(float)> apply) {
  return TweenNode(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action Delay(float seconds) { return {seconds, nullptr}; }

Action MoveTo(float seconds, Vec2 position) {
  return TweenNode(seconds, [position](Node& node) {
    return [&node, position, from = node.GetPosition()](float t) {
      node.SetPosition(Lerp(from, position, t));
    };
  });
}

Action MoveBy(float seconds, Vec2 offset) {
  return MoveAlong(seconds, [offset](float t) { return offset * t; });
}

Action BezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  return TweenNode(seconds, [=](Node& node) {
    return [=, &node, start = node.GetPosition()](float t) {
      const float s = 1 - t;
      node.SetPosition(start * (s * s * s) + control1 * (3 * s * s * t) +
                       control2 * (3 * s * t * t) + end * (t * t * t));
    };
  });
}

Action JumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return MoveAlong(seconds, [=](float t) {
    const float arc = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return offset * t + Vec2(0, 4 * height * arc * (1 - arc));
  });
}

Action ScaleTo(float seconds, float scale) { return ScaleTo(seconds, scale, scale); }

Action ScaleTo(float seconds, float x, float y) {
  return TweenNode(seconds, [x, y](Node& node) { return Scaling(node, {x, y}); });
}

Action ScaleBy(float seconds, float factor) { return ScaleBy(seconds, factor, factor); }

Action ScaleBy(float seconds, float x, float y) {
  return TweenNode(seconds, [x, y](Node& node) {
    return Scaling(node, {node.GetScaleX() * x, node.GetScaleY() * y});
  });
}

Action RotateTo(float seconds, float degrees) {
  return TweenNode(seconds, [degrees](Node& node) {
    const float from = degrees - std::remainder(degrees - node.GetRotation(), 360.0f);
    return [&node, from, degrees](float t) { node.SetRotation(Lerp(from, degrees, t)); };
  });
}

Action RotateBy(float seconds, float degrees) {
  return TweenNode(seconds, [degrees](Node& node) {
    return [&node, degrees, from = node.GetRotation()](float t) {
      node.SetRotation(from + degrees * t);
    };
  });
}

Action FadeTo(float seconds, std::uint8_t opacity) {
  return TweenNode(seconds,
                   [opacity](Node& node) { return Fading(node, node.GetOpacity(), opacity); });
}

Action FadeIn(float seconds) {
  return TweenNode(seconds, [](Node& node) { return Fading(node, 0, 255); });
}

Action FadeOut(float seconds) {
  return TweenNode(seconds, [](Node& node) { return Fading(node, 255, 0); });
}

Action TintTo(float seconds, Color color) {
  return TweenNode(seconds, [color](Node& node) {
    return [&node, color, from = node.GetColor()](float t) {
      node.SetColor({LerpChannel(from.r, color.r, t), LerpChannel(from.g, color.g, t),
                     LerpChannel(from.b, color.b, t)});
    };
  });
}

Action Blink(float seconds, int times) {
  return TweenNode(seconds, [times](Node& node) {
    return [&node, times, was_visible = node.IsVisible()](float t) {
      const bool lit = std::fmod(t * static_cast<float>(times), 1.0f) >= 0.5f;
      node.SetVisible(t == 1 ? was_visible : lit);
    };
  });
}

Action CallWithNode(std::function<void(Node&)> callback) {
  return {0, [callback = std::move(callback)](Node& node) {
            return [callback, &node](const Action::Moment&) { callback(node); };
          }};
}

Action Call(std::function<void()> callback) {
  if (!callback) return {};
  return CallWithNode([callback = std::move(callback)](Node&) { callback(); });
}

Action Show() {
  return CallWithNode([](Node& node) { node.SetVisible(true); });
}

Action Hide() {
  return CallWithNode([](Node& node) { node.SetVisible(false); });
}

Action Place(Vec2 position) {
  return CallWithNode([position](Node& node) { node.SetPosition(position); });
}

Action RemoveSelf() {
  return CallWithNode([](Node& node) { node.RemoveFromParent(); });
}

}  // namespace engine
