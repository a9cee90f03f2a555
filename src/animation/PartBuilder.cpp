/*
 * Builds sprites from the parts of a frame in two steps. Place works out size, scale, corner,
 * angle and flip with y growing down; MakeBox or MakeCut then creates the sprite, and the two
 * builders negate y as they position it. BuildPart keeps fractions and positions a part by its
 * centre, while BuildStandAlonePart cuts corners to whole points and picks its anchor to match.
 */
#include "animation/PartBuilder.h"

#include <cmath>

#include "animation/SZ_Math.h"

namespace {

using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;

constexpr int kFlipX = 1;
constexpr int kFlipY = 2;
constexpr int kBlendAdd = 2;
constexpr int kBlendMultiply = 4;
constexpr int kOpaqueStep = 31;

enum class Precision { Fractions, WholePoints };

struct Placement {
  Size size;
  Scale scale;
  Vec2 corner;  // From the frame's origin, y down, before scaling about the centre.
  int angle = 0;
  int flip = 0;
};

bool IsAsStored(ColorWord color) { return color == 0 || color == kAsStored; }

// Corrects by one turn at most, so the input must lie from -360 to below 720: -90 gives 270, and
// 370 gives 10.
template <typename T>
T WrapOnce(T degrees) {
  return degrees < 0 ? degrees + 360 : degrees >= 360 ? degrees - 360 : degrees;
}

// A mirror on one axis reverses the sense of a rotation; on both axes the two reversals cancel
// out.
bool ReversesAngles(Mirror mirror) {
  return mirror == Mirror::Horizontal || mirror == Mirror::Vertical;
}

int MirrorFlip(Mirror mirror) {
  switch (mirror) {
    case Mirror::Horizontal: return kFlipX;
    case Mirror::Vertical: return kFlipY;
    case Mirror::Both: return kFlipX | kFlipY;
    default: return 0;
  }
}

int FlipOf(const ANI_SPRITE& part, const SpriteOptions& options) {
  const bool keeps_own = options.mirror != Mirror::Unflipped && part.flip >= 0 && part.flip <= 3;
  // The exclusive or lets a mirror undo a part's own flip: flip 1 under a horizontal mirror gives
  // 0. The flags below are or-ed in afterwards, so they force a flip whatever came before.
  int flip = (keeps_own ? part.flip : 0) ^ MirrorFlip(options.mirror);
  if (options.flags & (sprite_flags::kFlipX | sprite_flags::kFlipBoth)) flip |= kFlipX;
  if (options.flags & (sprite_flags::kFlipY | sprite_flags::kFlipBoth)) flip |= kFlipY;
  return flip;
}

// Swings the part's centre about the frame's origin.
Vec2 TurnedCorner(const ANI_SPRITE& part, Vec2 corner, float scale, const SpriteOptions& options) {
  const Vec2 half = Vec2(part.width, part.height) * scale / 2;
  const Vec2 center = corner + half;
  // With y down, a part centred at (10, 0) and a rotation of 90 gets a turn of 270 and lands at
  // (0, -10), above the origin.
  const int turn = ReversesAngles(options.mirror) ? options.rotation : 360 - options.rotation;
  const double degrees = WrapOnce(WrapOnce(SZ_GetAngle(0, 0, center.x, center.y)) + turn);
  const double radians = degrees * 3.141592 / 180;
  const double distance = SZ_Distance(0, 0, center.x, center.y);
  return Vec2(distance * std::cos(radians), distance * std::sin(radians)) - half;
}

Placement Place(const ANI_SPRITE& part, const SpriteOptions& options, Precision precision) {
  const auto rounded = [precision](Vec2 v) {
    return precision == Precision::WholePoints ? Vec2(std::trunc(v.x), std::trunc(v.y)) : v;
  };
  // A stored width or height of 0 stands for 256.
  Placement place{.size = {part.width ? part.width : 256, part.height ? part.height : 256},
                  .corner = {part.x, part.y},
                  .angle = part.rotation,
                  .flip = FlipOf(part, options)};
  if (!part.IsColorBox()) {
    place.scale = {options.scale.x * part.scale_x, options.scale.y * part.scale_y};
  }
  const Vec2 size(place.size.width, place.size.height);
  const Vec2 scaled(size.x * place.scale.x, size.y * place.scale.y);
  // Makes up for scaling about the centre. At x 10, width 100 and a frame scale of 2 this is 50,
  // so the corner becomes 50 + 20 = 70 and the centre 120; drawn 200 wide, the part starts at 20,
  // twice its x.
  const Vec2 centring = rounded((scaled - size) / 2);

  const int mirrored = MirrorFlip(options.mirror);
  // Reflects the span and not just the corner: a part from 10 to 40 has its new left edge at -40.
  if (mirrored & kFlipX) place.corner.x = SZ_PosCenterChange(part.x, FloorCoordinate(scaled.x));
  if (mirrored & kFlipY) place.corner.y = SZ_PosCenterChange(part.y, FloorCoordinate(scaled.y));

  const bool turned = (options.flags & sprite_flags::kRotate) && options.rotation != 0;
  if (turned) {
    place.corner = TurnedCorner(part, place.corner, place.scale.x, options);
    place.angle += options.rotation;
  }
  // A turned part takes this step even when the flags ask for unscaled offsets.
  if (turned || !(options.flags & sprite_flags::kUnscaledOffsets)) {
    place.corner = rounded(centring + place.corner * options.scale.x);  // The x scale for both.
  }
  place.angle = WrapOnce(place.angle);
  // An angle of 0 becomes 360 here, which MakeCut turns back into a rotation of 0.
  if (ReversesAngles(options.mirror)) place.angle = 360 - place.angle;
  return place;
}

// The caller's flags win over the part's own blend, and among them add comes before normal and
// normal before multiply.
engine::Blend BlendOf(const ANI_SPRITE& part, uint32_t flags) {
  if (flags & sprite_flags::kBlendAdd) return engine::blend::kAdd;
  if (flags & sprite_flags::kBlendNormal) return engine::blend::kNormal;
  if (flags & sprite_flags::kBlendMultiply) return engine::blend::kMultiply;
  if (part.blend == kBlendAdd) return engine::blend::kAdd;
  return part.blend == kBlendMultiply ? engine::blend::kMultiply : engine::blend::kNormal;
}

RefPtr<Sprite> MakeBox(const ANI_SPRITE& part, Size size, ColorWord color) {
  RefPtr<Sprite> box = Sprite::Box(ToEngineSize(size), TintOf(part.tint));
  // A colour from the caller leaves the box opaque; the tint is the part's own in either case.
  const int step = IsAsStored(color) ? part.opacity : kOpaqueStep;
  if (step > 0 && step < kOpaqueStep) box->SetOpacity(static_cast<uint8_t>(step % 4 * 64));
  return box;
}

RefPtr<Sprite> MakeCut(const ANI_SPRITE& part, engine::Texture* sheet, const Placement& place,
                       const SpriteOptions& options) {
  const bool as_stored = IsAsStored(options.color);
  const auto opacity =
      as_stored ? static_cast<uint8_t>(part.opacity * 8) : OpacityOf(options.color);
  if (!sheet || opacity == 0) return nullptr;

  auto cut = engine::MakeRef<Sprite>(
      sheet, engine::Rect(part.source_x, part.source_y, place.size.width, place.size.height));
  if (opacity < kOpaqueStep * 8) cut->SetOpacity(opacity);
  if (place.angle != 0) cut->SetRotation(static_cast<float>(360 - place.angle));
  cut->SetFlippedX(place.flip & kFlipX);
  cut->SetFlippedY(place.flip & kFlipY);
  cut->SetBlend(BlendOf(part, options.flags));
  cut->SetColor(TintOf(as_stored ? part.tint : options.color));
  return cut;
}

// The anchor on the whole point nearest below the middle of a scaled length.
float WholePointAnchor(int length, float scale) {
  const float scaled = std::floor(static_cast<float>(length) * scale);
  // A length of 15 at scale 1 gives 7/15, so the anchor sits 7 points in. The test for 0 avoids
  // dividing by it.
  return scaled == 0 ? 0.5f : std::floor(scaled / 2) / scaled;
}

}  // namespace

