// The tables of rows keep the number of rows that their code relies on: each says it beside the
// table, so that a row lost or added on the way is a build error rather than a screen short of one.
#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <string>

#include "walk/GameSources.h"

namespace {

// A row table: a table of the file's own rows, or of pairs, whose length its rows give.
std::vector<std::string> RowTablesWithoutTheirSize(const std::string& source) {
  static const std::regex table(
      R"((?:^|\n)(?:static |inline )*(?:constexpr|const) (?:const )?([\w:<>, ]+?) (\w+)\[(\w*)\]\s*=?\s*\{)");
  static const std::regex row_kind(R"(\bstruct\s+(\w+)\s*\{)");
  std::set<std::string> rows;
  for (auto match = std::sregex_iterator(source.begin(), source.end(), row_kind);
       match != std::sregex_iterator(); ++match) {
    rows.insert((*match)[1]);
  }
  std::vector<std::string> unsized;
  for (auto match = std::sregex_iterator(source.begin(), source.end(), table);
       match != std::sregex_iterator(); ++match) {
    const std::string kind = (*match)[1];
    const std::string name = (*match)[2];
    if (!rows.contains(kind) && !kind.starts_with("std::pair<")) continue;
    const std::regex asserted(R"(static_assert\(std::s?size\()" + name + R"(\)\s*==)");
    // A length in the brackets is no check: the rows that it misses are made of zeros.
    if ((*match)[3].length() > 0 || !std::regex_search(source, asserted)) unsized.push_back(name);
  }
  return unsized;
}

TEST(RowTables, ReadATableOfTheFilesRowsAsOne) {
  const std::string source = R"(
struct Row { int a; const char* b; };
constexpr Row kAsserted[] = {{1, "a"}, {2, "b"}};
static_assert(std::size(kAsserted) == 2);
constexpr Row kUnasserted[] = {{1, "a"}};
constexpr Row kBounded[kCount] = {{1, "a"}};
static_assert(std::size(kBounded) == kCount);
constexpr std::pair<int, int> kPairs[] = {{1, 2}};
constexpr int kNumbers[] = {1, 2, 3};
)";
  EXPECT_THAT(RowTablesWithoutTheirSize(source),
              testing::ElementsAre("kUnasserted", "kBounded", "kPairs"));
}

TEST(RowTables, EveryTableOfRowsAssertsItsSize) {
  for (const auto& [path, source] : game_sources::ReadGameSources()) {
    for (const std::string& table : RowTablesWithoutTheirSize(source)) {
      ADD_FAILURE() << path.string() << ": " << table
                    << " is a table of rows with no static_assert on its size";
    }
  }
}

}  // namespace
