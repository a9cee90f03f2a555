/*
 * Runs the pack_builder program on small source trees and examines what it leaves on disk. A test
 * writes sources into a temporary folder, calls Build, then reads the output files or the log.
 * Several tests build twice or more under different output names, so that results of changed
 * sources can be compared side by side.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/Paths.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class PackBuilderTest : public testing::Test {
 protected:
  void Write(const std::string& source, const std::string& text) {
    const fs::path path = folder_ / ("sources/" + source);
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  std::string Read(const std::string& name) {
    std::ostringstream bytes;
    // A file that cannot be opened reads as an empty string; Exists tells a missing file from an
    // empty one.
    bytes << std::ifstream(folder_ / name).rdbuf();
    return bytes.str();
  }

  bool Exists(const std::string& name) { return fs::exists(folder_ / name); }

  // What the builder prints is in the file "log" afterwards.
  bool Build(const std::string& output = "out") {
    // Changing into the temporary folder first keeps the paths relative, so messages name files as
    // "sources/a/a.pack:2" wherever the folder lies. Each run overwrites the log, so read it
    // before building again.
    const std::string command = "cd '" + folder_.path() + "' && '" + support::BuildDirectory() +
                                "/bin/pack_builder' sources " + output + " >log 2>&1";
    return std::system(command.c_str()) == 0;
  }

  support::TemporaryDirectory folder_;
};

TEST_F(PackBuilderTest, FeaturesShareTablesTextsAndAnimationFiles) {
  Write("a/a.pack",
        "[Ui.any]\n0,0 10x20 corner box name=Left\n1,0 100x60 corner box emoji=🔒 name=Locked\n"
        "[packaged]\nTable/*.csv\n");
  // The frames 2,1-2 share the captions in order: 2,1 gets Yes and 2,2 gets Not now, whose quotes
  // keep the space within one caption.
  Write("b/b.pack", "[Ui.any]\n2,1-2 30x10 center button text=Yes|\"Not now\"\n");
  Write("a/tables/Unit.csv", "id,name\n1,Pike\n");
  Write("b/tables/Unit.csv", "# Ranged\nid,name\n2,Bow\n");
  Write("a/texts/general.txt", "OK = OK\n");
  Write("b/texts/general.txt", "OK = OK\nGAP = \" a = b \"\n");
  ASSERT_TRUE(Build()) << Read("log");

  std::string table = Read("out/packaged/Table/Unit.csv");
  // Each byte of a packaged table is stored 0x5B higher than its character, so subtracting that
  // gives the text back. The two Unit tables have become one, with a single header, no comment
  // line and a comma closing each row.
  for (char& byte : table) byte -= 0x5B;
  EXPECT_EQ(table, "id,name,\n1,Pike,\n2,Bow,\n");
  // Both features give OK with the same text, which is allowed and yields one entry. The entries
  // come out sorted by key, and the quotes around GAP's text keep its outer spaces.
  EXPECT_EQ(Read("out/download/Table/Text/Localized_kr.dst"),
            "\"GAP\" = \" a = b \";\n\"OK\" = \"OK\";\n");
  // The last column is where an emoji is painted within the part, for the walk to see it as a mark.
  EXPECT_THAT(Read("out/captions.tsv"),
              AllOf(HasSubstr("\t10\t20\tUi:0:0\tLeft\tbox\t\n"),
                    HasSubstr("\t100\t60\tUi:1:0\tLocked\tbox\t28,8,43,43\n"),
                    HasSubstr("\t30\t10\tUi:2:2\tNot now\tbutton\t\n")));
}

// A file whose captions are given in a language has a copy, with them, in that language's folder
// of both halves; the others have none.
TEST_F(PackBuilderTest, CaptionsInALanguageMakeTheFilesCopyInItsFolder) {
  Write("a/a.pack",
        "[Ui.any]\n0,0-1 60x20 center button text=Yes|No text.KR=예|아니요\n[Plain.any]\n"
        "0,0 8x8 corner box\n[packaged]\nUi*\n");
  ASSERT_TRUE(Build()) << Read("log");
  for (const char* half : {"packaged", "download"}) {
    EXPECT_TRUE(Exists(fmt::format("out/{}/Localization/KR/Ui.any", half))) << half;
    EXPECT_TRUE(Exists(fmt::format("out/{}/Localization/KR/Ui_sheet0.png", half))) << half;
  }
  EXPECT_TRUE(Exists("out/packaged/Ui.any"));
  EXPECT_FALSE(Exists("out/download/Localization/KR/Plain.any"));
  // The captions are painted into the sheet, so the Korean copy must differ from the default one;
  // equal bytes would mean that the file was copied without its own captions.
  EXPECT_NE(Read("out/packaged/Localization/KR/Ui_sheet0.png"), Read("out/packaged/Ui_sheet0.png"));
  const std::string captions = Read("out/captions.tsv");
  EXPECT_THAT(captions, AllOf(HasSubstr("Localization/KR/Ui_sheet0.png\t"),
                              HasSubstr("\tUi:0:1\t아니요\tbutton\t\n"),
                              HasSubstr("\tUi:0:1\tNo\tbutton\t\n")));
  // Equal first and last positions mean a single occurrence. The check above has already shown
  // that the caption is there, so this cannot pass by finding none.
  EXPECT_EQ(captions.find("아니요"), captions.rfind("아니요")) << "once, for both halves";
}

// A caption may begin at its box's left edge, as a column of names does, instead of in its middle.
TEST_F(PackBuilderTest, ACaptionBeginsAtItsBoxsLeftWhenAskedTo) {
  Write("a/a.pack", "[Ui.any]\n0,0 200x40 corner text text=Keep textalign=left\n[packaged]\nUi*\n");
  ASSERT_TRUE(Build("left")) << Read("log");
  Write("a/a.pack",
        "[Ui.any]\n0,0 200x40 corner text text=Keep textalign=center\n[packaged]\nUi*\n");
  ASSERT_TRUE(Build("centred")) << Read("log");
  Write("a/a.pack", "[Ui.any]\n0,0 200x40 corner text text=Keep\n[packaged]\nUi*\n");
  // With no textalign the caption is centred, so this sheet must equal the centred one byte for
  // byte.
  ASSERT_TRUE(Build("plain")) << Read("log");
  EXPECT_NE(Read("left/packaged/Ui_sheet0.png"), Read("centred/packaged/Ui_sheet0.png"));
  EXPECT_EQ(Read("plain/packaged/Ui_sheet0.png"), Read("centred/packaged/Ui_sheet0.png"));
  Write("a/a.pack", "[Ui.any]\n0,0 200x40 corner text text=Keep textalign=right\n");
  // An alignment other than those known is refused with the file and line of the entry, and the
  // build fails instead of falling back to the centre.
  EXPECT_FALSE(Build("right"));
  EXPECT_THAT(Read("log"), HasSubstr("a.pack:2: error"));
}

// A picture's caption may be lettered as the game letters its own, plain and unoutlined, so that a
// picture button stands beside the game's buttons alike.
TEST_F(PackBuilderTest, ACaptionIsLetteredPlainWhenAskedTo) {
  // Only the weight varies between builds, and each goes into its own folder, so a difference
  // between two pictures comes from the lettering alone.
  const auto build = [&](const std::string& name, const std::string& weight) {
    Write("a/a.pack", "[pictures]\nUi/go.png 200x60 button text=Go textcolor=white" + weight +
                          "\n[packaged]\nUi/*\n");
    return Build(name);
  };
  ASSERT_TRUE(build("regular", " textweight=regular")) << Read("log");
  ASSERT_TRUE(build("bold", " textweight=bold")) << Read("log");
  ASSERT_TRUE(build("plain", "")) << Read("log");
  EXPECT_NE(Read("regular/packaged/Ui/go.png"), Read("bold/packaged/Ui/go.png"));
  // Bold is the weight used when none is given.
  EXPECT_EQ(Read("plain/packaged/Ui/go.png"), Read("bold/packaged/Ui/go.png"));
  EXPECT_FALSE(build("light", " textweight=light"));
  EXPECT_THAT(Read("log"), HasSubstr("a.pack:2: error"));
}

// A window whose exit stands lower than most has a title band that reaches further down.
TEST_F(PackBuilderTest, ADialogsTitleBandReachesAsFarAsAskedTo) {
  const auto build = [&](const std::string& name, const std::string& band) {
    Write("a/a.pack", "[Ui.any]\n0,0 300x200 corner dialog" + band + "\n[packaged]\nUi*\n");
    return Build(name);
  };
  ASSERT_TRUE(build("deep", " band=130")) << Read("log");
  ASSERT_TRUE(build("usual", " band=100")) << Read("log");
  ASSERT_TRUE(build("plain", "")) << Read("log");
  EXPECT_NE(Read("deep/packaged/Ui_sheet0.png"), Read("plain/packaged/Ui_sheet0.png"));
  // A band of 100 is the default, so naming it changes nothing, while 130 gives a different sheet.
  EXPECT_EQ(Read("usual/packaged/Ui_sheet0.png"), Read("plain/packaged/Ui_sheet0.png"));
}

TEST_F(PackBuilderTest, NamesTheFileAndLineOfEveryBadOrDoubledEntry) {
  Write("a/a.pack", "[Ui.any]\n0,0-3 8x8 corner box\n1,0 8x8 corner blob\n2,0 8 corner box\n");
  Write("b/b.pack", "[Ui.any]\n\n0,2 8x8 corner box\n[pictures]\n../x.png 8x8 box\n");
  Write("a/texts/city.txt", "GATE = Gate\nSITE = https://example.org\n");
  // The same key with a different text is an error, unlike a key repeated with the same text. The
  // tables below clash likewise, because their headers differ.
  Write("b/texts/city.txt", "GATE = Door\n");
  Write("a/tables/Unit.csv", "id,name\n");
  Write("b/tables/Unit.csv", "id,title\n");
  EXPECT_FALSE(Build());
  // A single run must report them all, so the builder has to carry on after the first bad entry.
  for (const char* line :
       {"a.pack:3: error: unknown role", "a.pack:4: error", "b.pack:5: error",
        "b.pack:3: error: frame 0,2 of Ui.any is already given at sources/a/a.pack:2",
        "a/texts/city.txt:2: error", "b/texts/city.txt:1: error", "b/tables/Unit.csv:1: error"}) {
    EXPECT_THAT(Read("log"), HasSubstr(line));
  }
}

TEST_F(PackBuilderTest, AnUpdateRemakesOnlyWhatChangedAndEqualsAFreshBuild) {
  // Both versions of the pack start with this text, so these entries stay the same and on the same
  // lines when the icons below them change.
  const std::string unchanged =
      "[sounds]\nHit.wav thud\n[pictures]\nLand.jpg 64x64 scene emoji=🌲\n";
  Write("a/a.pack", unchanged + "Icon_{08-10}.png 16x16 icon text={}\n");
  ASSERT_TRUE(Build()) << Read("log");
  ASSERT_TRUE(Exists("out/download/Icon_10.png"));
  ASSERT_TRUE(Build());
  // A build with nothing to do prints nothing.
  EXPECT_EQ(Read("log"), "");

  const auto painted_at = fs::last_write_time(folder_ / "out/download/Land.jpg");
  Write("a/a.pack", unchanged + "Icon_{08-09}.png 16x16 icon text={} color=red|blue\n");
  ASSERT_TRUE(Build());
  // An unchanged modification time shows that the picture was not painted again; equal contents
  // alone would not tell.
  EXPECT_TRUE(fs::last_write_time(folder_ / "out/download/Land.jpg") == painted_at);
  // The range now ends at 09, so the update has to remove the picture that no entry asks for any
  // more.
  EXPECT_FALSE(Exists("out/download/Icon_10.png"));

  ASSERT_TRUE(Build("fresh"));
  for (const char* number : {"1", "2", "3", "4", "5"}) {
    const std::string archive = std::string("/archives/pack") + number + ".zip";
    EXPECT_TRUE(Exists("out" + archive));
    // The archives can be equal only if their bytes depend on the sources and not on the time of
    // building or the steps taken to get there. EXPECT_EQ would print both archives whole on a
    // mismatch.
    EXPECT_TRUE(Read("out" + archive) == Read("fresh" + archive)) << archive;
  }
}

}  // namespace
