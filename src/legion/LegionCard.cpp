#include "legion/LegionCard.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/SimpleNumber.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "messages/Constants.h"
#include "messages/Records.h"

namespace {

// Of the legion language file; of the menu file; of the reward file.
constexpr Frame kRankDigits{2, 0};
constexpr Frame kRankMark{2, 10};
constexpr Frame kRankUp{0, 13};
constexpr Frame kRankDown{0, 14};
constexpr Frame kMedal{1, 13};
constexpr float kMedalScale = 0.4f;  // The reward's icon, at the size of the card's line.
constexpr int kRankStep = 18;        // A digit's advance; the mark follows the last one by as much.

constexpr Color kOwnCaption{0, 126, 255};
constexpr Color kRankFell{245, 105, 29};
constexpr Color kRankRose{46, 214, 217};

// Measured from the card's left edge, and down from the given top. The emblem, the medals and the
// rank stand on the left, the figures in the middle and the kind's text in a column of its own on
// the right, whose top a listed card leaves to its button.
constexpr Point kEmblem{86, 58};
constexpr Point kName{170, -22};
constexpr Point kRank{50, 214};
constexpr int kCaptionRight = 250;
constexpr int kValueLeft = 260;
constexpr int kFirstRow = 44;
constexpr int kRowStep = 32;
constexpr Point kKindTag{640, 34};
constexpr Point kKindText{384, 70};
constexpr Point kOwnText{384, 34};  // With no tag above it.
constexpr Point kMedalIcon{60, 166};
constexpr Point kMedalCount{84, 148};

constexpr TextStyle kNameStyle{.size = 31, .color = palette::kOrange, .fit = {250, 50}};
constexpr TextStyle kFigure{.size = 21, .color = palette::kBody};
constexpr TextStyle kCaption{.size = 21, .align = Align::Right, .fit = {110, 30}};
constexpr TextStyle kValue{.size = 21, .color = palette::kBody, .fit = {120, 30}};
constexpr TextStyle kKindTagStyle{
    .size = 21, .color = kOwnCaption, .align = Align::Right, .fit = {256, 30}};
constexpr TextStyle kKindTextStyle{.size = 21, .color = palette::kBody, .fit = {260, 200}};
constexpr TextStyle kMedals{.size = 31, .color = palette::kOrange};

struct Kind {
  const char* tag;  // None for a legion that describes itself.
  const char* text;
};

Kind KindOf(const std::string& type) {
  if (type == g_api_constants.LEGION_REGULAR) return {"LEGION_REGULAR", "LEGION_REGULAR_TEXT"};
  if (type == g_api_constants.LEGION_REST) return {"LEGION_REST", "LEGION_REST_TEXT"};
  if (type == g_api_constants.LEGION_USER) return {nullptr, nullptr};
  return {"LEGION_TEMP", "LEGION_TEMP_TEXT"};
}

void AddRank(engine::Node* card, const MsgLegion& legion, Point at) {
  AniFileData* language = GetAniFile(AniFile::LegionLanguage);
  const int digits =
      SprSimpleDrawNum(legion.rank, card, language, at, {.zero = kRankDigits, .step = kRankStep});
  const Point after{at.x + kRankStep * digits, at.y};
  SpriteAddSprite(card, language, kRankMark, after);
  if (legion.rank_delta == 0) return;
  // "(", the arrow, then the change and ")", so that the arrow stands in the gap.
  const bool fell = legion.rank_delta < 0;
  const TextStyle style = kFigure.Colored(fell ? kRankFell : kRankRose);
  const Point text_at{after.x + 36, at.y - 12};
  const int open = SpriteAddText(card, "(", text_at, style);
  SpriteAddSprite(card, GetAniFile(AniFile::MenuCommon), fell ? kRankDown : kRankUp,
                  {text_at.x + open + 14, at.y});
  // Widened, since the size of the int's lowest is beyond the int.
  SpriteAddText(card, StringFormat("%d)", std::abs(std::int64_t{legion.rank_delta})),
                {text_at.x + open + 28, text_at.y}, style);
}

}  // namespace

void CreateLegionCard(engine::Node* card, const MsgLegion& legion, int top, LegionCardKind kind) {
  CreateEmblem(card, EmblemOf(legion), {kEmblem.x, top + kEmblem.y});
  SpriteAddSvLabeTTF(card, legion.name, {kName.x, top + kName.y}, kNameStyle);
  AddRank(card, legion, {kRank.x, top + kRank.y});

  const Color caption = kind == LegionCardKind::Own ? kOwnCaption : palette::kOrange;
  const struct {
    const char* caption;
    std::string value;
  } rows[] = {
      {"LEGION_LEADER", legion.leader_name},
      {"MEMBER_NUM", StringFormat("%d / %d", legion.member_count, legion.member_count_max)},
      {"FAMILY_INFO_NAME3", SZ_NumberChangeCommain(legion.might)},
      {"AUTO_JOIN", XeLocalizedString(legion.auto_join ? "JOIN_USE" : "JOIN_UNUSE")},
  };
  int y = top + kFirstRow;
  for (const auto& row : rows) {
    SpriteAddSvLabeTTF(card, XeLocalizedString(row.caption), {kCaptionRight, y},
                       kCaption.Colored(caption));
    SpriteAddSvLabeTTF(card, row.value, {kValueLeft, y}, kValue);
    y += kRowStep;
  }

  const Kind shown = KindOf(legion.type_legion);
  if (shown.tag) {
    SpriteAddSvLabeTTF(card, XeLocalizedString(shown.tag, text_table::kLegion),
                       {kKindTag.x, top + kKindTag.y}, kKindTagStyle);
  }
  const Point text_at = shown.tag ? kKindText : kOwnText;
  SpriteAddSvLabeTTF(card,
                     shown.text ? XeLocalizedString(shown.text, text_table::kLegion) : legion.desc,
                     {text_at.x, top + text_at.y}, kKindTextStyle);
  SpriteAddSprite(card, GetAniFile(AniFile::RewardPopup), kMedal,
                  {kMedalIcon.x, top + kMedalIcon.y}, {.scale = kMedalScale});
  SpriteAddText(card, StringFormat("%d", legion.medal_count), {kMedalCount.x, top + kMedalCount.y},
                kMedals);
}
