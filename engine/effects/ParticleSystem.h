// Emits and draws particles around its own origin, from the moment it enters a scene.
// Its colour and opacity apply to all of them, and they move with it.
#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "engine/effects/ParticleData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
 public:
  static constexpr size_t kMaxParticles = 1000;

  // `directory` is where the picture is looked for first.
  explicit ParticleSystem(ParticleData data, std::string_view directory = {});

  // Never null: a missing or malformed file is a log line and a system that emits nothing.
  static RefPtr<ParticleSystem> FromFile(std::string_view path);

  // Seconds of emission, or ParticleData::kForever (-1).
  float GetDuration() const { return data_.duration; }
  // The longest that a particle lives.
  float GetLife() const { return data_.life.high; }
  size_t GetParticleCount() const { return particles_.size(); }
  // Drops the living particles and emits from the beginning.
  void Restart();

 protected:
  void OnEnter() override { ScheduleUpdate(); }
  void OnUpdate(float dt) override;
  void Draw(Renderer& renderer) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float life;
    float size;
    float grow;
    float rotation;
    float spin;
  };

  float Pick(ParticleData::Range range);
  void Emit(int count);
  Rgba ColorAt(float progress) const;

  ParticleData data_;
  RefPtr<Texture> texture_;
  std::vector<Particle> particles_;
  std::minstd_rand random_;
  float emitting_time_ = 0;
  float owed_ = 0;  // The fraction of a particle left over from the last frame.
};

}  // namespace engine
