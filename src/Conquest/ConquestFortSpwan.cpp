/*
 * Builds one fort of the conquest map as a button in the map's scroll view and hangs the rest on
 * that button's sprite: the tint and lock of a closed fort, the name plate with its effects, and
 * the flags with their party counts. The constructor draws all of it once. Afterwards CreateFlag
 * replaces the kept record and the flags, while picture, tint, lock and plate stay as first drawn.
 */
#include "Conquest/ConquestFortSpwan.h"

#include <string>

#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Conquest/ConquestRules.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"

namespace {

// The fort's pictures are the row after its place; each is drawn about its middle, and what
// stands on it is measured from there.
constexpr int kHighlightFrame = 1;
constexpr ColorWord kClosedTint = 0x555555FF;
constexpr Frame kLock{7, 1};  // Of the menu's file.
constexpr int kLockAboveBottom = 60;

constexpr Frame kPlate{32, 5};  // Of the legion's file, as are the flags.
constexpr float kPlateScale = 1.2f;
// At the fort's foot.
constexpr int kPlateBelowBottom = 10;
constexpr TextStyle kOpenName{.size = 19,
                              .color = {224, 123, 3},
                              .align = Align::Center,
                              .valign = VAlign::Center,
                              .fit = {90, 26}};
constexpr Color kClosedName = palette::kGrey;
constexpr int kIconX = -70;
constexpr int kIconStep = 30;

constexpr Frame kAllyFlag{32, 1};
constexpr Frame kEnemyFlag{32, 2};
constexpr Frame kOwnMark{32, 3};
constexpr int kFlagsAboveMiddle = 10;
constexpr Point kCountAt{0, 10};
constexpr TextStyle kCount{.size = 21, .align = Align::Center};

// The foot is taken as the picture's lower left corner, with y growing downwards. A picture of 100
// by 80 with its foot at (40, 300) has its middle at (90, 260).
Point FortMiddle(int position, Size size) {
  const Point foot = FortFoot(position);
  return {foot.x + size.width / 2, foot.y - size.height / 2};
}

}  // namespace

ConquestFortSpwan::ConquestFortSpwan(ScrollViewEx& map, AniFileData* file, int position,
                                     const MsgFortSimple& fort, const MsgLegion& own_legion)
    : fort_(fort) {
  const int row = position + 1;
  // Measured on frame 0 whichever frame the fort shows, so the middle, the lock and the plate all
  // follow that one size.
  const Rect picture = GetFrameRect(file, {row, 0});
  const int frame = FortFrame(fort, own_legion);
  button_ = std::make_unique<CommonBtnText>(
      map.GetScrollview(), file, ButtonFrames{row, frame, kHighlightFrame},
      map.ContentPoint(FortMiddle(position, picture.size())),
      ButtonOptions{.z = 1, .coords = Coords::Engine, .sound = EFFECT_SOUND_TYPE::WorldClick});
  button_->SetTagName(fort.name);
  if (!fort.is_open) {
    engine::Sprite* sprite = button_->GetSprite();
    SpriteChangeColor(sprite, kClosedTint);
    // Counted from the middle: in a picture 200 high the lock stands at 100 - 60 = 40 below it.
    SpriteAddSprite(sprite, GetAniFile(AniFile::MenuCommon), kLock,
                    {0, picture.height / 2 - kLockAboveBottom}, {.z = 2});
  }
  _CreatePlate(picture.height);
  CreateFlag(fort);
}

void ConquestFortSpwan::_CreatePlate(int height) {
  AniFileData* legion = GetAniFile(AniFile::LegionCommon);
  engine::Sprite* plate =
      SpriteAddSprite(button_->GetSprite(), legion, kPlate, {0, height / 2 + kPlateBelowBottom},
                      {.z = 1, .scale = kPlateScale});
  SpriteAddSvLabeTTF(plate, fort_.name, {},
                     fort_.is_open ? kOpenName : kOpenName.Colored(kClosedName));
  AniFileData* window = GetAniFile(AniFile::WindowCommon);
  int drawn = 0;
  // The icons run down the plate's left side at y 0, 30, 60 and so on, without gaps.
  for (const int icon : EffectIconFrames(fort_.effects)) {
    SpriteAddSprite(plate, window, {32, icon}, {kIconX, kIconStep * drawn++});
  }
}

void ConquestFortSpwan::CreateFlag(const MsgFortSimple& fort) {
  fort_ = fort;
  // For a closed fort only the record is replaced.
  if (!fort_.is_open) return;
  // Both go first, so that a side whose parties have left ends up without a flag and new counts
  // are not drawn over old ones.
  ally_flag_.reset();
  enemy_flag_.reset();
  AniFileData* legion = GetAniFile(AniFile::LegionCommon);
  engine::Sprite* sprite = button_->GetSprite();
  const FortFlags flags = FlagsOf(fort_);
  if (flags.ally_dx) {
    const Point at{*flags.ally_dx, -kFlagsAboveMiddle};
    engine::Sprite* flag = nullptr;
    // With an own party here the mark takes the flag's place on the fort and carries the flag, so
    // dropping the mark later drops both. The count is written on the flag in either case.
    if (flags.own_mark) {
      ally_flag_ = SpriteAddSprite(sprite, legion, kOwnMark, at, {.z = 3});
      flag = SpriteAddSprite(ally_flag_.get(), legion, kAllyFlag, {});
    } else {
      ally_flag_ = flag = SpriteAddSprite(sprite, legion, kAllyFlag, at, {.z = 3});
    }
    SpriteAddText(flag, std::to_string(fort_.ally_party_count), kCountAt, kCount);
  }
  if (flags.enemy_dx) {
    enemy_flag_ = SpriteAddSprite(sprite, legion, kEnemyFlag, {*flags.enemy_dx, -kFlagsAboveMiddle},
                                  {.z = 3});
    SpriteAddText(enemy_flag_.get(), std::to_string(fort_.enemy_party_count), kCountAt, kCount);
  }
}

// The order matters: a closed fort's button is not polled at all.
bool ConquestFortSpwan::ProcTouch(const ScrollBand& band) {
  return fort_.is_open && button_->Clicked(band);
}
