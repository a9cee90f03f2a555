/*
 * Puts an object's picture, plate and caption on the caller's layer, drawn in that order by z: 2,
 * 3 and 4.
 */
#include "NewWorld/MapObjectPicture.h"

#include "Common/Widgets/Labels.h"
#include "NewWorld/SvTileMap.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kWonderScale = 2.0f;
constexpr int kWonderDrop = 40;
constexpr int kCaptionBelow = 85;
constexpr int kPictureZ = 2;
constexpr int kPlateZ = 3;
constexpr Point kCaptionOnPlate{0, 38};
constexpr TextStyle kCaption{
    .size = 31, .align = Align::Center, .valign = VAlign::Center, .fit = {190, 44}, .z = 4};

}  // namespace

void AddMapObjectPicture(engine::Node* layer, const SvTileMap& map, const MapObjectPicture& object,
                         Point at) {
  const bool wonder = IsWonderKind(object.kind);
  // The picture may be null, in which case the rest is still laid out.
  if (engine::RefPtr<engine::Sprite> picture = map.GetMapObjSprite(object.kind, object.level)) {
    picture->SetAnchor(engine::anchor::kCenter);
    picture->SetPosition(ToEngine(wonder ? at + Point(0, kWonderDrop) : at));
    if (wonder) picture->SetScale(kWonderScale);
    layer->AddChild(picture, kPictureZ);
  }
  // A wonder ends here, so its caption and plate are ignored.
  if (wonder) return;
  const Point plate_at = at + Point(0, kCaptionBelow);
  LayerAddSprite(layer, GetAniFile(AniFile::WindowCommon), object.plate, plate_at, {.z = kPlateZ});
  // The caption lies 85 + 38 = 123 below `at`; object.caption_width replaces the style's width of
  // 190 and the height stays 44.
  CreateSvLabelEx(layer, object.caption, plate_at + kCaptionOnPlate,
                  kCaption.Fitted({object.caption_width, kCaption.fit.height}));
}