RefPtr<Sprite> BuildPart(const ANI_SPRITE& part, engine::Texture* sheet,
                         const SpriteOptions& options) {
  const Placement place = Place(part, options, Precision::Fractions);
  RefPtr<Sprite> sprite = part.IsColorBox() ? MakeBox(part, place.size, options.color)
                                            : MakeCut(part, sheet, place, options);
  if (!sprite) return nullptr;
  const engine::Size size = ToEngineSize(place.size);
  // Corner (10, 20) with size 30 by 40 puts the centre at (25, -40).
  sprite->SetPosition(place.corner.x + size.width / 2, -place.corner.y - size.height / 2);
  // Rounding the width up keeps seams from opening between stretched neighbours.
  sprite->SetScale(std::ceil(size.width * place.scale.x) / size.width, place.scale.y);
  return sprite;
}

RefPtr<Sprite> BuildStandAlonePart(const ANI_SPRITE& part, engine::Texture* sheet,
                                   const SpriteOptions& options) {
  const Placement place = Place(part, options, Precision::WholePoints);
  if (part.IsColorBox()) {
    RefPtr<Sprite> box = MakeBox(part, place.size, options.color);
    box->SetPosition(place.corner.x, -place.corner.y);
    return box;
  }
  RefPtr<Sprite> cut = MakeCut(part, sheet, place, options);
  if (!cut) return nullptr;
  const auto [width, height] = place.size;
  // Drops the file's tint that MakeCut applied; a colour given by the caller stays.
  if (IsAsStored(options.color)) cut->SetColor(engine::kWhite);
  cut->SetAnchor({WholePointAnchor(width, place.scale.x), WholePointAnchor(height, place.scale.y)});
  // Whole-number halves agree with the anchor: at height 15 the offset is 7 - 15 = -8, and the
  // anchor is 7 above the bottom edge, so at scale 1 the top edge stays on the corner.
  cut->SetPosition(Vec2(place.corner.x, -place.corner.y) + Vec2(width / 2, height / 2 - height));
  cut->SetScale(place.scale.x, place.scale.y);
  return cut;
}
