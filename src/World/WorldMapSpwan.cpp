/*
 * Puts one encounter on the scrolling map and takes it through a tap, a dig and a collection. Its
 * ground marker, icon and button share one layer added to the map's content. ProcTouch answers
 * taps only while effect_ is Waiting. CreateEffect starts Dig, and ProcAni moves on to Digging,
 * which holds until ClearEffect sets collected_, and then to Collecting. WaitEffect goes back to
 * Waiting, while ended_ stops taps and ProcAni for good. Proc must run each frame beside ProcAni,
 * since only Proc advances the marker whose end ProcAni waits for.
 */
#include "World/WorldMapSpwan.h"

#include <algorithm>

#include "Common/Settings/SvPathGetter.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "engine/actions/Actions.h"
#include "engine/ui/ScrollView.h"

namespace {

// Rows of the world's animation file. Treasure of gold has rows of its own, five further on.
constexpr int kOrdinaryGroup = 1;
constexpr int kGoldGroup = 5;
// Added to base_group_: an ordinary spawn digs on row 1 + 2 = 3 and collects on row 4, gold on
// rows 7 and 8.
constexpr int kDiggingRow = 2;     // After the base row.
constexpr int kCollectingRow = 3;  // After the base row.
constexpr int kEffectRow = 11;
constexpr int kLastMarkerFrame = 6;
constexpr Frame kTapBox{9, 0};
constexpr Frame kGoldTapBox{10, 0};
constexpr Frame kCostBadge{0, 5};
constexpr Frame kActionPointIcon{0, 11};  // Of the menu's file.

constexpr int kIconZ = 10;
constexpr int kButtonZ = 8;
constexpr int kMarkerZ = 7;
constexpr int kDiggingZ = 10;
constexpr int kEffectZ = 20;
constexpr int kFlashZ = 2;
constexpr int kFadeStep = 20;
constexpr float kFadeSeconds = 0.2f;
constexpr float kBossDropSeconds = 0.2f;
constexpr float kBossScaleFrom = 5;
constexpr float kGatekeeperScale = 0.8f;
// A boss stands larger than its box of ground: the whole of it takes the tap.
constexpr Size kBossTouch{300, 340};
// Added to the marker's point: a boss at (400, 500) takes taps from (320, 300) to (620, 640).
constexpr Point kBossTouchCorner{-80, -200};
// Half the side of a marker's icon, which the ground's first part moves about.
constexpr float kIconHalf = 74;

constexpr TextStyle kName{.size = 33,
                          .align = Align::Center,
                          .valign = VAlign::Center,
                          .box = {220, 80},
                          .fit = {220, 80}};
constexpr TextStyle kCost{.size = 31, .align = Align::Center};
// On the icon, measured up from its bottom edge; and on the cost badge, from its origin.
constexpr int kNameAboveMiddle = 68;
constexpr Point kBadgeAt{128, 200};
constexpr Point kBadgeIconAt{-30, 2};
constexpr Point kCostAt{0, -14};

constexpr std::string_view kBossImage = "Common/boss.png";
constexpr std::string_view kBossEyesImage = "Common/boss_eyes.png";
constexpr std::string_view kFloorBossGlow = "Dungeon/dungeon_boss_glow.png";
constexpr std::string_view kFloorBossImage = "Dungeon/dungeon_boss.png";
constexpr std::string_view kFloorBossText = "Dungeon/dungeon_boss_text.png";
constexpr std::string_view kGatekeeperImage = "Dungeon/dungeon_gatekeeper.png";
constexpr std::string_view kIconFolder = "SpwanIcon";

// The design point of a point of the map's content: the two differ only in which way y grows.
Point OnMap(int x, int y) { return {x, ScreenHeight() - y}; }

bool IsTreasure(const MsgSpawn& spawn) {
  return spawn.type_location == spawn_kind::kGold || spawn.type_location == spawn_kind::kSilver;
}

// One pulse lasts 1.2 seconds and repeats until the node's actions are stopped, as FadeOut does.
void Glow(engine::Node* node) {
  node->Run(
      engine::RepeatForever(engine::Sequence(engine::FadeTo(0.6f, 90), engine::FadeTo(0.6f, 255))));
}

// A picture on another, measured from its top-left corner with y up as the markers measure.
engine::Sprite* AddPicture(engine::Sprite* on, std::string_view image, float dx, float dy,
                           float scale = 1) {
  engine::RefPtr<engine::Sprite> picture = engine::Sprite::FromFile(image);
  // Null when the base or the picture is missing, so a caller that keeps the result has to test
  // it, as is done with eyes_.
  if (!on || !picture) return nullptr;
  picture->SetAnchor(engine::anchor::kCenter);
  picture->SetPosition({dx, dy});
  picture->SetScale(scale);
  return on->AddChild(picture, 1);
}

}  // namespace

