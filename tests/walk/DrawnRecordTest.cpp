// The record that the walk writes beside each screenshot names a frame of the pack, its place, size
// and draw order, and the key of a text, as the code laid them out.
#include <gmock/gmock.h>

#include <algorithm>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "support/DrawnRecord.h"
#include "support/Stage.h"

namespace {

using Line = support::DrawnNode;

// The row that offers a lord, 640 x 130 from its corner, and the master book's stamp, 76 x 76 from
// its middle.
constexpr Frame kRow{60, 2};
constexpr Frame kStamp{82, 6};

// The one line whose cells hold these values.
const Line& Only(const std::vector<Line>& lines, const Line& cells) {
  const Line* found = nullptr;
  for (const Line& line : lines) {
    if (!std::ranges::all_of(cells,
                             [&](const auto& cell) { return line.at(cell.first) == cell.second; }))
      continue;
    EXPECT_EQ(found, nullptr) << "two lines have " << testing::PrintToString(cells);
    found = &line;
  }
  if (!found) throw std::runtime_error("no line has " + testing::PrintToString(cells));
  return *found;
}

class DrawnRecordTest : public support::Stage {};

TEST_F(DrawnRecordTest, NamesEachFrameWithItsPlaceSizeAndOrder) {
  AniFileData* windows = GetAniFile(AniFile::WindowCommon);
  engine::Sprite* row = LayerAddSprite(&scene(), windows, kRow, {40, 200}, {.z = 3});
  SpriteAddSprite(row, windows, kStamp, {100, 50}, {.z = 2, .scale = 0.5f});
  player.Settle();
  const std::vector<Line> lines = support::DrawnNodes();

  // The frame sprite, and the one part that it is made of.
  const Line& frame = Only(lines, {{"kind", "frame"}, {"source", "Window_Common:60:2"}});
  EXPECT_EQ(Only(lines, {{"kind", "picture"}, {"source", "Window_Common:60:2"}}).at("parent"),
            frame.at("id"));
  EXPECT_EQ(frame.at("role"), "row");
  EXPECT_EQ(frame.at("left"), "40.0");
  EXPECT_EQ(frame.at("top"), "200.0");
  EXPECT_EQ(frame.at("width"), "640.0");
  EXPECT_EQ(frame.at("height"), "130.0");
  EXPECT_EQ(frame.at("z"), "3");

  // The stamp on the row: its origin at (100, 50) from the row's, half its size.
  const Line& stamp = Only(lines, {{"kind", "frame"}, {"source", "Window_Common:82:6"}});
  EXPECT_EQ(stamp.at("parent"), frame.at("id"));
  EXPECT_EQ(stamp.at("at_x"), "100.0");
  EXPECT_EQ(stamp.at("at_y"), "50.0");
  EXPECT_EQ(stamp.at("x"), "140.0");
  EXPECT_EQ(stamp.at("y"), "250.0");
  EXPECT_EQ(stamp.at("scale_x"), "0.500");
  EXPECT_EQ(stamp.at("width"), "38.0");
  EXPECT_GT(std::stoi(stamp.at("order")), std::stoi(frame.at("order")));
}

TEST_F(DrawnRecordTest, GivesTheKeyThatATextWasLookedUpBy) {
  CreateSvLabelEx(&scene(), XeLocalizedString("REWARD_GET"), {200, 300}, {.size = 25});
  const std::string rank_text = fmt::format("Rank {}", 12);
  ASSERT_EQ(XeLocalizedString("RANK_TOP"), "Rank %d");
  CreateSvLabelEx(&scene(), rank_text, {200, 400}, {.size = 20});
  CreateSvLabelEx(&scene(), "Aldric", {200, 500}, {});
  player.Settle();
  const std::vector<Line> lines = support::DrawnNodes();

  const Line& claim = Only(lines, {{"text", "Claim"}});
  EXPECT_EQ(claim.at("text_key"), "REWARD_GET");
  EXPECT_EQ(claim.at("key_match"), "exact");
  EXPECT_EQ(claim.at("font_size"), "25.0");
  const Line& rank = Only(lines, {{"text", "Rank 12"}});
  EXPECT_EQ(rank.at("text_key"), "RANK_TOP");
  EXPECT_EQ(rank.at("key_match"), "format");
  EXPECT_EQ(Only(lines, {{"text", "Aldric"}}).at("text_key"), "");
}

}  // namespace
