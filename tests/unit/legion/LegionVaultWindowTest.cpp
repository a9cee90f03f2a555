/*
 * Tests the legion vault at two levels. The first three tests call the sorting, permission and
 * log-time functions directly on hand-made values, with no scene or server. The rest sign in
 * through a shared fixture, open the vault or its log, tap by caption and then judge by the
 * screen, by the record of drawn nodes or by how many requests of a method the server has counted.
 * Faults and account edits go in before the window opens, because it asks for its list on opening.
 */
#include <gtest/gtest.h>

#include "legion/LegionVaultLogWindow.h"
#include "legion/LegionVaultWindow.h"
#include "messages/LegionMessages.h"
#include "standins/server/services/LegionVault.h"
#include "support/DrawnRecord.h"
#include "support/Stage.h"

namespace {

// The permission may be left out, as sorting looks only at the type; the permission tests fill it
// in.
MsgVaultItem Stack(std::string name, std::string type, std::string permission = "") {
  MsgVaultItem item;
  item.item.name = std::move(name);
  item.item.type_reward = std::move(type);
  item.permission_id = std::move(permission);
  return item;
}

TEST(SortVaultTest, EquipmentFirstOrLastKeepsTheOrderWithinEachPart) {
  const std::vector<MsgVaultItem> server = {Stack("potion", "ITEM"), Stack("axe", "EQUIP"),
                                            Stack("tome", "ITEM"), Stack("bow", "EQUIP")};
  // Takes the items by value, since SortVault reorders in place: each expectation below starts
  // again from the server's order.
  const auto names = [](std::vector<MsgVaultItem> items, VaultOrder order) {
    SortVault(items, order);
    std::vector<std::string> result;
    for (const MsgVaultItem& item : items) result.push_back(item.item.name);
    return result;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names(server, VaultOrder::Server), (Names{"potion", "axe", "tome", "bow"}));
  // The split is stable: axe stays ahead of bow and potion ahead of tome, as the server sent them,
  // and only the two parts change places.
  EXPECT_EQ(names(server, VaultOrder::EquipmentFirst), (Names{"axe", "bow", "potion", "tome"}));
  EXPECT_EQ(names(server, VaultOrder::EquipmentLast), (Names{"potion", "tome", "axe", "bow"}));
}

TEST(CheckPermissionTest, EachFlagAdmitsItsOwnGradeOnly) {
  MsgVaultPermission officers;
  officers.id = "OFFICERS";
  // Only the flags set here admit anyone. A regular member is refused by OFFICERS because its flag
  // was left alone.
  officers.leader = officers.vice_leader = true;
  MsgVaultPermission newcomers;
  newcomers.id = "NEWCOMERS";
  newcomers.newbie = true;
  const std::vector<MsgVaultPermission> levels = {officers, newcomers};

  const struct {
    const char* permission;
    const char* grade;
    bool allowed;
  } kCases[] = {{"OFFICERS", "LEADER", true},          {"OFFICERS", "VICE_LEADER", true},
                {"OFFICERS", "REGULAR_MEMBER", false}, {"NEWCOMERS", "NEWBIE_MEMBER", true},
                {"NEWCOMERS", "LEADER", false},        {"UNKNOWN", "LEADER", false}};
  // The grades don't rank above one another: LEADER is refused by NEWCOMERS, whose one flag is for
  // newbies. A permission that matches no level refuses even the leader.
  for (const auto& [permission, grade, allowed] : kCases) {
    EXPECT_EQ(CheckPermission(levels, grade, Stack("x", "ITEM", permission)), allowed)
        << permission << " " << grade;
  }
  EXPECT_EQ(FindVaultPermission(levels, "UNKNOWN"), nullptr);
}

TEST(VaultLogTimeTest, DatesAndTimesAreTheDevicesLocalOnes) {
  setenv("TZ", "Asia/Seoul", 1);  // Nine hours ahead of UTC, with no summer time.
  // The C library picks up a changed TZ for certain only after tzset, so it follows both the
  // setting and the removal.
  tzset();
  // 2026-12-29 20:30 UTC is the next morning in Seoul.
  EXPECT_EQ(VaultLogDate(1798576200), "2026-12-30");
  // 20:30 plus nine hours is 29:30, which is 05:30 on the following day; the date above has to
  // roll over with it.
  EXPECT_EQ(VaultLogTime(1798576200), "05:30");
  // The zone belongs to the whole process, so tests that run later would otherwise inherit
  // Seoul's.
  unsetenv("TZ");
  tzset();
}

class LegionVaultWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }
};

