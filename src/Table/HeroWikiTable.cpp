#include "Table/HeroWikiTable.h"

HeroWikiInfo HeroWikiInfo::FromRow(const TableRow& row) {
  return {
      .key = row.Text(0),
      .category = row.Text(1),
      .grade = row.Text(2),
      .sources = {row.Flag(3), row.Flag(4), row.Flag(5), row.Flag(6), row.Flag(7), row.Flag(8)},
  };
}

HeroWikiTable::HeroWikiTable() : TableCSVParser("HeroWikiTable Data Err") {
  _Read("Table/Wiki/HeroWikiTable.csv");
}
