/*
 * Feeds malformed text to the parsers of rigs, particles and atlases and expects them to refuse it
 * whole, then runs the same parsers over the effects in the built pack. The rig and particle lists
 * are each preceded by a well-formed input in the same wrapping, so a refusal comes from the flaw
 * and not from the wrapping.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/effects/Atlas.h"
#include "engine/effects/ParticleData.h"
#include "engine/effects/RigData.h"
#include "engine/platform/FileSystem.h"
#include "support/Paths.h"

namespace engine {
namespace {

std::string Repeated(std::string_view text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

TEST(EffectFormatsTest, MalformedTimelinesAreRefused) {
  // Wraps tracks in a file with one node, "a", and one sequence of a second, so a track that names
  // "b" has no target.
  const auto with_tracks = [](const std::string& tracks) {
    return R"({"children": [{"name": "a"}], "sequences": {"s": {"duration": 1, )" + tracks + "}}}";
  };
  ASSERT_TRUE(RigData::Parse(with_tracks(R"("a.x": [0, 1], /* fine */)")));
  // Misspelled keys, unknown targets, unknown eases and key times that run backwards are refused,
  // not skipped. The last two inputs nest 200,000 and 50,000 levels deep, where a parser that
  // recursed without a limit could exhaust the stack.
  for (const std::string& json :
       std::vector<std::string>{"",
                                "[]",
                                "{",
                                R"({"chlidren": []})",
                                R"({"children": [1]})",
                                R"({"scale": 1e30})",
                                R"({"pos": [1, 2, 3]})",
                                R"({"pos": []})",
                                R"({"color": "#12345g"})",
                                R"({"autoplay": "none"})",
                                R"({"sequences": {"s": {}}})",
                                with_tracks(R"("b.x": [0])"),
                                with_tracks(R"("a.z": [0])"),
                                with_tracks(R"("a.x": [])"),
                                with_tracks(R"("a.x": [[0]])"),
                                with_tracks(R"("a.x": [[1, 0], [0, 1]])"),
                                with_tracks(R"("a.x": [[0, 1, "wobble"]])"),
                                with_tracks(R"("next": "none")"),
                                Repeated("[", 200'000),
                                Repeated(R"({"children": [)", 50'000) + Repeated("]}", 50'000)}) {
    // Cut to 120 characters, or a failure on a deeply nested input would print hundreds of
    // thousands.
    EXPECT_FALSE(RigData::Parse(json)) << json.substr(0, 120);
  }
}

TEST(EffectFormatsTest, MalformedParticlesAndAtlasesAreRefused) {
  // Supplies a life up front, so that the key under test is what decides the outcome.
  const auto with = [](const std::string& key, const std::string& value) {
    return "<dict><key>life</key><real>1</real><key>" + key + "</key><string>" + value +
           "</string></dict>";
  };
  ASSERT_TRUE(ParticleData::Parse(with("speed", "-5 5")));
  // A range may reach below zero for speed, as "-5 5" above shows, but a rate may not be negative.
  for (const std::string& xml : std::vector<std::string>{
           "", "<array/>", "<dict/>", with("life", "0 1"), with("sped", "1"), with("speed", "fast"),
           with("speed", "1..2"), with("burst", "1e20"), with("rate", "-1"), with("colors", "")}) {
    EXPECT_FALSE(ParticleData::Parse(xml)) << xml;
  }
  // An atlas names its picture first; a region is then a name and exactly four numbers. These lack
  // the picture, have three numbers and have five.
  for (const char* text : {"wing 0 0 1 1", "a.png\nwing 0 0 1", "a.png\nwing 0 0 1 1 1"}) {
    EXPECT_FALSE(Atlas::Parse(text)) << text;
  }
}

// At run time a malformed effect is only a warning and an empty node, which no journey would
// notice.
TEST(EffectFormatsTest, EveryEffectInThePackIsWellFormed) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(support::BuildDirectory() + "/pack")) {
    const std::string path = entry.path();
    // Called only once an ending matches, since the iteration also yields directories and other
    // kinds of file.
    const auto bytes = [&path] { return FileSystem::Read(path).value(); };
    if (path.ends_with(".tln") || path.ends_with(".json")) {
      EXPECT_TRUE(RigData::Parse(bytes(), path)) << path;
    } else if (path.ends_with(".atlas")) {
      EXPECT_TRUE(Atlas::Parse(bytes(), path)) << path;
    } else if (path.ends_with(".plist") && !path.ends_with("/WorldAreaPos.plist")) {
      EXPECT_TRUE(ParticleData::Parse(bytes(), path)) << path;
    }
    ++files;
  }
  // An empty pack would pass the loop without a single check.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace engine