TEST_F(LegionVaultWindowTest, TakeWaitsForARowThatTheGradeMayTake) {
  server.Edit([](standins::Account& account) {
    account.State<standins::LegionVault>().member_grade = "REGULAR_MEMBER";
  });
  Open<LegionVaultWindow>(&scene(), 10);
  player.WaitFor("Legion Vault");
  player.Tap("Take");          // Nothing chosen yet.
  player.Tap("Seal of Rank");  // For newcomers.
  player.Tap("Take");
  player.Tap("Warden's Axe");  // For officers.
  player.Tap("Take");
  // Three taps on Take have sent nothing: one with no row chosen and two on rows closed to a
  // regular member.
  EXPECT_EQ(server.Count("legion.vaulttake"), 0);
  player.Tap("Tome of Deeds");  // For everyone.
  // The latest row tapped replaces the refused one as the choice, so the same button now goes on
  // to ask for a count.
  player.Tap("Take");
  player.WaitFor("How Many to Take");
}

// A row across the screen: its plate by its corner at (10, 12), drawn 1.08 x 0.9; the icon by its
// bottom-left corner at (43, 117) in the ring of 76/3; the chosen row's mark on the plate's middle
// at x 325.
TEST_F(LegionVaultWindowTest, ARowIsLaidOutAcrossTheScreenAndTheChosenOneMarked) {
  Open<LegionVaultWindow>(&scene(), 10);
  player.WaitFor("Legion Vault");
  player.Tap("Warden's Axe");
  player.Wait(std::chrono::milliseconds(200));
  const std::vector<support::DrawnNode> rows = support::DrawnNodes();
  const auto number = [](const support::DrawnNode& row, const char* column) {
    return std::stof(row.at(column));
  };
  // Only the label carries the item's name. Its parent's id identifies the row, and the icon and
  // the mark are then matched against that id.
  std::string axe_row;
  for (const support::DrawnNode& row : rows) {
    if (row.at("text") == "Warden's Axe") axe_row = row.at("parent");
  }
  ASSERT_FALSE(axe_row.empty());
  int plates = 0, rings = 0, marks = 0, icons = 0;
  for (const support::DrawnNode& row : rows) {
    const std::string& source = row.at("source");
    if (source.starts_with("EquipIcon/AXE") && row.at("parent") == axe_row) {
      ++icons;
      EXPECT_EQ(number(row, "at_x"), 43);
      EXPECT_EQ(number(row, "at_y"), 117);
    }
    if (row.at("kind") != "frame") continue;
    if (source == "Legion_Common:15:3") {
      ++plates;
      // "left" is measured on the screen and "at_x" within the parent. Both being 10 means that
      // the row itself begins at the screen's left edge.
      EXPECT_EQ(number(row, "left"), 10) << "the list is as wide as the screen";
      EXPECT_EQ(number(row, "at_x"), 10);
      EXPECT_EQ(number(row, "at_y"), 12);
      EXPECT_NEAR(number(row, "scale_x"), 1.08, 0.001);
      EXPECT_NEAR(number(row, "scale_y"), 0.9, 0.001);
    } else if (source.starts_with("Window_Common:76:3")) {
      ++rings;
      EXPECT_NEAR(number(row, "scale_x"), 0.9, 0.001);
    } else if (source.starts_with("Legion_Common:38:5")) {
      ++marks;
      EXPECT_EQ(row.at("parent"), axe_row);
      EXPECT_EQ(number(row, "at_x"), 325);
    }
  }
  // Four rows give four plates and four rings, but one mark, since a single row is chosen.
  EXPECT_EQ(plates, 4);
  EXPECT_EQ(rings, 4);
  EXPECT_EQ(marks, 1);
  EXPECT_EQ(icons, 1);
}

