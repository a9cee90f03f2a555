/*
 * Turns the time summed by Advance into a progress from 0 to 1, by which Draw mixes two scenes. A
 * fade shows one live scene under a coloured cover; the other kinds lay a still picture of the
 * outgoing scene over the live incoming one. The duration must be above 0, as Draw divides by it;
 * SceneStack makes a cut of anything else.
 */
#include "engine/scene/TransitionPlayer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// In seconds. Summed frame times can fall a hair short of the duration, which would cost one more
// frame.
constexpr double kTolerance = 1e-5;
constexpr int kTileColumns = 8;
constexpr int kTileRows = 12;

Rgba WithAlpha(Color color, float alpha) {
  return Premultiply(color, static_cast<std::uint8_t>(std::lround(alpha * 255)));
}

void DrawRemainingTiles(Renderer& renderer, Texture& picture, float progress) {
  std::vector<int> order(kTileColumns * kTileRows);
  std::iota(order.begin(), order.end(), 0);
  // The default seed gives the same order in every frame.
  std::shuffle(order.begin(), order.end(), std::minstd_rand());
  // Only the tail is dropped, so a tile once gone stays gone. Of 96 tiles, 72 are left at progress
  // 0.25.
  order.resize(static_cast<std::size_t>(static_cast<float>(order.size()) * (1 - progress)));

  const Size size = picture.GetSize();
  const Size tile(size.width / kTileColumns, size.height / kTileRows);
  for (const int index : order) {
    const auto [row, column] = std::div(index, kTileColumns);
    const Rect source({column * tile.width, row * tile.height}, tile);
    // The source runs downward and the target upward: with a picture 480 high and tiles 40 high,
    // the top row lands at y 440.
    renderer.Draw({.texture = &picture,
                   .source = source,
                   .target = {{source.x, size.height - source.MaxY()}, tile}});
  }
}

}  // namespace

bool TransitionPlayer::Advance(float dt) {
  elapsed_ += dt;
  return elapsed_ + kTolerance >= transition_.seconds;
}

void TransitionPlayer::Draw(Renderer& renderer, Size canvas, Node* outgoing, Node& incoming) {
  const float progress = std::min(1.0f, static_cast<float>(elapsed_ / transition_.seconds));
  const Rect whole(Vec2(), canvas);

  if (transition_.kind == Transition::Kind::Fade) {
    if (Node* scene = progress < 0.5f ? outgoing : &incoming) scene->Visit(renderer);
    // The cover is 0.5 at progress 0.25 and full at 0.5, which hides the switch of scenes.
    const float cover = 1 - std::abs(2 * progress - 1);
    renderer.Draw({.target = whole, .color = WithAlpha(transition_.color, cover)});
    return;
  }

  Texture& snapshot = GetSnapshot(renderer, canvas, outgoing);
  incoming.Visit(renderer);
  if (transition_.kind == Transition::Kind::TilesOff) {
    DrawRemainingTiles(renderer, snapshot, progress);
  } else {
    renderer.Draw({.texture = &snapshot,
                   .source = whole,
                   .target = whole,
                   .color = WithAlpha(kWhite, 1 - progress)});
  }
}

Texture& TransitionPlayer::GetSnapshot(Renderer& renderer, Size canvas, Node* outgoing) {
  if (!snapshot_) {
    snapshot_ = MakeRef<Texture>(renderer.DrawToImage(canvas, [&] {
      // An opaque ground keeps the incoming scene from showing through where the outgoing one
      // draws nothing.
      renderer.Draw({.target = {Vec2(), canvas}, .color = WithAlpha(kBlack, 1)});
      if (outgoing) outgoing->Visit(renderer);
    }));
  }
  return *snapshot_;
}

}  // namespace engine
