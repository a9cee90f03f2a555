/*
 * Builds light effects from sprites and engine actions that run on without further calls. The
 * functions that take a file create a sprite, pass it to the function for a ready sprite, and
 * return it. Sprites stay with their parent when a burst or flash has faded, since nothing here
 * removes them.
 */
#include "Fx/ShineEffects.h"

#include "Common/Settings/SvPathGetter.h"
#include "engine/actions/Actions.h"

using engine::FadeTo;
using engine::Node;
using engine::Sprite;

namespace {

void Pulse(Node* sprite, int from, int to) {
  if (!sprite) return;
  SpriteChangeBlend(sprite);
  // A cycle lasts two seconds, one for each fade. The children run it too, because they would not
  // follow the sprite's own opacity.
  const engine::Action pulse = RepeatForever(Sequence(FadeTo(1, from), FadeTo(1, to)));
  for (const auto& child : sprite->GetChildren()) child->Run(pulse);
  sprite->Run(pulse);
}

}  // namespace

Sprite* EffectShineCreate(Node* layer, const AniFileData* file, Frame frame, Point at, float delay,
                          int z) {
  Sprite* sprite = LayerAddSprite(layer, file, frame, at, {.z = z});
  EffectScaleUpCreate(sprite, {.delay = delay, .duration = 0.3f}, 4);
  return sprite;
}

void EffectScaleUpCreate(Node* sprite, Timing timing, float scale) {
  if (!sprite) return;
  SpriteChangeBlend(sprite);
  const engine::Action burst =
      Sequence(engine::Delay(timing.delay),
               Together(engine::ScaleTo(timing.duration, scale), FadeTo(timing.duration, 0)));
  // With children present only they burst. Scaling the sprite as well would multiply the two: 4
  // times 4 makes 16.
  if (sprite->GetChildren().empty()) sprite->Run(burst);
  for (const auto& child : sprite->GetChildren()) child->Run(burst);
}

void EffectShineRepeatCreate(Node* sprite, int opacity) { Pulse(sprite, opacity, 0); }

Sprite* EffectShineRepeatCreate(Node* parent, const AniFileData* file, Frame frame) {
  Sprite* sprite =
      SpriteAddSprite(parent, file, frame, {}, {.z = 1, .flags = sprite_flags::kBlendAdd});
  EffectShineRepeatCreate(sprite);
  return sprite;
}

void EffectShineRepeatCreate2(Node* sprite, int opacity) { Pulse(sprite, opacity, 255); }

Sprite* EffectScreenShineCreate(Node* target, int z, engine::Color color, float duration,
                                std::function<void(Node&)> on_end) {
  if (!target) return nullptr;
  auto flash = Sprite::FromFile(SvPathGetter::Get()->GetFullPath("Common/4_4.png"));
  // The caller may be waiting for the end, picture or not.
  if (!flash) flash = engine::MakeRef<Sprite>();
  flash->SetAnchor(engine::anchor::kBottomLeft);
  // On a screen 960 high the scale starts at 480, and the first action doubles it to 960 within
  // 0.1 s, spreading from the bottom left corner.
  flash->SetScale(ScreenHeight() / 2.0f);
  flash->SetColor(color);
  flash->SetOpacity(128);
  flash->SetBlend(engine::blend::kAddByAlpha);
  // The fade follows the scaling, so `on_end` runs 0.1 s later than `duration` alone would
  // suggest.
  flash->Run(Sequence(engine::ScaleBy(0.1f, 2), FadeTo(duration, 0),
                      on_end ? engine::CallWithNode(std::move(on_end)) : engine::Action()));
  return target->AddChild(flash, z);
}
