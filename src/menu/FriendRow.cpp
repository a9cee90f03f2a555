/*
 * Draws a lord's row on a plate: a face on the left, then lines of text beside it. CreateBaseList
 * picks between the social network's picture and the head hero, and places the texts the same way
 * for both.
 */
#include "menu/FriendRow.h"

#include <algorithm>

#include "Common/Settings/TimeSpanText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "platform-bridge/FacebookManager.h"

namespace {

// Measured from the plate's top-left corner.
constexpr Point kFace{14, 12};
constexpr float kFaceScale = 0.68f;
constexpr int kPictureSide = 95;
constexpr Frame kPictureFrame{101, 7};
constexpr Point kPictureMark{88, 88};
constexpr Point kSocialName{62, 118};
constexpr Point kLevel{130, 18};
constexpr int kNameGap = 10;
constexpr Point kLegion{130, 54};
constexpr Point kLastLogin{130, 90};

constexpr TextStyle kLevelStyle{.size = 21, .color = palette::kOrange};
constexpr TextStyle kNameStyle{.size = 21, .color = palette::kBody, .fit = {160, 30}};
constexpr TextStyle kLegionStyle{.size = 21, .color = palette::kBody, .fit = {210, 30}};
constexpr TextStyle kLastLoginStyle{.size = 21, .color = Color{213, 70, 11}, .fit = {220, 40}};
constexpr TextStyle kSocialNameStyle{.size = 17, .align = Align::Center, .fit = {110, 24}};

// Needs an entry whose picture is not null, which CreateBaseList checks before the call.
void CreateSocialPicture(engine::Sprite* plate, const fbFriend& social) {
  auto picture = engine::MakeRef<engine::Sprite>(social.picture);
  // At least 1, so an empty picture cannot divide by zero. A picture 190 wide is scaled by 0.5 to
  // fill the 95 of kPictureSide.
  const float width = std::max(picture->GetContentSize().width, 1.0f);
  // Hung by its top-left corner, so that kFace is the picture's corner whatever its size.
  picture->SetAnchor({0, 1});
  picture->SetScale(kPictureSide / width);
  SpriteAddSprite(plate, picture, kFace);
  SpriteAddSprite(plate, GetAniFile(AniFile::WindowCommon), kPictureFrame, kPictureMark,
                  {.scale = 0.7f});
  SpriteAddSvLabelTTFStroke(plate, social.name, kSocialName, kSocialNameStyle);
}

}  // namespace

engine::Sprite* CreateBaseList(const ScrollList::Row& row, const MsgLegionMember& lord,
                               const fbFriend* social) {
  engine::Sprite* plate =
      row.AddFrame(GetAniFile(AniFile::WindowCommon), kFriendRowPlate, kFriendRowPlateAt);
  // Without a plate nothing is drawn, and the caller gets null, so it must check before adding to
  // the row.
  if (!plate) return nullptr;
  // An entry without a picture falls back to the head hero, and its social name is then not shown
  // either. The season frame goes only on a hero's face, and only if one was made.
  if (social && social->picture) {
    CreateSocialPicture(plate, *social);
  } else if (engine::Sprite* face =
                 CreateHeroCard_face(plate, &lord.head_hero, kFace, {.scale = kFaceScale})) {
    CreateHeroCard_SeasonFrame(face, lord.season_frame);
  }
  // The level's drawn width decides where the name starts: 50 wide puts it at 130 + 50 + 10 = 190,
  // so a longer level pushes the name right instead of running into it.
  const int level_width = SpriteAddText(plate, LevelText(lord.level), kLevel, kLevelStyle);
  SpriteAddSvLabeTTF(plate, lord.name, {kLevel.x + level_width + kNameGap, kLevel.y}, kNameStyle);
  SpriteAddSvLabeTTF(plate, lord.family_name, kLegion, kLegionStyle);
  SpriteAddSvLabeTTF(
      plate,
      XeLocalizedString("LAST_LOGIN", text_table::kFriend) + " " +
          SARVOTH::MathUtil::retDHMS2_inTime2(lord.last_login_ago, {.words = true, .ago = true}),
      kLastLogin, kLastLoginStyle);
  return plate;
}
