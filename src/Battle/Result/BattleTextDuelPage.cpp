/*
 * Draws the report page on the duel: a panel for each commander and a box of text below them.
 * CreatePage_Duel reads the battle's duel record, settles which commander is ours, and hands both
 * on as Commander values that refer into that record, so they must not outlive the battle data. A
 * record without a provoker gives a page with a null sheet. One without a provokee is a challenge
 * nobody took up, which the panel and the text box each handle in their own way.
 */
#include "Battle/Result/BattleReportKit.h"
#include "Battle/Result/BattleReportQueries.h"
#include "Battle/Result/BattleTextPages.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

namespace {

using engine::Sprite;

constexpr Frame kMyPanel{7, 0};
constexpr Frame kEnemyPanel{7, 1};
constexpr Frame kTextBox{7, 2};

constexpr TextStyle kMyName{.size = 27, .color = {28, 157, 198}, .fit = {380, 40}};
constexpr TextStyle kEnemyName = kMyName.Colored({220, 19, 31});
constexpr TextStyle kPower{.size = 31};
constexpr TextStyle kRole{.color = palette::kBody, .align = Align::Right};
constexpr TextStyle kAbsent{.size = 31, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kBoxTitle{.size = 27, .color = palette::kTitle};
constexpr TextStyle kLine{.color = palette::kBody, .fit = {560, 40}};
constexpr Color kHeroName{254, 221, 46};

constexpr int kPageHeight = 900;
constexpr int kMargin = 25;
constexpr int kTextX = 30;
constexpr int kWordGap = 8;

// One of the two places in the duel.
struct Commander {
  const std::string& id;
  int power;
  bool provoker;
};

void AddPanel(Sprite* sheet, const ReportReader& reader, const Commander& commander, bool mine) {
  Sprite* panel = SpriteAddSprite(sheet, reader.file, mine ? kMyPanel : kEnemyPanel,
                                  {kMargin, mine ? 10 : 360});
  // Only the provokee can be missing here, as CreatePage_Duel returns early without a provoker.
  // The panel keeps its background and one notice, since there is no hero to look up.
  if (commander.id.empty()) {
    SpriteAddText(panel, XeLocalizedString("NO_PVP"), {310, 100}, kAbsent);
    return;
  }
  const MsgHero* hero = GetHeroModel(reader.battle, commander.id);
  ENGINE_ASSERT(hero, "pHero is NULL!!");
  if (!hero) return;

  SpriteAddSvLabeTTF(panel, StringFormat("LV.%d  %s", hero->level, hero->name), {20, 12},
                     mine ? kMyName : kEnemyName);
  CreateHeroCard_face(panel, hero, {20, 60}, {.scale = 1.2f});
  SpriteAddText(panel, StringFormat("POW %d", commander.power), {210, 80}, kPower);
  SpriteAddText(panel, XeLocalizedString(commander.provoker ? "PROVOCATION" : "CONFRONTATION"),
                {580, 12}, kRole);
  AddOutcomeMark(panel, reader.file, commander.id == reader.battle.duel.hero_id_winner, {440, 150});
}

// A sentence in the first person, and its form that names the lord of one side.
struct Phrase {
  const char* own;
  const char* named;
  // A side of the battle, not of the reader: true takes the defending lord's name, false the
  // attacking lord's.
  bool names_defender;
};
constexpr Phrase kHeroOf{"MY_HEROES", "SOME_HEROES", true};
constexpr Phrase kWon{"WIN_TEXT", "SOME_WIN_TEXT", true};
constexpr Phrase kLost{"LOSE_TEXT", "SOME_LOSE_TEXT", false};
constexpr Phrase kEnemyFell{"DUAL_ST_TEXT_1", "SOME_DUAL_ST_TEXT_1", false};
constexpr Phrase kEnemyFightsOn{"DUAL_ST_TEXT_2", "SOME_DUAL_ST_TEXT_2", false};
constexpr Phrase kOursFell{"DUAL_ST_TEXT_3", "SOME_DUAL_ST_TEXT_3", false};
constexpr Phrase kOursFightsOn{"DUAL_ST_TEXT_4", "SOME_DUAL_ST_TEXT_4", true};

std::string Say(const ReportReader& reader, const Phrase& phrase) {
  if (!reader.other_lord) return XeLocalizedString(phrase.own);
  return StringFormat(XeLocalizedString(phrase.named),
                      reader.battle.party(phrase.names_defender).lord_name);
}

void AddVerdictLine(Sprite* box, const ReportReader& reader, const MsgHero& hero, bool won) {
  Point at{kTextX, 80};
  const auto add = [&](const std::string& text, Color color) {
    // The returned width moves the pen, so pieces in different colors join into one line. A first
    // piece 100 wide puts the next at 30 + 100 + 8 = 138.
    at.x += SpriteAddText(box, text, at, kLine.Colored(color)) + kWordGap;
  };
  add(Say(reader, kHeroOf), kLine.color);
  add(StringFormat("LV.%d", hero.level), kHeroName);
  add(hero.name, kHeroName);
  add(XeLocalizedString(won ? "WIN" : "LOSE"), kLine.color);
}

void AddStory(Sprite* box, const ReportReader& reader, const Commander& mine) {
  const BattleData& battle = reader.battle;
  const bool won = battle.duel.hero_id_winner == mine.id;
  const bool agony = battle.duel.status_hero_loser == g_api_constants.HERO_STATUS_AGONY;
  if (const MsgHero* hero = GetHeroModel(battle, mine.id)) AddVerdictLine(box, reader, *hero, won);

  // Two facts choose both sentences: who won, and whether the loser is in agony. If the winner's
  // id is not ours and the loser is in agony, the box says kLost and then kOursFell.
  const Phrase& fate =
      won ? (agony ? kEnemyFell : kEnemyFightsOn) : (agony ? kOursFell : kOursFightsOn);
  SpriteAddSvLabeTTF(box, Say(reader, won ? kWon : kLost), {kTextX, 120}, kLine);
  SpriteAddSvLabeTTF(box, Say(reader, fate), {kTextX, 160}, kLine);
}

void AddTextBox(Sprite* sheet, const ReportReader& reader, const Commander& mine) {
  Sprite* box = SpriteAddSprite(sheet, reader.file, kTextBox, {kMargin, 616});
  SpriteAddText(box, XeLocalizedString("DUAL_TEXT"), {kTextX, 20}, kBoxTitle);
  if (!reader.battle.duel.hero_id_provokee.empty()) return AddStory(box, reader, mine);
  // The lords' form has one text for a refusal. In the first person it depends on who made the
  // challenge: the first text if our commander did, the second if we were the ones challenged.
  const char* refusal = reader.other_lord ? "SOME_NOFIGHT_TEXT"
                        : mine.provoker   ? "NOFIGHT_TEXT_1"
                                          : "NOFIGHT_TEXT_2";
  SpriteAddSvLabeTTF(box, XeLocalizedString(refusal), {kTextX, 80}, kLine.Fitted({560, 120}));
}

}  // namespace

ReportPage CreatePage_Duel(const ReportReader& reader) {
  const MsgBattleDualInfo& duel = reader.battle.duel;
  if (duel.hero_id_provoker.empty()) return {};
  const Commander provoker{duel.hero_id_provoker, duel.pow_provoker, true};
  const Commander provokee{duel.hero_id_provokee, duel.pow_provokee, false};
  // The provoker is ours if our own party has that hero. Otherwise ours is the provokee, even with
  // an empty id, so a challenge we left unanswered puts the notice in our own panel and
  // NOFIGHT_TEXT_2 in the box.
  const bool we_provoked = GetHeroModel(reader.battle.party(reader.defending), provoker.id);
  const Commander& mine = we_provoked ? provoker : provokee;

  const auto sheet = engine::MakeRef<Sprite>();
  AddPanel(sheet, reader, mine, true);
  AddPanel(sheet, reader, we_provoked ? provokee : provoker, false);
  AddTextBox(sheet, reader, mine);
  return {sheet, kPageHeight};
}
