// The server's replies, from their text through the adapter into the models.
#include <fmt/core.h>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>

#include "Common/Models/BattleData.h"
#include "Common/Models/BattleRecords.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "Network/SvPacketAdapter.h"
#include "Network/Wire.h"
#include "engine/net/HttpClient.h"
#include "messages/Catalogue.h"
#include "robustness/fuzz/Fuzz.h"
#include "standins/messages/SampleValues.h"
#include "support/BattleStage.h"
#include "support/CityJourney.h"
#include "walk/WindowWalk.h"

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

// What the development server answers a method, kept for as long as the server is not mended.
class ReplyRecord {
 public:
  void Keep(std::string_view method, std::string body) {
    const std::scoped_lock lock(mutex_);
    bodies_[std::string(method)] = std::move(body);
  }
  std::optional<std::string> Find(std::string_view method) {
    const std::scoped_lock lock(mutex_);
    const auto found = bodies_.find(method);
    return found == bodies_.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::string, std::less<>> bodies_;
};

template <class Reply>
void RecordReplies(standins::DevServer& server, ReplyRecord& record) {
  server.EditReply<Reply>(
      [&record](Reply& reply) { record.Keep(Reply::kMethod, messages::ToJson(reply)); });
}

struct ReplyKind {
  std::string (*sample)();
  void (*read)(std::string_view body);
  void (*record)(standins::DevServer& server, ReplyRecord& record);
};

// By method.
template <class... Types>
auto ReplyKinds(messages::TypeList<Types...>) {
  std::map<std::string_view, ReplyKind> kinds;
  const auto add = [&]<class Type>(const Type*) {
    if constexpr (requires { Type::kMethod; }) {
      if (std::string_view(Type::kType.name).ends_with("Response")) {
        kinds[Type::kMethod] = {&SampleBody<Type>, &ReadAndConvert<Type>, &RecordReplies<Type>};
      }
    }
  };
  std::ignore = std::initializer_list<int>{(add(static_cast<const Types*>(nullptr)), 0)...};
  return kinds;
}

// Replies fill the models, and these would pile up from one input to the next.
class ModelReset {
 public:
  ModelReset() : heroes_(Game().heroes().begin(), Game().heroes().end()) {}
  void operator()() const {
    Game().heroes().assign(heroes_.begin(), heroes_.end());
    Game().DelAllSupporterHeroes();
    Game().DelAllTasks();
  }

 private:
  std::vector<HeroModel> heroes_;
};

// An input is a method's name, a line feed, and the body. Without a known name it is a refusal.
TEST_F(ReplyFuzz, AnyReply) {
  const auto kinds = ReplyKinds(AllMessages{});
  fuzz::Seeds seeds = {R"({"msg_code":"NO_GOLD","message":"Not enough gold."})"};
  for (const auto& [method, kind] : kinds) {
    seeds.push_back(std::string(method) + '\n' + kind.sample());
  }
  const ModelReset reset;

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
    reset();
  });
}

class ScreenReplyFuzz : public WindowWalk {
 protected:
  // The calls that a row makes while its window opens, with the sign-in that some rows make first
  // left out.
  std::vector<std::string> OpeningCalls(const WindowRow& row) {
    server.ForgetCalls();
    row.open(*this);
    player.Settle();
    std::vector<std::string> methods = server.methods();
    std::erase(methods, MsgAuthLogin2Response::kMethod);
    Leave(row);
    return methods;
  }

  // By the back key or the row's own way out, and by a new blank scene when those do not close it
  // or a failed call has left the scene.
  void Leave(const WindowRow& row) {
    if (!HasScene()) return ReturnToStage();
    for (int press = 0; press < 4 && !IsFinished(); ++press) {
      if (row.keeps_back_key.empty() || press > 0) {
        player.PressBack();
        continue;
      }
      try {
        row.leave(*this);
      } catch (const std::runtime_error&) {
        // What the reply said may have taken away the button that leaves.
      }
    }
    if (!HasScene() || !IsFinished()) ReturnToStage();
  }
};

