// An effect that is a particle system.
// It emits from the moment it is in a running scene.
#pragma once

#include "Fx/SvFxBase.h"
#include "engine/effects/ParticleSystem.h"

class SvFxParticle : public SvFxBase {
 public:
  static SvFxParticle* Create(std::string_view file) { return engine::Create<SvFxParticle>(file); }

  explicit SvFxParticle(std::string_view file)
      : SvFxBase(file), particles_(_SetInner(engine::ParticleSystem::FromFile(file))) {}

  void Start() override {}
  void Stop() override {}
  // Until the last particle has died.
  float GetDuration() const { return particles_->GetDuration() + particles_->GetLife(); }

 private:
  engine::RefPtr<engine::ParticleSystem> particles_;
};
