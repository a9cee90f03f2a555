/*
 * Draws the report page on prisoners, one panel under another in the order of the battle's list.
 * Whether a panel counts as a gain or a loss is decided by looking for the capturer in the
 * reader's own party, and that one answer picks the background, the title and the caption. An
 * empty list gives a page with a null sheet.
 */
#include "Battle/Result/BattleReportQueries.h"
#include "Battle/Result/BattleTextPages.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"

namespace {

using engine::Sprite;

constexpr Frame kTakenPanel{8, 0};
constexpr Frame kLostPanel{8, 1};
constexpr Frame kCage{8, 2};

constexpr TextStyle kTitle{.color = palette::kRed, .align = Align::Center};
constexpr TextStyle kName{.size = 27, .align = Align::Center, .fit = {560, 40}};
constexpr TextStyle kCaption{
    .color = palette::kOrange, .valign = VAlign::Center, .fit = {400, 160}};

constexpr int kHeightPerPrisoner = 500;
constexpr int kPanelPitch = 490;

std::string Caption(const ReportReader& reader, bool ours) {
  if (!reader.other_lord)
    return XeLocalizedString(ours ? "PRISONER_GET_NAME" : "PRISONER_GET_NAME2");
  // When the reader is on the defender's side, ours means that the defender took the prisoner, so
  // the caption names the attacking lord, who lost the hero.
  return StringFormat(XeLocalizedString("SOME_PRISONER_GET_NAME"),
                      (ours ? reader.battle.attack : reader.battle.defense).lord_name);
}

void AddPanel(Sprite* sheet, const ReportReader& reader, const MsgBattlePrisonerInfo& entry,
              int y) {
  const BattleData& battle = reader.battle;
  const bool ours = GetHeroModel(battle.party(reader.defending), entry.hero_id_capturer);
  Sprite* panel = SpriteAddSprite(sheet, reader.file, ours ? kTakenPanel : kLostPanel, {15, y});
  SpriteAddText(panel, XeLocalizedString(ours ? "PRISONER_GET" : "PRISONER_GET2"), {320, 30},
                kTitle);

  if (const MsgHero* prisoner = GetHeroModel(battle, entry.hero_id_prisoner)) {
    constexpr Point kFaceAt{230, 95};
    CreateHeroCard_face(panel, prisoner, kFaceAt, {.scale = 1.2f});
    // Added after the face and at the same point, so that the bars lie over the hero.
    SpriteAddSprite(panel, reader.file, kCage, kFaceAt, {.scale = 1.1f});
    SpriteAddSvLabeTTF(panel, LevelAndName(prisoner->level, prisoner->name), {320, 270}, kName);
  }
  CreateHeroCard_face(panel, GetHeroModel(battle, entry.hero_id_capturer), {36, 330},
                      {.scale = 0.8f, .show_level = true});
  SpriteAddSvLabeTTF(panel, Caption(reader, ours), {170, 380}, kCaption);
}

}  // namespace

ReportPage CreatePage_Prisoners(const ReportReader& reader) {
  const std::vector<MsgBattlePrisonerInfo>& prisoners = reader.battle.prisoners;
  if (prisoners.empty()) return {};
  const auto sheet = engine::MakeRef<Sprite>();
  for (int y = 10; const MsgBattlePrisonerInfo& entry : prisoners) {
    AddPanel(sheet, reader, entry, y);
    y += kPanelPitch;
  }
  // Three prisoners have panels at 10, 500 and 990, the last slot ending at 1480, within a height
  // of 1500. With one prisoner, 10 + 490 fills the 500 exactly.
  return {sheet, kHeightPerPrisoner * static_cast<int>(prisoners.size())};
}
