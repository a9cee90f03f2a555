#include "Common/Widgets/Palette.h"
#include "Conquest/ConquestInfoBar.h"
#include "engine/text/Label.h"
#include "messages/Records.h"
#include "support/Stage.h"

namespace {

using ConquestInfoBarTest = support::Stage;

// Each side's count stands clear of the crossed swords beside it, however long it is.
TEST_F(ConquestInfoBarTest, TheCountsStandClearOfTheSwords) {
  MsgCtf ctf;
  ctf.battle_phase = "SETUP";
  ctf.ally_unit_count = 750;
  ctf.enemy_unit_count = 1050000;
  ctf.legions.resize(2);
  ConquestInfoBar bar(&scene(), ctf, 2);
  player.Settle();
  const std::vector<support::Seen> swords = player.FindAll("Troops");
  ASSERT_EQ(swords.size(), 2u);
  // Written with thousands separators, as the game's big numbers are.
  for (const char* count : {"750", "1,050,000"}) {
    const engine::Rect text = player.Find(count)->bounds;
    for (const support::Seen& sword : swords) {
      EXPECT_TRUE(text.Intersection(sword.bounds).IsEmpty()) << count;
    }
  }
}

const engine::Label* FindLabel(const engine::Node& node, std::string_view text) {
  if (const auto* label = dynamic_cast<const engine::Label*>(&node);
      label && label->GetText() == text)
    return label;
  for (const auto& child : node.GetChildren()) {
    if (const engine::Label* found = FindLabel(*child, text)) return found;
  }
  return nullptr;
}

// A phase without an end says so in its own colour, also when the one before had no end either.
TEST_F(ConquestInfoBarTest, AnEndlessPhaseIsWrittenInItsOwnColour) {
  MsgCtf ctf;
  ctf.battle_phase = "STANDBY";
  ctf.phase_ends_in = 0;
  ConquestInfoBar bar(&scene(), ctf, 2);
  const engine::Label* closed = FindLabel(scene(), "Closed");
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(closed->GetColor(), palette::kAmber);

  ctf.battle_phase = "BATTLE";
  bar.Update(ctf, true);
  closed = FindLabel(scene(), "Closed");
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(closed->GetColor(), palette::kRed);

  ctf.phase_ends_in = 60;  // A phase with an end shows its countdown instead.
  bar.Update(ctf, true);
  EXPECT_EQ(FindLabel(scene(), "Closed"), nullptr);
}

// The phase word of a new phase is fitted to its box as the first one was, on one line.
TEST_F(ConquestInfoBarTest, ANewPhaseWordStaysInItsBox) {
  MsgCtf ctf;
  ctf.battle_phase = "SETUP";
  ctf.phase_ends_in = 600;
  ctf.legions.resize(2);
  ConquestInfoBar bar(&scene(), ctf, 2);
  ctf.battle_phase = "STANDBY";
  bar.Update(ctf, true);
  player.Settle();
  const auto word = player.Find("Standing by");
  ASSERT_TRUE(word);
  EXPECT_LE(word->bounds.GetSize().height, 30);
}

}  // namespace
