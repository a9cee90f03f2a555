/*
 * Layers skeletons and particles into an animated background and plays a named animation on all
 * its skeletons together. IsFiles checks for the required skeleton files, _CreateBG gathers the
 * skeletons that load, and SetAnimation acts on those gathered.
 */
#include "Fx/SvAnimatinoIntroBG.h"

#include <algorithm>
#include <span>

#include "Common/Settings/SvPathGetter.h"
#include "Fx/SvFileCreator.h"
#include "Fx/SvFxSpine.h"
#include "engine/effects/Skeleton.h"

namespace {

// Back to front. The last, the lettering, is optional.
constexpr std::string_view kSkeletons[] = {"Common/IntroBG/Intro01.spn",
                                           "Common/IntroBG/Intro02.spn",
                                           "Common/IntroBG/Intro03.spn", "intro/Title/Intro04.spn"};

constexpr struct {
  std::string_view file;
  engine::Vec2 position;
  int z;
} kParticles[] = {
    {"Common/IntroBG/clouds.plist", {-80, 625}, 0},
    {"Common/IntroBG/smoke.plist", {300, 100}, 0},
    {"Common/IntroBG/fire_under.plist", {-150, -700}, 1},
    {"Common/IntroBG/fire_particle.plist", {-30, -400}, 1},
};

constexpr std::string_view kIdle = "idle";
constexpr float kMixSeconds = 0.3f;

}  // namespace

bool SvAnimatinoIntroBG::IsFiles() {
  const SvPathGetter* paths = SvPathGetter::Get();
  // False as well when there is no path getter. Only the first three files are checked.
  return paths && std::ranges::all_of(std::span(kSkeletons).first(3),
                                      [&](std::string_view file) { return paths->IsFile(file); });
}

void SvAnimatinoIntroBG::_CreateBG() {
  int z = 0;
  for (const std::string_view file : kSkeletons) {
    // A missing file comes back as a picture, which has no place here.
    auto* effect = dynamic_cast<SvFxSpine*>(SvFileCreator::CreateFx(file));
    if (effect) skeletons_.push_back(AddChild(effect, z));
    // Counted even for a skeleton that is left out, so that those after it keep their depth
    // relative to the particles at 0 and 1.
    ++z;
  }
  for (const auto& particles : kParticles) {
    AddChild(SvFileCreator::CreateFx(particles.file), particles.z)->SetPosition(particles.position);
  }
}

void SvAnimatinoIntroBG::SetAnimation(std::string_view name) {
  for (const auto& effect : skeletons_) {
    engine::Skeleton* skeleton = effect->skeleton();
    // Only "in" and "start" play once and then pass into the idle loop. Other names, and effects
    // without a skeleton, are left to the effect's own method.
    if (!skeleton || (name != "in" && name != "start")) {
      effect->SetAnimation(name);
      continue;
    }
    // The blend of 0.3 s is for the later change from `name` to idle, and is set only when the
    // skeleton already has an animation.
    if (!skeleton->GetCurrentAnimation().empty()) skeleton->SetMix(name, kIdle, kMixSeconds);
    skeleton->SetAnimation(name, false);
    skeleton->QueueAnimation(kIdle, true);
  }
}
