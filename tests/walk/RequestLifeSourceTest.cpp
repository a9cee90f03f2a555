// The windows keep to the request life: each request of a window is awaited through its base, whose
// options name what a refusal and a failure do, so that no window writes that life by hand.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "walk/GameSources.h"

namespace {

namespace fs = std::filesystem;
using game_sources::ReadGameClasses;

int LineOf(const std::string& source, std::ptrdiff_t position) {
  return 1 + static_cast<int>(std::count(source.begin(), source.begin() + position, '\n'));
}

// A receiver built by hand, `{this, &X::OnReply}`, whose failure, without a member, goes wherever
// the request object takes it, and whose refusal each member tests for itself.
TEST(RequestLifeOfTheWindows, NoWindowBuildsAReceiverByHand) {
  const auto& game = ReadGameClasses();
  static const std::regex raw(R"(^\{\s*this\s*,\s*&\s*(\w+)::(\w+))");
  for (const auto& entry : fs::recursive_directory_iterator(game_sources::Root())) {
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h") continue;
    const std::string source = game_sources::WithoutComments(game_sources::Read(entry.path()));
    // The expression only where a brace opens, which is quicker than across the whole file.
    for (auto brace = source.find('{'); brace != std::string::npos;
         brace = source.find('{', brace + 1)) {
      std::smatch match;
      const std::string near = source.substr(brace, 160);
      if (!std::regex_search(near, match, raw)) continue;
      const std::string owner = match[1];
      EXPECT_FALSE(game.window_classes.contains(owner))
          << entry.path().lexically_relative(game_sources::Root()).string() << ":"
          << LineOf(source, static_cast<std::ptrdiff_t>(brace)) << ": " << owner
          << " sends a request to " << match[2] << " by a receiver of its own; Await(&" << owner
          << "::" << match[2] << ", options) names its policy";
    }
  }
}

// Whether a class holds a request life: a window through its base, anything else as a member of
// its own, or one that it borrows.
bool HoldsARequestLife(const std::string& name, const game_sources::ClassInfo& info) {
  static const std::regex member(R"(\bRequestLife\s*&?\s*\w+\s*(\{[^;]*\})?\s*;)");
  return ReadGameClasses().window_classes.contains(name) || std::regex_search(info.body, member);
}

// A state in which a holder of a request life waits for an answer, which the life's busy() already
// tells.
TEST(RequestLifeOfTheWindows, NothingThatHoldsARequestLifeKeepsAStateForWaiting) {
  static const std::regex enumeration(R"(\benum\s+class\s+\w+[^{;]*\{([^}]*)\})");
  static const std::regex waiting(R"(\bWaiting\w*)");
  int holders = 0;
  for (const auto& [name, info] : ReadGameClasses().classes) {
    if (!HoldsARequestLife(name, info)) continue;
    ++holders;
    const std::string& body = info.body;
    for (auto match = std::sregex_iterator(body.begin(), body.end(), enumeration);
         match != std::sregex_iterator(); ++match) {
      const std::string values = (*match)[1];
      std::smatch found;
      if (!std::regex_search(values, found, waiting)) continue;
      ADD_FAILURE() << name << " keeps a state " << found.str()
                    << "; while a request is awaited its request life is busy by itself";
    }
  }
  EXPECT_GT(holders, static_cast<int>(ReadGameClasses().window_classes.size()))
      << "the classes that hold a request life of their own are not found";
}

// A member that takes the whole response only to test it for a refusal, and reads nothing else
// of it, does by hand what a refusal member names: the refusal's way is then lost in its body.
TEST(RequestLifeOfTheWindows, NoMemberTestsForARefusalByHand) {
  static const std::regex member(
      R"(\bvoid\s+(\w+)::(\w+)\(\s*const\s+Response<[\w:]+>\s*&\s*(\w+)\s*\)\s*\{)");
  for (const auto& entry : fs::recursive_directory_iterator(game_sources::Root())) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string source = game_sources::WithoutComments(game_sources::Read(entry.path()));
    for (auto match = std::sregex_iterator(source.begin(), source.end(), member);
         match != std::sregex_iterator(); ++match) {
      const auto open = static_cast<size_t>(match->position() + match->length());
      size_t close = open;
      for (int depth = 1; close < source.size() && depth > 0; ++close) {
        if (source[close] == '{') ++depth;
        if (source[close] == '}') --depth;
      }
      const std::string body = source.substr(open, close - open);
      const std::string name = (*match)[3];
      const std::regex tested(R"(if\s*\(\s*!\s*)" + name + R"(\.reply\s*\))");
      const std::regex read_otherwise(R"(\b)" + name + R"(\.(?!reply\b)\w+)");
      if (!std::regex_search(body, tested) || std::regex_search(body, read_otherwise)) continue;
      ADD_FAILURE() << entry.path().lexically_relative(game_sources::Root()).string() << ":"
                    << LineOf(source, match->position()) << ": " << (*match)[1]
                    << "::" << (*match)[2]
                    << " tests its response for a refusal by hand; Await with a refusal member "
                       "and a member of the plain reply says what a refusal does";
    }
  }
}

}  // namespace
