/*
 * Writes, reads and logs through real files, covering new directories, short reads, failures and a
 * recorder that is switched on late.
 */
#include "File/SvLogRecoder.h"
#include "File/XeStreamFile.h"
#include "support/ResourceTest.h"

namespace {

using XeStreamFileTest = support::ResourceTest;

TEST_F(XeStreamFileTest, WritesIntoNewDirectoriesAndReadsUpToTheEnd) {
  ASSERT_TRUE(WriteWholeFile("a/b/file.bin", "a longer text", FILEDATATYPE::Binary));
  // The shorter text must replace the longer one whole, with none of its tail left.
  ASSERT_TRUE(WriteWholeFile("a/b/file.bin", "abc", FILEDATATYPE::Text));
  XeStreamReadFile file;
  ASSERT_TRUE(file.Open("a/b/file.bin", FILEDATATYPE::Binary));
  // Five bytes are asked for and three exist: the read succeeds and leaves the last two as they
  // were.
  std::string buffer = "-----";
  EXPECT_TRUE(file.Read(buffer));
  EXPECT_EQ(buffer, "abc--");
}

TEST_F(XeStreamFileTest, FailuresAreReported) {
  // Without a ".", the last component is made as a directory too.
  EXPECT_FALSE(WriteWholeFile("cache/list", "x", FILEDATATYPE::Binary));
  XeStreamReadFile file;
  EXPECT_FALSE(file.Open("cache/list", FILEDATATYPE::Binary));
  std::string buffer = "--";
  EXPECT_FALSE(file.Read(buffer));
  EXPECT_EQ(buffer, "--");
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("not Ready"));

  // Linux lets this device be opened but fails its writes for lack of space, so the write itself
  // is tested.
  EXPECT_FALSE(WriteWholeFile("/dev/full", "x", FILEDATATYPE::Binary));
}

TEST_F(XeStreamFileTest, ALogRecorderKeepsOnlyWhatCameWhileItWasOn) {
  SvLogRecoder recorder;
  recorder.AddLogMessage("ignored");
  recorder.On("duel.log");
  recorder.AddLogMessage("one");
  recorder.Print();
  recorder.AddLogMessage("two");
  // The second print adds only "two"; "one" is not written again.
  recorder.Print();
  EXPECT_EQ(Read(Writable("Table_Dev/duel.log")), "one\ntwo\n");
}

}  // namespace