// The initialiser of button_ reads layer_ and base_group_, so both must stay declared before it in
// the class.
WorldMapSpwan::WorldMapSpwan(engine::Node* content, AniFileData* world_ani, int index,
                             const MsgSpawn& spawn, int x, int y)
    : spawn_(spawn),
      file_(world_ani),
      layer_(content->AddChild(engine::MakeRef<engine::Node>())),
      index_(index),
      x_(x),
      y_(y),
      base_group_(spawn.type_location == spawn_kind::kGold ? kGoldGroup : kOrdinaryGroup),
      marker_(std::make_unique<AniCtrl>(world_ani)),
      button_(layer_.get(), world_ani, base_group_ == kGoldGroup ? kGoldTapBox : kTapBox,
              OnMap(x, y), {.z = kButtonZ, .sound = EFFECT_SOUND_TYPE::WorldClick}) {
  // The icon comes first because the caption is attached to its sprite.
  _CreateIcon();
  if (!IsTreasure(spawn_) && !_IsBoss()) _CreateCaption();

  // The index picks the starting frame, so markers 0 to 5 begin at different points of the same
  // row; from 6 on they all begin at frame 6.
  marker_->FrameNoInit(layer_.get(), {base_group_, std::min(index_, kLastMarkerFrame)}, OnMap(x, y),
                       kMarkerZ);
  // In steps of 20 the marker is opaque on the 13th tick, where 260 is cut to 255 and the fade
  // ends.
  marker_->SpriteChangeAlphaTo(true, kFadeStep);

  if (!_IsBoss()) return;
  button_.SetTouchPos(Rect(OnMap(x, y) + kBossTouchCorner, kBossTouch), TOUCH_TYPE::Pressed);
  icon_->SetScaleTo(kBossScaleFrom, 1, {.duration = kBossDropSeconds}, true);
  // The flash is a second picture of the marker's first frame. It stays transparent for as long as
  // the icon takes to shrink from 5 to 1, then flashes as the icon lands. The callback captures
  // nothing and works on the node it is given.
  flash_ = file_->SpriteAdd({base_group_, 0}, OnMap(x, y));
  if (flash_) {
    layer_->AddChild(flash_.get(), kFlashZ);
    SpriteChangeAlpha(flash_.get(), 0);
    flash_->Run(
        engine::Sequence(engine::Delay(kBossDropSeconds),
                         engine::CallWithNode([](engine::Node& node) { SpriteFlash(&node); })));
  }
}

WorldMapSpwan::~WorldMapSpwan() = default;

bool WorldMapSpwan::_IsBoss() const {
  return CheckTypeLoction(spawn_kind::kFieldBoss) || CheckTypeLoction(spawn_kind::kFloorBoss);
}

