// The server's replies, from their text through the adapter into the models.
#include "Common/Models/BattleData.h"
#include "Common/Models/BattleRecords.h"
#include "Common/Models/GameController.h"
#include "Network/SvPacketAdapter.h"
#include "Network/Wire.h"
#include "engine/net/HttpClient.h"
#include "menu/AttendanceWindow.h"
#include "menu/DefenceRetWindow.h"
#include "menu/ProductView.h"
#include "messages/Catalogue.h"
#include "robustness/fuzz/Fuzz.h"
#include "standins/messages/SampleValues.h"
#include "support/BattleStage.h"

namespace {

using ReplyFuzz = support::BattleStage;

template <class Reply>
bool ReadBody(Reply& reply, std::string_view body) {
  ResponseContainer response;
  return ReadReply({.status = 200, .body = std::string(body)}, response, reply);
}

template <class Reply>
std::string SampleBody() {
  Reply reply;
  messages::FillWithSamples(reply, 1);
  return messages::ToJson(reply);
}

template <class Reply>
void ReadAndConvert(std::string_view body) {
  Reply reply;
  if (!ReadBody(reply, body)) return;
  if constexpr (requires { SvPacketAdapter::ConvertPacket(reply); }) {
    SvPacketAdapter::ConvertPacket(reply);
  }
}

struct ReplyKind {
  std::string (*sample)();
  void (*read)(std::string_view body);
};

// By method.
template <class... Types>
auto ReplyKinds(messages::TypeList<Types...>) {
  std::map<std::string_view, ReplyKind> kinds;
  const auto add = [&]<class Type>(const Type*) {
    if constexpr (requires { Type::kMethod; }) {
      if (std::string_view(Type::kType.name).ends_with("Response")) {
        kinds[Type::kMethod] = {&SampleBody<Type>, &ReadAndConvert<Type>};
      }
    }
  };
  std::ignore = std::initializer_list<int>{(add(static_cast<const Types*>(nullptr)), 0)...};
  return kinds;
}

// An input is a method's name, a line feed, and the body. Without a known name it is a refusal.
TEST_F(ReplyFuzz, AnyReply) {
  const auto kinds = ReplyKinds(AllMessages{});
  fuzz::Seeds seeds = {R"({"msg_code":"NO_GOLD","message":"Not enough gold."})"};
  for (const auto& [method, kind] : kinds) {
    seeds.push_back(std::string(method) + '\n' + kind.sample());
  }
  const std::vector<HeroModel> heroes(Game().heroes().begin(), Game().heroes().end());

  fuzz::Run(seeds, [&](std::string_view bytes) {
    const size_t end = bytes.find('\n');
    const auto kind = kinds.find(bytes.substr(0, end));
    if (kind == kinds.end()) {
      ResponseContainer response;
      std::ignore = ReadReply({.status = 240, .body = std::string(bytes)}, response, std::nullopt);
      return;
    }
    Game().InitBattleData("fuzzed");
    kind->second.read(bytes.substr(end + 1));
    // These would pile up.
    Game().heroes().assign(heroes.begin(), heroes.end());
    Game().DelAllSupporterHeroes();
    Game().DelAllTasks();
  });
}

using ScreenReplyFuzz = support::Stage;

// An input is a window's number, a line feed, and the body of the reply to the request that the
// window opens with, which the window's own member then reads. The back key closes it afterwards.
TEST_F(ScreenReplyFuzz, WindowsReadTheirOpeningReplies) {
  SignIn();
  const std::function<void()> windows[] = {
      [&] { Open<AttendanceWindow>(&scene(), 10); }, [&] { Open<DefenceRetWindow>(&scene(), 10); },
      [&] { Open<ProductView>(&scene(), ProductTab::Production, 10); },
      [&] { Open<ProductView>(&scene(), ProductTab::BattleState, 10); }};
  const auto close = [&] {
    for (int press = 0; press < 4 && open_windows() > 0; ++press) player.PressBack();
  };

  // The seeds are the replies of the development server, as the windows got them.
  const auto kinds = ReplyKinds(AllMessages{});
  fuzz::Seeds seeds;
  for (size_t window = 0; window < std::size(windows); ++window) {
    server.ForgetCalls();
    windows[window]();
    close();
    for (const std::string& method : server.methods()) {
      if (const auto kind = kinds.find(method); kind != kinds.end()) {
        seeds.push_back(std::to_string(window) + '\n' + kind->second.sample());
      }
    }
  }
  ASSERT_FALSE(seeds.empty());

  fuzz::Run(seeds, [&](std::string_view bytes) {
    const size_t end = bytes.find('\n');
    const std::string_view number = bytes.substr(0, end);
    if (end == bytes.npos || number.size() != 1 || number[0] < '0' ||
        number[0] >= '0' + static_cast<int>(std::size(windows))) {
      return;
    }
    server.BreakCall(1, standins::Fault::Answer(200, std::string(bytes.substr(end + 1))));
    windows[number[0] - '0']();
    close();
    server.Mend();
    // A failed call without a failure member of its own leads to the title.
    if (!HasScene()) ReturnToStage();
  });
}

TEST_F(ReplyFuzz, Login) {
  fuzz::Seeds seeds = fuzz::WithExtremeNumbers({SampleBody<MsgAuthLogin2Response>()});
  server.EditReply<MsgAuthLogin2Response>([&](MsgAuthLogin2Response reply) {
    reply.heroes.resize(2);
    seeds.push_back(messages::ToJson(reply));
  });
  SignIn();
  server.Mend();

  fuzz::Run(seeds, [](std::string_view body) {
    MsgAuthLogin2Response reply;
    if (ReadBody(reply, body)) SvPacketAdapter::ConvertPacket(reply, /*take_supporters=*/true);
  });
}

TEST_F(ReplyFuzz, Battle) {
  namespace reports = standins::reports;
  fuzz::Seeds seeds = fuzz::WithExtremeNumbers({SampleBody<MsgBattleReport>()});
  for (const auto id :
       {reports::kField, reports::kSiege, reports::kCatapults, reports::kWorldBoss}) {
    seeds.push_back(messages::ToJson(Canned(id)));
  }

  fuzz::Run(seeds, [](std::string_view body) {
    MsgBattleReport report;
    if (!ReadBody(report, body)) return;
    BattleData& battle = Game().InitBattleData("fuzzed");
    SvPacketAdapter::ConvertPacket(report, battle);
    std::vector<BattleTrunInfo> turns;
    SvPacketAdapter::ConvertPacket(battle.initial_turns, turns);
    SvPacketAdapter::ConvertPacket(battle, turns);
  });
}

}  // namespace
