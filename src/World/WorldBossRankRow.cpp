/*
 * Builds one row of a world boss ranking and finds the player's own row in such a ranking. The
 * caller chooses the caption of the ranked value, so the same row serves damage and attack counts.
 * Both functions recognise the player by the lord's id, not by name or rank.
 */
#include "World/WorldBossRankRow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Fx/ShineEffects.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "legion/RankBadge.h"

namespace {

// Of the legion file.
constexpr Frame kRow{21, 1};
constexpr Frame kOwnRowShine{21, 2};

// Measured from a row's top-left corner.
constexpr Point kPlateAt{12, 4};
constexpr Point kFace{80, 14};
constexpr int kLabelX = 283;
constexpr int kValueX = 300;

constexpr TextStyle kLabel{.size = 21, .color = palette::kOrange, .align = Align::Right};
constexpr TextStyle kValue{.size = 21, .color = palette::kBody, .fit = {320, 30}};

}  // namespace

void CreateWorldBossRankRow(const ScrollList::Row& row, const MsgWorldBossRanker& ranker,
                            std::string_view value_key, const AniFileData* rank_file) {
  const MsgLegionMember& lord = ranker.legion_member;
  // The face, texts, rank and shine are all attached to this plate, so they move with the row.
  engine::Sprite* plate = row.AddFrame(GetAniFile(AniFile::LegionCommon), kRow, kPlateAt);
  // The season's frame is put on the face, so it is left out when no face was made.
  if (engine::Sprite* face = CreateHeroCard_face(plate, &lord.head_hero, kFace, {.scale = 0.75f})) {
    CreateHeroCard_SeasonFrame(face, lord.season_frame);
  }
  // Labels end at x 283 and values start at 300, which leaves a gap of 17 however long the label
  // is.
  const auto line = [&](std::string label, std::string value, int y) {
    SpriteAddText(plate, label, {kLabelX, y}, kLabel);
    SpriteAddSvLabeTTF(plate, value, {kValueX, y}, kValue);
  };
  line(XeLocalizedString("LORD_NAME_2"), LevelText(lord.level) + " " + lord.name, 20);
  line(XeLocalizedString("LEGION"), lord.family_name, 52);
  line(XeLocalizedString(value_key, text_table::kWorldBoss), std::to_string(ranker.value), 84);
  CreateRankNumber(plate, rank_file, lord.rank);
  if (lord.id == Game().lord().id) {
    EffectShineRepeatCreate(plate, GetAniFile(AniFile::LegionCommon), kOwnRowShine);
  }
}

// Gives the index in the vector, counted from 0, not the rank shown; -1 means the player is
// absent, which callers must check before scrolling.
int OwnRankerRow(const std::vector<MsgWorldBossRanker>& rankers) {
  const std::string& own = Game().lord().id;
  for (int index = 0; index < std::ssize(rankers); ++index) {
    if (rankers[index].legion_member.id == own) return index;
  }
  return -1;
}
