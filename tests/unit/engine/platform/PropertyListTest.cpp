/*
 * Parses plist text from strings and checks both sides: values read through chained lookups and
 * conversions, and documents for which Parse gives nothing.
 */
#include <gmock/gmock.h>

#include "engine/platform/PropertyList.h"

namespace engine {
namespace {

TEST(PropertyListTest, ReadsNestedValuesAndConvertsScalars) {
  const auto list = PropertyList::Parse(R"(<?xml version="1.0"?><!DOCTYPE plist>
      <plist version="1.0"><dict>
        <key>Plain</key><array><dict><key>PosX</key><string>-120</string></dict><true/></array>
        <key>size</key><string>{12, -3.5}</string>
        <key>name</key><string>R2 &amp; co</string>
        <key>huge</key><integer>99999999999</integer>
      </dict></plist>)");
  ASSERT_TRUE(list);
  const auto& plain = (*list)["Plain"].GetItems();
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[0]["PosX"].AsInt(), -120);
  EXPECT_TRUE(plain[1].AsBool());
  EXPECT_THAT((*list)["size"].AsFloats(), testing::ElementsAre(12, -3.5f));
  EXPECT_EQ((*list)["name"].AsString(), "R2 & co");
  // Text that is no number, and an integer too large for 32 bits, give the caller's default rather
  // than a partial or wrapped value.
  EXPECT_EQ((*list)["name"].AsInt(7), 7);
  EXPECT_EQ((*list)["huge"].AsInt(7), 7);
  // Looking up a missing key gives a value that can itself be looked up, so the chain ends in the
  // fallback.
  EXPECT_EQ((*list)["no"]["such"].AsString("fallback"), "fallback");
}

TEST(PropertyListTest, RefusesMalformedDocuments) {
  std::string bottomless;
  // At this depth a parser that recursed without a limit could exhaust the stack.
  for (int i = 0; i < 100'000; ++i) bottomless += "<array>";
  for (const std::string& xml : std::vector<std::string>{
           "", "words", "<plist/>", "<plist><dict>", "<dict><key>odd</key></dict>",
           "<dict><string>a</string><string>b</string></dict>",
           "<dict><key>a</key><key>b</key></dict>", bottomless}) {
    EXPECT_FALSE(PropertyList::Parse(xml)) << xml.substr(0, 60);
  }
}

}  // namespace
}  // namespace engine
