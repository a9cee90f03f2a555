/*
 * Builds report pages out of plain lines of text, on the outcome, on a party and on a single hero.
 * The height of the page under construction is also the writing position: AddLine writes at it and
 * then moves it down, so the order of the calls is the order on the page and the finished height
 * needs no separate count. Each of these pages has a sheet, even if little is written on it.
 */
#include "Battle/Result/BattleReportKit.h"
#include "Battle/Result/BattleReportQueries.h"
#include "Battle/Result/BattleTextPages.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "messages/Constants.h"

namespace {

constexpr TextStyle kLine{.color = palette::kBody, .fit = {610, 36}};
constexpr int kLineX = 30;
constexpr int kLinePitch = 40;
constexpr int kMarkHeight = 100;

ReportPage NewPage() { return {engine::MakeRef<engine::Sprite>()}; }

void AddLine(ReportPage& page, std::string_view text) {
  SpriteAddSvLabeTTF(page.sheet, text, {kLineX, page.height}, kLine);
  page.height += kLinePitch;
}

void AddEntry(ReportPage& page, std::string_view key, std::string_view value) {
  AddLine(page, StringFormat("%s : %s", XeLocalizedString(key), value));
}

// Null when nobody retreated. The side that lost is the one that left.
const char* RetreatKey(std::string_view result, bool won) {
  // Each pair of results shares its sentences, and `won` then chooses between the one for a
  // retreat by the enemy and the one for our own.
  if (result == g_api_constants.TURN_END_RETREAT0 || result == g_api_constants.TURN_END_RETREAT1) {
    return won ? "BATTLE_RESULT_RETREAT1" : "BATTLE_RESULT_RETREAT2";
  }
  if (result == g_api_constants.TURN_END_RETREAT2 || result == g_api_constants.TURN_END_RETREAT3) {
    return won ? "BATTLE_RESULT_RETREAT3" : "BATTLE_RESULT_RETREAT4";
  }
  return nullptr;
}

void CreatePage1_Hero(ReportPage& page, const MsgBattleHeroInfo& info) {
  const MsgHero& hero = info.hero_before;
  const MsgUnit* unit = GetUnitData(hero.unit_id);
  const RemainingArmy troops = GetRemainHeroModel(hero, info.hero_after);
  AddLine(page, StringFormat("LV.%d  %s", hero.level, hero.name));
  // A unit missing from the table is shown by its id, so the line still appears.
  AddLine(page, StringFormat("%s: %d (%d)", unit ? unit->name : hero.unit_id, troops.units,
                             troops.change));
}

}  // namespace

ReportPage CreatePage2_Ret(const ReportReader& reader) {
  const bool won = HasWon(reader.battle, reader.defending);
  ReportPage page = NewPage();
  AddOutcomeMark(page.sheet, reader.file, won, {335, kMarkHeight / 2});
  // Reserves the room of the outcome mark, which is centered at half this height. A retreat line
  // then starts at 100 and makes the page 140 high; without one it stays at 100.
  page.height = kMarkHeight;
  if (const char* key = RetreatKey(reader.battle.battle_result, won)) {
    AddLine(page, XeLocalizedString(key));
  }
  return page;
}

ReportPage CreatePage1_HeroAll(const MsgBattlePartyInfo& party) {
  const RemainingArmy army = GetRemainArmy(party.hero_infos);
  ReportPage page = NewPage();
  AddLine(page, StringFormat("%s : %ld", XeLocalizedString("BATTLE_TEXT_TAB_1"),
                             party.hero_infos.size()));
  AddLine(page,
          StringFormat("%s : %d (%d)", XeLocalizedString("REMAIN_ARMY"), army.units, army.change));
  // Each hero adds two lines to the two of the party, so five heroes make 12 lines and a height of
  // 480.
  for (const MsgBattleHeroInfo& info : party.hero_infos) CreatePage1_Hero(page, info);
  return page;
}

ReportPage CreatePage3_HeroInfo(const ReportReader& reader, const MsgHero& hero) {
  const Pillage loot = GetHeroPillage(reader.battle, hero.id);
  ReportPage page = NewPage();
  // The totals are gathered from the battle by the hero's id, and the five entries make a page 200
  // high.
  AddEntry(page, "TOTAL_DAMAGE", std::to_string(GetHeroDamage(reader.battle, hero.id)));
  AddEntry(page, "GET_PRISONER", GetHeroInfoPrisoner(reader.battle, hero.id));
  AddEntry(page, "PILLAGE_GOLD", std::to_string(loot.gold));
  AddEntry(page, "PILLAGE_FOOD", std::to_string(loot.food));
  AddEntry(page, "SKILL_USE", HeroSkillList(reader.battle, hero.id));
  return page;
}
