// The server's replies, from their text through the adapter into the models.
#include "Common/Models/BattleData.h"
#include "Common/Models/BattleRecords.h"
#include "Common/Models/GameController.h"
#include "Network/SvPacketAdapter.h"
#include "Network/Wire.h"
#include "engine/net/HttpClient.h"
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
