// The pages of the text report.
// Each is drawn on a sheet of its own, a sprite without a size at the page's top left.
#pragma once

#include "animation/AniFileData.h"
#include "messages/Fwd.h"

struct BattleData;

// A battle, and how the report reads it.
struct ReportReader {
  const BattleData& battle;
  const AniFileData* file;
  bool defending;   // Which side is "mine".
  bool other_lord;  // The lords are named instead.
};

struct ReportPage {
  engine::RefPtr<engine::Sprite> sheet{};  // Null when the battle has nothing for the page.
  int height = 0;
};

ReportPage CreatePage_Heroes(const ReportReader& reader);
ReportPage CreatePage_Duel(const ReportReader& reader);
ReportPage CreatePage_Prisoners(const ReportReader& reader);

// Summaries in plain lines, which no tab shows at present: how the battle ended, a party's heroes
// and troops, and one hero's deeds.
ReportPage CreatePage2_Ret(const ReportReader& reader);
ReportPage CreatePage1_HeroAll(const MsgBattlePartyInfo& party);
ReportPage CreatePage3_HeroInfo(const ReportReader& reader, const MsgHero& hero);
