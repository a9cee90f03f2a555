/*
 * Plays the opening of the result window: a sound, sprites that unfurl or stamp into place through
 * timed actions, and particles one step above them in z order. Nothing here waits for the
 * animations. The caller gets back the seconds until the entry is over and can schedule what
 * follows.
 */
#include "Battle/Result/BattleResultBanner.h"

#include "Common/Sound/SoundTypes.h"
#include "Fx/NodeTree.h"
#include "Fx/ShineEffects.h"
#include "Fx/SvFileCreator.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"

namespace {

using namespace engine;

constexpr Frame kWinGlow{1, 0};
constexpr Frame kWinBanner{1, 1};
constexpr Frame kWinEmblem{1, 2};
constexpr Frame kWinCaption{1, 3};
constexpr Frame kLoseBanner{1, 4};
constexpr Frame kLoseCaption{1, 5};

constexpr const char* kFireworks[] = {"sys_win/sys_fireworks.plist",
                                      "sys_win/sys_fireworks_g.plist",
                                      "sys_win/sys_fireworks_r.plist"};
constexpr char kAshes[] = "sys_lose/sys_lose.plist";

constexpr int kBannerY = 300;
constexpr int kBannerZ = 10;
constexpr int kParticleZ = 11;
constexpr float kUnfurlSeconds = 0.15f;
constexpr float kStampSeconds = 0.2f;
constexpr float kDropDelay = 0.1f;

// An empty sprite stands in for a frame that is missing.
Sprite& Add(Node& layer, const AniFileData* file, Frame frame, int y) {
  Sprite* sprite = LayerAddSprite(&layer, file, frame, {kScreenCenterX, y}, {.z = kBannerZ});
  return sprite ? *sprite : *layer.AddChild(MakeRef<Sprite>());
}

void Unfurl(Sprite& sprite) {
  // Starts with no width and grows sideways to full size, which looks like a cloth being opened.
  sprite.SetScaleX(0);
  sprite.Run(ScaleTo(kUnfurlSeconds, 1));
}

void Stamp(Sprite& sprite, float from_scale, float delay) {
  sprite.SetScale(from_scale);
  sprite.Run(Delayed(delay, ScaleTo(kStampSeconds, 1)));
  // Hidden together with its children until the delay has passed; otherwise the enlarged sprite
  // would be visible while it waits.
  SetOpacityOfTree(sprite, 0);
  RunOnTree(sprite, Delayed(delay, FadeIn(kStampSeconds)));
}

void AddParticles(Node& layer, std::string_view name, int top) {
  layer.AddChild(CreateParticle(name, {kScreenCenterX, top + kBannerY}), kParticleZ);
}

}  // namespace

float PlayWinBanner(Node& layer, const AniFileData* file, int top, bool with_caption) {
  PlayEffectSound(EFFECT_SOUND_TYPE::BattleWin);
  Sprite& glow = Add(layer, file, kWinGlow, top + kBannerY);
  Unfurl(glow);
  EffectShineRepeatCreate(&glow);
  // The spin starts once the glow has unfurled: two full turns every 1.5 seconds, without end.
  glow.Run(Sequence(Delay(kUnfurlSeconds), RepeatForever(RotateBy(1.5f, 720))));
  Unfurl(Add(layer, file, kWinBanner, top + kBannerY));
  Stamp(Add(layer, file, kWinEmblem, top + kBannerY), 3, 0);
  if (with_caption) Stamp(Add(layer, file, kWinCaption, top + 380), 4, kStampSeconds);
  for (const char* fireworks : kFireworks) AddParticles(layer, fireworks, top);
  // The caption starts after 0.2 seconds and takes 0.2 more, so the entry lasts 0.4. The same time
  // is returned without a caption.
  return 2 * kStampSeconds;
}

float PlayLoseBanner(Node& layer, const AniFileData* file, int top) {
  PlayEffectSound(EFFECT_SOUND_TYPE::BattleLose);
  Unfurl(Add(layer, file, kLoseBanner, top + kBannerY));
  // The caption is added at top + 200 and falls to top + 388. MoveTo needs the target in engine
  // coordinates, hence ToEngine.
  const Action drop = EaseBounceOut(MoveTo(kStampSeconds, ToEngine({kScreenCenterX, top + 388})));
  Add(layer, file, kLoseCaption, top + 200).Run(Delayed(kDropDelay, drop));
  AddParticles(layer, kAshes, top);
  return kDropDelay + kStampSeconds;
}
