/*
 * Shows a scaled picture of the map in a sideways scroll view and turns taps on it into tiles.
 * InitView works out the scale k_ and builds the view, the cursor and the home marks; the reply to
 * SendNet later adds buildings and allies to the same container. Positions pass through three
 * conversions that must agree: _ToMini, _ToShown and its inverse _TouchToMap. Each tap is kept in
 * chosen_tile_, and one close enough to the tap before it sets jump_chosen_ and closes the window.
 */
#include "NewWorld/NewWorldMiniMap.h"

#include <fmt/format.h>

#include <cmath>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Network/SvNetAPI.h"
#include "NewWorld/SvTileMap.h"
#include "animation/GameCtrl.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "messages/Constants.h"

using engine::Vec2;

namespace {

constexpr Frame kWindow{114, 9};
constexpr Frame kCursor{0, 2};  // Of the battlefield art, as the marks.
constexpr Frame kHomeMark{0, 0};
constexpr Frame kHomeHighlight{0, 1};
constexpr Frame kAllyMark{0, 4};
constexpr ButtonFrames kMyCastle{2, 5, 6};
constexpr const char* kPicture = "WorldMap/minimap.jpg";

constexpr engine::ScrollSpeeds kSpeeds{.deceleration_rate = 0.75f,
                                       .stop_distance = 5.0f,
                                       .bounce_duration = 0.15f,
                                       .inset_ratio = 0.05f};
constexpr engine::Size kViewSize{680, 970};
constexpr int kViewLeft = 20;
constexpr float kContentHeight = 1024;
constexpr int kLabelFromBottom = 36;
constexpr Point kMyCastleFromBottomRight{130, 50};
constexpr float kViewMiddle = kViewSize.width / 2;
// Centred on its height, 36 points above the frame's bottom, clear of the rim.
constexpr TextStyle kCoordinates{
    .size = 21, .align = Align::Center, .valign = VAlign::Center, .fit = {300, 30}};
constexpr CaptionStyle kMyCastleCaption{.size = 20};
constexpr float kCursorScale = 0.5f;
constexpr float kBuildingScale = 0.7f;
// The picture's foot lies this far below the content's. A point of the map, scaled down, is read
// this far lower than where the picture shows it: a tap is taken this far down, and the marks
// stand, by their lower-left corner, a little above the place.
constexpr float kPictureDown = 54;
constexpr float kPlaceRise = 86;
constexpr float kMarkRise = 89;
// A building's picture stands on its own place of the picture, so that a tap on it goes there.
constexpr Vec2 kBuildingAnchor{0.5f, 0.5f};
// A refused overview ends the window; a failed one is the request object's, back to the title.
constexpr AwaitOptions kOverview{.refusal = OnRefusal::Close};

// Fades the sprite from 255 down to 90 and back, half a second each way, without end. The tween
// holds a weak pointer, since the sprite owns the action and a strong one would keep both alive in
// a cycle.
void Shine(engine::Sprite& sprite) {
  const engine::WeakPtr<engine::Sprite> weak(&sprite);
  const auto fade = [weak](int from, int to) {
    return engine::Tween(0.5f, [weak, from, to](float t) {
      if (const auto held = weak.Lock()) SpriteChangeAlpha(held.get(), engine::Lerp(from, to, t));
    });
  };
  sprite.Run(engine::RepeatForever(engine::Sequence(fade(255, 90), fade(90, 255))));
}

}  // namespace

bool IsJumpTap(Vec2 previous, Vec2 tile) {
  if (previous == SvTileMap::kNoTile || tile == SvTileMap::kNoTile) return false;
  // The distance is cut to whole tiles before it is compared, so 6.9 tiles apart on an axis still
  // counts as 6 and passes, while 7 does not. Each axis is judged alone: (6, 6) apart is a jump.
  return std::trunc(std::abs(tile.x - previous.x)) <= kJumpReach &&
         std::trunc(std::abs(tile.y - previous.y)) <= kJumpReach;
}

NewWorldMiniMap::NewWorldMiniMap(AniFileData* battlefield_art, engine::Node* parent,
                                 const SvTileMap& map, const MsgWorldMapObject& home, int z)
    : art_(battlefield_art), map_(map), home_(home) {
  Init(parent, kWindow, z);
  InitView();
  // The request follows InitView because its reply puts sprites into the view's container.
  SendNet();
  OpenWindow();
}

