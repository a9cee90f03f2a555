/*
 * Writes small particle files, loads them into a running scene and checks how many particles live,
 * where they are drawn and how many draw calls they cost. Expected counts follow from the burst,
 * the rate, the duration and the life given in the file, so most checks are sums over elapsed
 * time.
 */
#include <gmock/gmock.h>

#include "engine/effects/ParticleSystem.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public support::EngineTest {
 protected:
  // Each call overwrites the same file. The scene owns the system, so the returned pointer is good
  // only while the system stays in it.
  ParticleSystem* Load(const std::map<std::string, std::string>& entries, Vec2 place = {360, 640}) {
    std::string xml;
    for (const auto& [key, value] : entries) {
      xml += "<key>" + key + "</key><string>" + value + "</string>";
    }
    WriteFile("fx/test.plist", "<plist><dict>" + xml + "</dict></plist>");
    ParticleSystem* system = scene().AddChild(ParticleSystem::FromFile("fx/test.plist"));
    system->SetPosition(place);
    return system;
  }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndIsOverALifeLater) {
  const ParticleSystem* system =
      Load({{"burst", "10"}, {"rate", "100"}, {"duration", "0.5"}, {"life", "0.8 1"}});
  EXPECT_EQ(system->GetParticleCount(), 10u);
  Advance(0.7f);
  // Emission stopped at 0.5 s: 10 at once plus 100 * 0.5 makes 60. The shortest life is 0.8 s, so
  // none has died yet.
  EXPECT_NEAR(system->GetParticleCount(), 60, 1);
  EXPECT_EQ(CountDrawCalls(), 1);
  // With the 0.7 s already gone, the total is duration plus life plus 0.05 s, just after the last
  // particle can die.
  Advance(system->GetDuration() + system->GetLife() - 0.65f);
  EXPECT_EQ(system->GetParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, AnEndlessEmitterCanStartWarmAndIsCapped) {
  const ParticleSystem* warm = Load({{"rate", "50"}, {"life", "4"}, {"prewarm", "true"}});
  EXPECT_EQ(warm->GetDuration(), ParticleData::kForever);
  // Counted before any step: 50 a second with a life of 4 seconds settles at 200, and prewarming
  // starts there.
  EXPECT_NEAR(warm->GetParticleCount(), 200, 5);
  const ParticleSystem* flood = Load({{"rate", "1000000"}, {"life", "100"}});
  // Nothing dies within three frames, so the cap alone holds the number down.
  Step(3);
  EXPECT_EQ(flood->GetParticleCount(), ParticleSystem::kMaxParticles);
}

TEST_F(ParticleSystemTest, ParticlesFlyAtTheirAngleAndFadeWithTheNode) {
  WritePng("fx/dot.png", Image(4, 4, {255, 255, 255, 255}));
  ParticleSystem* system = Load({{"image", "dot.png"},
                                 {"burst", "1"},
                                 {"life", "5"},
                                 {"angle", "90"},
                                 {"speed", "200"},
                                 {"colors", "#FF0000"}});
  Advance(1);
  // One second at 200 points a second, straight up, takes the particle from y 640 to 840.
  EXPECT_EQ(PixelAt({360, 840}), (Color{255, 0, 0}));
  system->SetOpacity(0);
  EXPECT_EQ(PixelAt({360, 840}), kBlack);
}

TEST_F(ParticleSystemTest, TheBuiltInPicturesNeedNoFile) {
  float y = 1100;
  for (const char* image : {"@glow", "@star", "@ring", "@box"}) {
    Load({{"image", image},
          {"burst", "30"},
          {"life", "1"},
          {"speed", "50 260"},
          {"spin", "-90 90"},
          {"size", "20 60"},
          {"colors", "#FFFFFF #FFC040 #FF400000"}},
         {360, y});
    y -= 300;
  }
  Advance(0.5f);
  // Thirty particles of one system share a draw call, so four systems need four.
  EXPECT_EQ(CountDrawCalls(), 4);
  Screenshot("engine-particles");
}

TEST_F(ParticleSystemTest, AMalformedOrMissingFileIsAnEmptyEffect) {
  EXPECT_EQ(Load({{"burst", "10"}, {"life", "soon"}})->GetParticleCount(), 0u);
  scene().AddChild(ParticleSystem::FromFile("none.plist"));
  Step(5);
  EXPECT_EQ(CountDrawCalls(), 0);
  // The malformed file leaves no error here; only the missing one does.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Effect none.plist is missing"));
}

}  // namespace
}  // namespace engine