// Each branch has to call image() before size() or AddPicture(), since both work on the icon_ it
// creates. If the picture fails to load, size() is zero and AddPicture gives null, so the eyes are
// left out.
void WorldMapSpwan::_CreateIcon() {
  const Point at = OnMap(x_, y_);
  const auto image = [&](std::string_view file, float scale) {
    icon_ = std::make_unique<AniSprite>(
        layer_.get(), file, at, ImageOptions{.z = kIconZ, .scale = scale, .centered = true});
  };
  const auto size = [&] {
    const engine::Sprite* sprite = icon_->GetSprite();
    return sprite ? sprite->GetContentSize() : engine::Size{};
  };
  if (CheckTypeLoction(spawn_kind::kFieldBoss)) {
    image(kBossImage, 1);
    eyes_ = AddPicture(icon_->GetSprite(), kBossEyesImage, size().width / 2 - 3,
                       size().height / 2 - 17);
  } else if (CheckTypeLoction(spawn_kind::kFloorBoss)) {
    image(kFloorBossGlow, 1.4f);
    const engine::Size s = size();
    AddPicture(icon_->GetSprite(), kFloorBossImage, s.width / 2, s.height / 2);
    AddPicture(icon_->GetSprite(), kFloorBossText, s.width / 2, s.height / 2 + 100);
    eyes_ = AddPicture(icon_->GetSprite(), kBossEyesImage, s.width / 2 - 3, s.height / 2);
  } else if (CheckTypeLoction(spawn_kind::kGatekeeper)) {
    image(kFloorBossGlow, kGatekeeperScale);
    const engine::Size s = size();
    AddPicture(icon_->GetSprite(), kGatekeeperImage, s.width / 2 + 3, s.height / 2 + 3, 1.5f);
  } else {
    // The server names the kind; one that would lead out of the folder finds no picture.
    const std::string name = StringFormat("S_%s", spawn_.type_location);
    // A spawn of kind "GOLD" looks for the picture S_GOLD in the icon folder.
    image(SvPathGetter::IsBareName(name) ? SvPathGetter::Get()->GetImageName(kIconFolder, name)
                                         : std::string(kNotFoundImage),
          1);
  }
  if (eyes_) Glow(eyes_);
  icon_->SpriteChangeAlpha(0);
  icon_->SpriteChangeAlphaTo(255, {.duration = kFadeSeconds});
}

void WorldMapSpwan::_CreateCaption() {
  engine::Sprite* icon = icon_->GetSprite();
  if (!icon) return;
  const engine::Size size = icon->GetContentSize();
  const int middle_x = static_cast<int>(size.width / 2);
  // On an icon 160 high the name goes to y = 80 - 68 = 12 and the badge below to 160 - 200 = -40,
  // outside the icon.
  SpriteAddSvLabeTTF(icon, spawn_.name,
                     {middle_x, static_cast<int>(size.height / 2) - kNameAboveMiddle}, kName);
  // Without a cost badge_ stays null, which FadeOut tests for.
  if (spawn_.need_action_point == 0) return;
  badge_ = SpriteAddSprite(icon, file_, kCostBadge,
                           {kBadgeAt.x, static_cast<int>(size.height) - kBadgeAt.y});
  SpriteAddSprite(badge_, GetAniFile(AniFile::MenuCommon), kActionPointIcon, kBadgeIconAt);
  SpriteAddText(badge_, StringFormat("%d", spawn_.need_action_point), kCostAt, kCost);
}

void WorldMapSpwan::Proc() {
  // ClearEffect removes a gatekeeper's marker, so there may be none to draw.
  if (marker_) marker_->AniDraw(scale_);
}

// Must be called through the whole press, release included, because it stores the marker's place
// on the first frame down and forgets it on the frame the finger lifts.
bool WorldMapSpwan::ProcTouch(const engine::ScrollView& map) {
  if (ended_ || effect_ != Effect::Waiting) return false;
  // The container measures with y up, so x_ and y_ go in without OnMap's flip.
  const Point center =
      ToDesign(map.GetContainer().ToWorld({static_cast<float>(x_), static_cast<float>(y_)}));
  const bool down = PolledTouch().TouchOn();
  if (down && !pressed_at_) pressed_at_ = center;
  // Copied before the reset below, so the release is tested at the same place as the press. If the
  // marker was at x 300 when pressed and the map has glided 40 since, the test still uses 300.
  const Point at = pressed_at_.value_or(center);
  if (!down) pressed_at_.reset();
  return button_.TouchCheckCenter({}, at, map.GetZoomScale());
}

bool WorldMapSpwan::ProcBtn() { return button_.Proc(); }

// The effect plays above the marker, which keeps its resting row until Dig is over. Row 11 must
// exist and must not loop, since Dig ends only when its player reports the end. marker_step_
// becomes 2 here, 3 once the collection has played, and 0 again in WaitEffect.
void WorldMapSpwan::CreateEffect() {
  marker_step_ = 2;
  effect_ = Effect::Dig;
  effect_anim_ = std::make_unique<AniCtrl>(file_);
  effect_anim_->AniNoInit(layer_.get(), kEffectRow, OnMap(x_, y_), kEffectZ);
}