// A log line's mark stands at (40, 30) in its line, by the middle of its left edge, level with the
// line's texts.
TEST_F(LegionVaultWindowTest, ALogLineBeginsWithItsMarkLevelWithItsTexts) {
  Open<LegionVaultLogWindow>(&scene(), 10);
  player.WaitFor("Date");
  const std::vector<support::DrawnNode> rows = support::DrawnNodes();
  int marks = 0;
  for (const support::DrawnNode& row : rows) {
    const std::string& source = row.at("source");
    if (row.at("kind") != "frame" ||
        (source != "Legion_Common:38:1" && source != "Legion_Common:38:2"))
      continue;
    ++marks;
    EXPECT_EQ(row.at("at_x"), "40.0");
    EXPECT_EQ(row.at("at_y"), "30.0");
    // Middles are compared rather than tops, because a mark and a label may differ in height. The
    // texts are found as the mark's own children.
    const float middle = std::stof(row.at("top")) + std::stof(row.at("height")) / 2;
    for (const support::DrawnNode& text : rows) {
      if (text.at("parent") != row.at("id") || text.at("kind") != "label") continue;
      EXPECT_NEAR(std::stof(text.at("top")) + std::stof(text.at("height")) / 2, middle, 1)
          << text.at("text");
    }
  }
  // The checks above run only for marks that were found, so an empty log would pass without this
  // count.
  EXPECT_GT(marks, 1);
}

TEST_F(LegionVaultWindowTest, CancellingTheStoreCountGoesBackToTheStorage) {
  Open<LegionVaultWindow>(&scene(), 10);
  player.WaitFor("Legion Vault");
  player.Tap("Store");
  player.WaitFor("Nothing selected");
  // The item is picked by its picture's path, not by a caption.
  player.Tap("Item/EXP_TOME.png");
  player.Tap("OK");
  player.WaitFor("How Many to Store");
  player.Tap("Cancel");
  // The storage comes back with its choice cleared, not with the tome still selected.
  player.WaitFor("Nothing selected");
  EXPECT_EQ(server.Count("legion.vaultgive"), 0);
}

TEST_F(LegionVaultWindowTest, ANewOrderIsAskedForOnceAndTheSameOrderNotAtAll) {
  Open<LegionVaultWindow>(&scene(), 10);
  player.WaitFor("Legion Vault");
  player.Tap("Arrival");
  player.WaitFor("In order of arrival");
  player.Tap("OK");
  // Gives a request sent by mistake time to reach the server before the count is read.
  player.Settle();
  // The one request is the list loaded on opening; confirming the order already in force adds
  // none.
  EXPECT_EQ(server.Count("legion.vaultindex"), 1);
  player.Tap("Arrival");
  player.Tap("Equipment first");
  player.Tap("OK");
  // The button's caption for the order differs from the option's text in the list, so this wait
  // can't be met by the option just tapped.
  player.WaitFor("Gear first");
  EXPECT_EQ(server.Count("legion.vaultindex"), 2);
}

TEST_F(LegionVaultWindowTest, ARefusedListClosesTheWindow) {
  // Set before the window opens, as its first request is the one to be refused.
  server.Break("legion.vaultindex", standins::Fault::Refuse("The vault is being counted."));
  Open<LegionVaultWindow>(&scene(), 10);
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
  EXPECT_FALSE(player.Sees("Legion Vault"));
}

}  // namespace