void NewWorldMiniMap::InitView() {
  const engine::RefPtr<engine::Sprite> picture = engine::Sprite::FromFile(kPicture);
  const float width = picture ? picture->GetContentSize().width : kViewSize.width;
  // Map points per point of the picture: a map 8000 wide over a picture 2000 wide gives 4. Without
  // a picture the view's width stands in, and a width of zero gives 1, so that _ToMini never
  // divides by zero.
  k_ = width > 0 ? map_.getContentSize().width / width : 1;

  view_ = engine::MakeRef<engine::ScrollView>(kViewSize);
  view_->SetScrollSpeeds(kSpeeds);
  view_->SetDirection(engine::ScrollView::Direction::Horizontal);
  view_->SetContentSize({width, kContentHeight});
  view_->SetMinScale(1);
  view_->SetMaxScale(1);
  // The engine's y grows upwards and the frame's downwards, so the view's lower edge is its top,
  // flipped, less its height.
  view_->SetPosition(kViewLeft,
                     static_cast<float>(ScreenHeight() - frame_top()) - kViewSize.height);
  content()->AddChild(view_.get(), 5);
  if (picture) {
    picture->SetAnchor(engine::anchor::kBottomLeft);
    picture->SetPosition(0, -kPictureDown);
    picture_ = view_->GetContainer().AddChild(picture, 0);
  }

  coordinates_ = CreateSvLabelEx(content(), "", {kScreenCenterX, frame_bottom() - kLabelFromBottom},
                                 kCoordinates);
  engine::Node& container = view_->GetContainer();
  const auto add = [&](Frame frame, int z) {
    const engine::RefPtr<engine::Sprite> sprite = art_ ? art_->CreateSprite(frame) : nullptr;
    return sprite ? container.AddChild(sprite, z) : nullptr;
  };
  cursor_ = add(kCursor, 40);
  if (cursor_) {
    cursor_->SetScale(kCursorScale);
    cursor_->SetVisible(false);
  }
  home_mark_ = add(kHomeMark, 30);
  highlight_ = add(kHomeHighlight, 31);
  const Vec2 home_at = _ToMini(map_.getObjectCenterPosition(home_)) + Vec2(0, kMarkRise);
  if (home_mark_) home_mark_->SetPosition(home_at);
  if (highlight_) {
    // On the mark's middle.
    const Rect mark = GetFrameRect(art_, kHomeMark);
    // The mark stands by its lower-left corner, so half its size leads to the middle; the frame's
    // y runs down, hence the minus sign.
    highlight_->SetPosition(home_at +
                            Vec2(mark.x + mark.width / 2.0f, -(mark.y + mark.height / 2.0f)));
    // Hidden until the castle button toggles it, though the fading already runs.
    highlight_->SetVisible(false);
    Shine(*highlight_);
  }
  SetMapOffset();

  my_castle_ = std::make_unique<CommonBtnText>(content(), art_, kMyCastle,
                                               Point(frame().right() - kMyCastleFromBottomRight.x,
                                                     frame_bottom() - kMyCastleFromBottomRight.y));
  my_castle_->SetText(XeLocalizedString("MYCITY_POS"), kMyCastleCaption);
}

Vec2 NewWorldMiniMap::_ToMini(Vec2 map_point) const { return map_point / k_; }

Vec2 NewWorldMiniMap::_ToShown(Vec2 map_point) const {
  return _ToMini(map_point) + Vec2(0, kPlaceRise);
}

Vec2 NewWorldMiniMap::_TouchToMap(Vec2 touch) const {
  const Vec2 in_view = touch - view_->GetPosition() - view_->GetContentOffset();
  // The exact inverse of _ToShown. With k_ at 4, the map point (400, 800) is shown at (100, 286);
  // a touch there gives (286 - 86) * 4 = 800 again. Change the rise in one and the cursor no
  // longer stands where the tap was.
  return (in_view - Vec2(0, kPlaceRise)) * k_;
}