// Makes a new player instead of restarting the old one, because a started AniCtrl keeps its sprite
// and would ignore the new z. A marker that was removed is not brought back.
void WorldMapSpwan::_RestartMarker(int group, int z) {
  if (!marker_) return;
  marker_ = std::make_unique<AniCtrl>(file_);
  marker_->AniNoInit(layer_.get(), group, OnMap(x_, y_), z);
}

// Nothing here leaves Collecting, so the caller must act on the first true, for example with
// EndLogic; another call would return true again and raise marker_step_ once more.
bool WorldMapSpwan::ProcAni() {
  if (effect_ == Effect::Waiting || ended_) return false;
  _ProcAniMove();
  switch (effect_) {
    case Effect::Waiting: break;
    case Effect::Dig:
      if (effect_anim_) effect_anim_->AniDraw();
      if (!effect_anim_ || !effect_anim_->IsAniPlay()) _SendEffect();
      break;
    case Effect::Digging:
      // A reply that came during Dig has already set collected_, and Digging then lasts a single
      // call.
      if (!collected_) break;
      if (auto* sound = SvSoundManager::Get()) sound->PlayEffect(EFFECT_SOUND_TYPE::WorldClear);
      _RestartMarker(base_group_ + kCollectingRow, kDiggingZ);
      effect_ = Effect::Collecting;
      break;
    case Effect::Collecting:
      if (marker_ && marker_->IsAniPlay()) break;
      ++marker_step_;
      return true;
  }
  return false;
}

// Ends Dig: the played effect goes, and the marker changes to its digging row at the icon's own z
// of 10.
void WorldMapSpwan::_SendEffect() {
  effect_anim_.reset();
  effect_ = Effect::Digging;
  _RestartMarker(base_group_ + kDiggingRow, kDiggingZ);
}

// The icon rides on the ground's first part while it is dug up.
void WorldMapSpwan::_ProcAniMove() {
  const ANI_SPRITE* part = marker_ ? marker_->GetSpriteBase(0) : nullptr;
  if (!part || !icon_) return;
  // The part's y grows downward and the map's upward, hence the minus for y. For a marker at (400,
  // 600), a part at (-74, -74) with scale 0.5 puts the icon at 400 - 74 + 37 = 363 and 600 + 74 -
  // 37 = 637.
  const float scale = part->scale_x;
  icon_->SetPos({static_cast<int>(x_ + part->x + kIconHalf * scale),
                 static_cast<int>(y_ - (part->y + kIconHalf * scale))},
                true, Coords::Engine);
  icon_->SetScale(scale);
}

void WorldMapSpwan::ClearEffect() {
  collected_ = true;
  // Other spawns go on to the collection in ProcAni. The gatekeeper shrinks away at once, and as
  // ended_ keeps ProcAni at false, its end can be seen only through ended().
  if (!CheckTypeLoction(spawn_kind::kGatekeeper)) return;
  marker_.reset();
  icon_->SetScaleTo(kGatekeeperScale, 0, {.duration = kBossDropSeconds}, true);
  ended_ = true;
}

void WorldMapSpwan::WaitEffect() {
  effect_ = Effect::Waiting;
  marker_step_ = 0;
  effect_anim_.reset();
  // The marker starts again at the row's first frame, without the opening fade.
  _RestartMarker(base_group_, kMarkerZ);
  // _ProcAniMove may have carried the icon off with the ground, so it returns to the spawn's
  // point.
  icon_->SetPos(OnMap(x_, y_), true);
  icon_->SetScale(1);
}

void WorldMapSpwan::FadeOut() {
  if (ended_) return;
  if (eyes_) {
    // The endless pulse would go on setting the eyes' opacity, so it is stopped and the eyes
    // vanish at once instead of fading.
    eyes_->StopAllActions();
    eyes_->SetVisible(false);
  }
  icon_->SpriteChangeAlphaTo(0, {.duration = kFadeSeconds});
  // This fade counts ticks, so Proc must keep running for it, while the icon and badge fade by
  // time.
  if (marker_) marker_->SpriteChangeAlphaTo(false, kFadeStep);
  if (badge_) SpriteChangeAlphaTo(badge_, 0, {.duration = kFadeSeconds});
  marker_step_ = kFadedStep;
}
