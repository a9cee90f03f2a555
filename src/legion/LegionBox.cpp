/*
 * Draws one member's card onto a node the caller supplies and keeps nothing between calls.
 * CreateLegionBox hands the same x to three helpers, for the face, level and name, then the two
 * medal rows, then the medals left, so one offset shifts them all together. The card's kind and
 * the two leadership flags change nothing but where the medals left stand.
 */
#include "legion/LegionBox.h"

#include <string>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/SimpleNumber.h"
#include "animation/CommonAniFiles.h"

namespace {

constexpr Frame kLevelMark{20, 10};
constexpr Frame kMedal{0, 12};
constexpr DigitStyle kLevelDigits{.zero = {20, 0}, .step = 18};

constexpr TextStyle kName{.size = 21, .color = palette::kBody, .fit = {180, 30}};
constexpr TextStyle kScoreCaption{
    .size = 21, .color = palette::kOrange, .valign = VAlign::Center, .fit = {90, 30}};
constexpr TextStyle kScore{.size = 21, .color = palette::kBody};
constexpr TextStyle kMedalsLeft{.size = 25, .color = palette::kOrange};
constexpr TextStyle kPosition{.size = 18, .color = {108, 88, 69}};

const AniFileData* MenuFile() { return GetAniFile(AniFile::MenuCommon); }

void AddIdentity(const MsgLegionMember& member, engine::Node* card, int x) {
  // The season frame is attached to the face, so a card that gets no face gets no frame either.
  if (auto* face = CreateHeroCard_face(card, &member.head_hero, {x - 4, 10}, {.scale = 0.75f}))
    CreateHeroCard_SeasonFrame(face, member.season_frame);
  SpriteAddSprite(card, MenuFile(), kLevelMark, {x + 121, 38});
  // The name starts where the level ends, 18 further right for each digit drawn: with x at 0,
  // level 7 puts it at 161 and level 45 at 179.
  const int digits = SprSimpleDrawNum(member.level, card, MenuFile(), {x + 143, 34}, kLevelDigits);
  SpriteAddSvLabeTTF(card, member.name, {x + 143 + kLevelDigits.step * digits, 22}, kName);
}

void AddScores(const MsgLegionMember& member, engine::Node* card, int x) {
  const struct {
    const char* caption_key;
    int medals;
    int caption_y;
    int icon_y;
    int number_y;
  } rows[] = {{"RAID", member.medal_raid, 65, 62, 52}, {"PVP", member.medal_pvp, 96, 92, 82}};
  for (const auto& row : rows) {
    SpriteAddSvLabeTTF(card, XeLocalizedString(row.caption_key), {x + 123, row.caption_y},
                       kScoreCaption);
    SpriteAddSprite(card, MenuFile(), kMedal, {x + 223, row.icon_y}, {.scale = 0.6f});
    SpriteAddText(card, std::to_string(row.medals), {x + 243, row.number_y}, kScore);
  }
}

// The player's own leadership comes from the global lord, but vice leadership has to be passed in
// by the caller. A leader's card has no button, whoever is looking.
bool HasManageButton(const LegionBoxOptions& options) {
  return options.kind == LegionBoxKind::Member && !options.member_is_leader &&
         (Game().lord().is_leader || options.player_is_vice_leader);
}

void AddMedalsLeft(int medals, engine::Node* card, const LegionBoxOptions& options) {
  const std::string text = std::to_string(medals);
  const int x = options.x;
  if (options.kind == LegionBoxKind::Applicant) {
    SpriteAddSprite(card, MenuFile(), kMedal, {x + 425, 42});
    SpriteAddText(card, text, {x + 427, 72}, kMedalsLeft.Aligned(Align::Center));
    return;
  }
  // The button takes the lower part of this column, so the medals move up from 60 to 35; the count
  // keeps 10 above its icon either way.
  const int y = HasManageButton(options) ? 35 : 60;
  SpriteAddSprite(card, MenuFile(), kMedal, {x + 415, y});
  SpriteAddText(card, text, {x + 448, y - 10}, kMedalsLeft);
}

}  // namespace

void CreateLegionBox(const MsgLegionMember& member, engine::Node* card,
                     const LegionBoxOptions& options) {
  AddIdentity(member, card, options.x);
  AddScores(member, card, options.x);
  AddMedalsLeft(member.medal_remains, card, options);
  // This tests that an index is present, not that it is nonzero, so index 0 shows as 1.
  if (options.index) SpriteAddText(card, std::to_string(*options.index + 1), {10, 6}, kPosition);
}