// The content is a little taller than the view, which shows its top: the picture's foot, with no
// map on it, is the part left out.
void NewWorldMiniMap::SetMapOffset() {
  const Vec2 home_at = _ToMini(map_.getObjectCenterPosition(home_));
  const float lowest = kViewSize.width - view_->GetContentSize().width;
  // Puts the home in the middle of the view, but never scrolls past either end. With content 2000
  // wide the offset stays within -1320 and 0: a home at 1000 gives -660, one at 100 gives 0, one
  // at 1900 gives -1320. Content narrower than the view stays at 0.
  const float x = std::min(0.0f, std::max(lowest, kViewMiddle - home_at.x));
  view_->SetContentOffset({x, kViewSize.height - kContentHeight});
}

void NewWorldMiniMap::SendNet() {
  SvNetAPI::Create().worldmap_minimap(Await(&NewWorldMiniMap::OnSuccess_SendInfo, kOverview));
}

void NewWorldMiniMap::OnSuccess_SendInfo(const MsgWorldmapMinimapResponse& reply) {
  engine::Node& container = view_->GetContainer();
  for (const MsgWorldMapObject& building : reply.special_buildings) {
    const engine::RefPtr<engine::Sprite> sprite = map_.GetMapObjSprite(building.type_object, 0);
    if (!sprite) continue;
    const bool castle = building.type_object == g_api_constants.MAP_OBJECT_CASTLE;
    sprite->SetAnchor(kBuildingAnchor);
    sprite->SetScale(castle ? 1 : kBuildingScale);
    sprite->SetPosition(_ToShown(map_.getObjectCenterPosition(building)));
    container.AddChild(sprite, 10);
  }
  for (const MsgWorldMapObject& ally : reply.allys) {
    // The player's own castle already has its home mark, so an ally entry on the same tile is
    // skipped.
    if (ally.x == home_.x && ally.y == home_.y) continue;
    const engine::RefPtr<engine::Sprite> mark = art_ ? art_->CreateSprite(kAllyMark) : nullptr;
    if (!mark) continue;
    mark->SetPosition(_ToMini(map_.getObjectCenterPosition(ally)) + Vec2(0, kMarkRise));
    container.AddChild(mark, 30);
  }
}

int NewWorldMiniMap::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  _PollIdle();
  return 0;
}

void NewWorldMiniMap::_PollIdle() {
  if (TouchExit()) return;
  if (my_castle_->Clicked()) {
    if (highlight_) highlight_->SetVisible(!highlight_->IsVisible());
    SetMapOffset();
    return;
  }
  // A press held on the castle button must not also count as a tap on the picture.
  if (!my_castle_->IsHeld()) _TapTest();
}

void NewWorldMiniMap::_TapTest() {
  if (!PolledTouch().TouchPress()) return;
  const Point touch = PolledTouch().TouchPos();
  // Two systems are in use here: the view's area is tested with the touch as polled, y downwards,
  // while the conversion to the map needs y upwards.
  const Vec2 gl(touch.x, ScreenHeight() - touch.y);
  const Rect view_area(kViewLeft, frame_top(), static_cast<int>(kViewSize.width),
                       static_cast<int>(kViewSize.height));
  if (!view_area.Contains(touch)) return;
  const Vec2 map_point = _TouchToMap(gl);
  if (cursor_) {
    cursor_->SetPosition(_ToShown(map_point));
    cursor_->SetVisible(true);
  }
  const Vec2 tile = map_.GetCoordOfPosition(map_point);
  coordinates_->SetText(
      fmt::format("X:{} Y:{}", static_cast<int>(tile.x), static_cast<int>(tile.y)));
  const bool jump = IsJumpTap(chosen_tile_, tile);
  // Stored before the jump is decided, so the owner gets the second tap's tile: after (100, 100),
  // a tap on (105, 97) jumps to (105, 97). A tap too far away becomes the new first tap, and one
  // off the map makes the next tap a first one again.
  chosen_tile_ = tile;
  if (!jump) return;
  jump_chosen_ = true;
  SwallowTouch();
  CloseWindow();
}

void NewWorldMiniMap::_PauseOwnLists(bool paused) {
  if (view_) view_->SetTouchEnabled(!paused);
}
