// The heroes of the hero book, by hero id,
// with the ways in which each can be gained.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct HeroWikiInfo {
  std::string key;
  std::string category;           // "HERO_WIKI_NORMAL" and so on.
  std::string grade;              // For the card face.
  std::array<bool, 6> sources{};  // Tavern, city guards, Tolmero, thief guild, premium, prison.

  static HeroWikiInfo FromRow(const TableRow& row);
};

class HeroWikiTable : public TableCSVParser<HeroWikiInfo>, public Sv::Singleton<HeroWikiTable> {
 public:
  HeroWikiTable();

  const HeroWikiInfo* GetHeroWikiInfo(std::string_view key) const { return Find(key); }
  const HeroWikiInfo* GetHeroWikiInfoSafe(std::string_view key) const { return FindOrFirst(key); }
};
