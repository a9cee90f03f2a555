// The windows keep to the request life: each request of a window is awaited through its base, whose
// options name what a refusal and a failure do, so that no window writes that life by hand.
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

#include "walk/GameSources.h"
#include "walk/StateSources.h"

namespace {

using game_sources::ReadGameClasses;

int LineOf(const std::string& source, std::ptrdiff_t position) {
  return 1 + static_cast<int>(std::count(source.begin(), source.begin() + position, '\n'));
}

// A receiver built by hand, `{this, &X::OnReply}`, whose failure, without a member, goes wherever
// the request object takes it, and whose refusal each member tests for itself.
TEST(RequestLifeOfTheWindows, NoWindowBuildsAReceiverByHand) {
  const auto& game = ReadGameClasses();
  static const std::regex raw(R"(^\{\s*this\s*,\s*&\s*(\w+)::(\w+))");
  for (const auto& [path, source] : game_sources::ReadGameSources()) {
    // The expression only where a brace opens, which is quicker than across the whole file.
    for (auto brace = source.find('{'); brace != std::string::npos;
         brace = source.find('{', brace + 1)) {
      std::smatch match;
      const std::string near = source.substr(brace, 160);
      if (!std::regex_search(near, match, raw)) continue;
      const std::string owner = match[1];
      EXPECT_FALSE(game.window_classes.contains(owner))
          << path.string() << ":" << LineOf(source, static_cast<std::ptrdiff_t>(brace)) << ": "
          << owner << " sends a request to " << match[2] << " by a receiver of its own; Await(&"
          << owner << "::" << match[2] << ", options) names its policy";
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

// The same wait under any name: a state that a class enters as it sends, or starts in when it
// sends as it is made, and in which its poll does nothing until the answer moves it on.
TEST(RequestLifeOfTheWindows, NoStateOfAHolderOnlyWaitsForTheAnswer) {
  const auto& game = ReadGameClasses();
  const auto& methods = game_sources::ReadGameMethods();
  int enums_read = 0;
  for (const auto& [name, info] : game.classes) {
    if (!HoldsARequestLife(name, info)) continue;
    const auto own = methods.find(name);
    if (own == methods.end()) continue;
    for (const auto& enumeration : game_sources::StateEnums(info.body)) {
      ++enums_read;
      for (const std::string& state :
           game_sources::StatesEnteredAsItSends(name, own->second, enumeration)) {
        if (!game_sources::PollDoesNothingIn(own->second, enumeration.name, state)) continue;
        ADD_FAILURE() << name << " waits for an answer in " << enumeration.name << "::" << state
                      << ", where its poll does nothing; its request life's busy() tells that";
      }
    }
  }
  EXPECT_GT(enums_read, 100) << "the states of the holders are not found";
}

// The reading of a state machine, on a class that waits as it is made and as it refreshes, and
// whose last state and a warning's also do nothing, but are not entered as it sends.
TEST(RequestLifeOfTheWindows, AStateOfWaitingIsFoundUnderAnyName) {
  const std::string source = R"(
class Field : public CallbackTarget {
  enum class Phase { Asking = 0, Idle = 2, Refreshing = 3, Shown = 4, Warning = 5, Left = 9 };
  void Leave() { phase_ = Phase::Left; }
  RequestLife life_;
  Phase phase_ = Phase::Asking;
};
Field::Field(Bar& bar) : bar_(bar), layer_{Make()} { Ask(); }
void Field::Ask() { life_.Await(this, &Field::OnInfo, {}); }
void Field::Refresh() {
  phase_ = Phase::Refreshing;
  SvNetAPI::Create().info(life_.Await(this, &Field::OnInfo, {}));
}
void Field::Show() { phase_ = Phase::Shown; }
void Field::Pick(int count) {
  if (count == 0) {
    phase_ = Phase::Warning;
    return;
  }
  life_.Await(this, &Field::OnInfo, {});
}
void Field::OnInfo(const Reply& reply) { phase_ = reply.ok ? Phase::Idle : Phase::Left; }
int Field::ProcLogic() {
  switch (phase_) {
    case Phase::Asking: break;
    case Phase::Idle:
      if (Tapped()) Refresh();
      if (Other()) Show();
      if (Third()) Pick(Count());
      break;
    case Phase::Warning: break;
    case Phase::Refreshing:
    case Phase::Left: return 0;
    case Phase::Shown: { Poll(); break; }
  }
  return 0;
}
)";
  game_sources::Methods methods;
  game_sources::ReadMethods(source, methods);
  const auto& field = methods["Field"];
  const auto enums = game_sources::StateEnums(source);
  ASSERT_EQ(enums.size(), 1U);
  EXPECT_EQ(enums[0].start, "Asking");
  const auto entered = game_sources::StatesEnteredAsItSends("Field", field, enums[0]);
  EXPECT_THAT(entered, testing::UnorderedElementsAre("Asking", "Refreshing"));
  for (const auto& [state, nothing] : {std::pair{"Asking", true},
                                       {"Refreshing", true},
                                       {"Left", true},
                                       {"Warning", true},
                                       {"Idle", false},
                                       {"Shown", false}}) {
    EXPECT_EQ(game_sources::PollDoesNothingIn(field, "Phase", state), nothing) << state;
  }
}

// A member that takes the whole response only to test it for a refusal, and reads nothing else
// of it, does by hand what a refusal member names: the refusal's way is then lost in its body.
TEST(RequestLifeOfTheWindows, NoMemberTestsForARefusalByHand) {
  static const std::regex member(
      R"(\bvoid\s+(\w+)::(\w+)\(\s*const\s+Response<[\w:]+>\s*&\s*(\w+)\s*\)\s*\{)");
  for (const auto& [path, source] : game_sources::ReadGameSources()) {
    if (path.extension() != ".cpp") continue;
    for (auto match = std::sregex_iterator(source.begin(), source.end(), member);
         match != std::sregex_iterator(); ++match) {
      const auto open = static_cast<size_t>(match->position() + match->length());
      const std::string body =
          source.substr(open, game_sources::AfterClosing(source, open - 1) - open);
      const std::string name = (*match)[3];
      const std::regex tested(R"(if\s*\(\s*!\s*)" + name + R"(\.reply\s*\))");
      const std::regex read_otherwise(R"(\b)" + name + R"(\.(?!reply\b)\w+)");
      if (!std::regex_search(body, tested) || std::regex_search(body, read_otherwise)) continue;
      ADD_FAILURE() << path.string() << ":" << LineOf(source, match->position()) << ": "
                    << (*match)[1] << "::" << (*match)[2]
                    << " tests its response for a refusal by hand; Await with a refusal member "
                       "and a member of the plain reply says what a refusal does";
    }
  }
}

}  // namespace
