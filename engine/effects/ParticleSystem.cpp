/*
 * Simulates the particles of a ParticleData and draws them as one batch of quads. An update ages
 * and moves the living particles, removes the expired ones and then emits new ones, carrying
 * fractions of a particle over to the next frame. Restart runs the same update to prewarm, and the
 * constructor calls it last, once the data, texture and generator are ready.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Director.h"
#include "engine/effects/EffectFile.h"
#include "engine/effects/EffectPictures.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kPrewarmSteps = 60;

// Counter-clockwise from the right.
Vec2 Heading(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

// Seeded by the frame, so that a replayed session draws the same pictures.
ParticleSystem::ParticleSystem(ParticleData data, std::string_view directory)
    : data_(std::move(data)),
      texture_(LoadEffectPicture(directory, data_.image)),
      random_(Director::Get().GetFrameCount() + std::hash<float>()(data_.rate + data_.speed.high)) {
  Restart();
}

RefPtr<ParticleSystem> ParticleSystem::FromFile(std::string_view path) {
  return MakeRef<ParticleSystem>(LoadEffect<ParticleData>(path), FileSystem::DirectoryOf(path));
}

void ParticleSystem::Restart() {
  particles_.clear();
  emitting_time_ = 0;
  owed_ = 0;
  // Prewarming simulates one longest life in equal steps: with a life of 3 seconds, 60 steps of
  // 0.05.
  for (int step = 0; data_.prewarm && step < kPrewarmSteps; ++step) {
    OnUpdate(GetLife() / kPrewarmSteps);
  }
  // Cleared again, so that the prewarmed time does not count against the duration.
  emitting_time_ = 0;
  Emit(data_.burst);
}

void ParticleSystem::OnUpdate(float dt) {
  // Exponential, so that two half steps damp as much as one whole step; a drag of 0 gives a factor
  // of 1.
  const float damping = std::exp(-data_.drag * dt);
  for (Particle& particle : particles_) {
    particle.age += dt;
    particle.velocity = (particle.velocity + data_.gravity * dt) * damping;
    particle.position += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
  }
  // Runs before Emit and Draw, so that the survivors' age stays below their life.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  const bool forever = data_.duration == ParticleData::kForever;
  // Only the rest of the duration emits: with duration 1, 0.95 already used and a dt of 0.1, it is
  // 0.05. The clamp needs a dt that is not negative.
  const float emitting = forever ? dt : std::clamp(data_.duration - emitting_time_, 0.f, dt);
  emitting_time_ += emitting;
  // At a rate of 25, a dt of 0.1 owes 2.5: two are emitted and 0.5 is kept. The cap also keeps the
  // conversion to int in range.
  owed_ = std::min<float>(owed_ + emitting * data_.rate, kMaxParticles);
  const int count = static_cast<int>(owed_);
  owed_ -= static_cast<float>(count);
  Emit(count);
}

void ParticleSystem::Draw(Renderer& renderer) {
  if (!texture_ || particles_.empty()) return;
  const float aspect = texture_->GetSize().height / texture_->GetSize().width;
  std::vector<Quad> quads;
  quads.reserve(particles_.size());
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    // `grow` is the factor reached at the end of life: size 32 with grow 2 is 48 wide at half its
    // life, so `half` is 24.
    const float half = particle.size * Lerp(1.f, particle.grow, progress) / 2;
    // Negated because Heading turns counter-clockwise, while a particle's rotation counts
    // clockwise.
    const Vec2 right = Heading(-particle.rotation) * half;
    const Vec2 up = Vec2(-right.y, right.x) * aspect;
    const Vec2 center = particle.position;
    const Rgba color = ColorAt(progress);
    quads.push_back({{{center - right - up, {0, 1}, color},
                      {center + right - up, {1, 1}, color},
                      {center - right + up, {0, 0}, color},
                      {center + right + up, {1, 0}, color}}});
  }
  renderer.DrawQuads(texture_, data_.blend, quads);
}

float ParticleSystem::Pick(ParticleData::Range range) {
  return std::lerp(range.low, range.high, std::uniform_real_distribution<float>()(random_));
}

void ParticleSystem::Emit(int count) {
  const Vec2 reach = data_.area.Center();
  // Particles beyond the limit are dropped, not owed to a later frame.
  for (; count > 0 && particles_.size() < kMaxParticles; --count) {
    // One heading serves both the offset by radius and the velocity, so particles with a positive
    // speed fly outwards.
    const Vec2 heading = Heading(Pick(data_.angle));
    const Vec2 origin{Pick({-reach.x, reach.x}), Pick({-reach.y, reach.y})};
    particles_.push_back({.position = origin + heading * Pick(data_.radius),
                          .velocity = heading * Pick(data_.speed),
                          .age = 0,
                          .life = Pick(data_.life),
                          .size = Pick(data_.size),
                          .grow = Pick(data_.grow),
                          .rotation = Pick(data_.rotation),
                          .spin = Pick(data_.spin)});
  }
}

Rgba ParticleSystem::ColorAt(float progress) const {
  // With three colours and a progress of 0.75, `place` is 1.5: index 1 and t 0.5, halfway from the
  // second colour to the third. The min calls keep both indices inside the list.
  const size_t last = data_.colors.size() - 1;
  const float place = progress * static_cast<float>(last);
  const size_t index = std::min(static_cast<size_t>(place), last);
  const Rgba from = data_.colors[index];
  const Rgba to = data_.colors[std::min(index + 1, last)];
  const auto mix = [t = place - static_cast<float>(index)](float a, float b, float tint) {
    return static_cast<std::uint8_t>(std::lerp(a, b, t) * tint / 255);
  };
  const Color tint = GetColor();
  return Premultiply(
      {mix(from.r, to.r, tint.r), mix(from.g, to.g, tint.g), mix(from.b, to.b, tint.b)},
      mix(from.a, to.a, GetOpacity()));
}

}  // namespace engine