// An input is a window's row in the window walk's table, a line feed, one of the methods that the
// window calls as it opens, a line feed, and the body of that call's reply, which the window's own
// member then reads. So every window of the table is fuzzed, as soon as it has its row.
TEST_F(ScreenReplyFuzz, WindowsReadTheirOpeningReplies) {
  SignIn();
  const auto kinds = ReplyKinds(AllMessages{});
  ReplyRecord record;
  for (const auto& [method, kind] : kinds) kind.record(server, record);

  // The seeds are the replies of the development server as the windows got them, and the same
  // replies with every field filled.
  std::map<std::string, std::pair<const WindowRow*, std::set<std::string>>, std::less<>> rows;
  fuzz::Seeds seeds;
  for (const WindowRow& row : WindowRows()) {
    if (!row.open) continue;
    for (const std::string& method : OpeningCalls(row)) {
      const auto kind = kinds.find(method);
      if (kind == kinds.end() || !rows[std::string(row.name)].second.insert(method).second) {
        continue;
      }
      rows[std::string(row.name)].first = &row;
      const std::string head = fmt::format("{}\n{}\n", row.name, method);
      if (const auto body = record.Find(method)) seeds.push_back(head + *body);
      seeds.push_back(head + kind->second.sample());
    }
  }
  server.Mend();
  fmt::print("{} windows, {} seeds\n", rows.size(), seeds.size());
  ASSERT_GT(rows.size(), 20u);
  const ModelReset reset;

  fuzz::Run(seeds, [&](std::string_view bytes) {
    const size_t name_end = bytes.find('\n');
    const size_t method_end = bytes.find('\n', name_end + 1);
    if (method_end == bytes.npos) return;
    const auto row = rows.find(bytes.substr(0, name_end));
    const std::string method(bytes.substr(name_end + 1, method_end - name_end - 1));
    if (row == rows.end() || !row->second.second.contains(method)) return;
    server.Break(method, standins::Fault::Answer(200, std::string(bytes.substr(method_end + 1))));
    row->second.first->open(*this);
    player.Settle();
    Leave(*row->second.first);
    // Or the maps and pictures that the windows borrowed would pile up over the inputs.
    ForgetKept();
    server.Mend();
    reset();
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

// The map scenes hold no window of the walk's table: their own members read what they ask for as
// they open. Each is entered from the city by a change of scene.
class SceneReplyFuzz : public support::CityJourney {
 protected:
  static constexpr SCENE_TYPE kScenes[] = {SCENE_WORLDMAP, SCENE_DUNGEON, SCENE_NEWWORLD,
                                           SCENE_CONQUEST, SCENE_CHAMPS};

  // Once the city has given way to the scene, or to whatever the reply led to.
  void Enter(SCENE_TYPE kind) {
    Scenes().SceneChange(kind);
    for (int frame = 0; frame < support::Player::kPatience && !HasLeftTheCity(); ++frame) {
      phone.Step();
    }
    player.Settle();
  }
  bool HasLeftTheCity() {
    const int tag = SceneTag();
    // A scene of no tag stands between two others.
    return tag != scene_tags::kCity.scene && tag != engine::kNoTag;
  }

  // To the city again, or the game starts over when what the reply said has left it on its title
  // or nowhere.
  void Leave() {
    if (Scenes().current_kind() != SCENE_TITLE && SceneTag() != 0) {
      Scenes().SceneChange(SCENE_CITY);
      for (int frame = 0; frame < support::Player::kPatience; ++frame) {
        if (SceneTag() == scene_tags::kCity.scene) return player.Settle();
        phone.Step();
      }
    }
    Reenter();
  }
};

// An input is the scene's number, a line feed, one of the methods that the scene calls as it
// opens, a line feed, and the body of that call's reply.
TEST_F(SceneReplyFuzz, MapScenesReadTheirOpeningReplies) {
  const auto kinds = ReplyKinds(AllMessages{});
  ReplyRecord record;
  for (const auto& [method, kind] : kinds) kind.record(server, record);

  std::map<std::string, std::set<std::string>, std::less<>> calls;
  fuzz::Seeds seeds;
  for (const SCENE_TYPE scene : kScenes) {
    const std::string number = std::to_string(static_cast<int>(scene));
    server.ForgetCalls();
    Enter(scene);
    for (const std::string& method : server.methods()) {
      const auto kind = kinds.find(method);
      if (kind == kinds.end() || !calls[number].insert(method).second) continue;
      const std::string head = fmt::format("{}\n{}\n", number, method);
      if (const auto body = record.Find(method)) seeds.push_back(head + *body);
      seeds.push_back(head + kind->second.sample());
    }
    Leave();
  }
  server.Mend();
  fmt::print("{} scenes, {} seeds\n", calls.size(), seeds.size());
  // Each of them asks for something as it opens.
  ASSERT_EQ(calls.size(), std::size(kScenes));

  fuzz::Run(seeds, [&](std::string_view bytes) {
    const size_t number_end = bytes.find('\n');
    const size_t method_end = bytes.find('\n', number_end + 1);
    if (method_end == bytes.npos) return;
    const auto scene = calls.find(bytes.substr(0, number_end));
    const std::string method(bytes.substr(number_end + 1, method_end - number_end - 1));
    if (scene == calls.end() || !scene->second.contains(method)) return;
    server.Break(method, standins::Fault::Answer(200, std::string(bytes.substr(method_end + 1))));
    Enter(static_cast<SCENE_TYPE>(std::stoi(scene->first)));
    server.Mend();
    Leave();
  });
}

}  // namespace
