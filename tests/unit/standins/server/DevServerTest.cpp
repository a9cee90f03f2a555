/*
 * Runs a DevServer inside the test process and talks to it over real sockets, with httplib for
 * most calls and libcurl for the transport faults. The fixture installs a manual clock, writes two
 * small archives and registers one access key before any test body runs. Tests then arrange the
 * account, the replies or the faults through the server object, send requests through Post, Login
 * or Download, and compare the answers with the state that the server reports back. Time moves
 * only when a test advances the clock, so income and task times can be checked exactly.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "Network/Wire.h"
#include "engine/net/CurlHandle.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ManualClock.h"
#include "messages/AuthMessages.h"
#include "messages/Codec.h"
#include "standins/server/DevServer.h"
#include "standins/server/Dispatch.h"
#include "standins/server/HttpHost.h"
#include "standins/server/LogTail.h"
#include "support/Paths.h"

namespace standins {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Made by another SHA-1 than the server's, for the secret "sk", the time 1000 and the salt 7.
constexpr char kSignature[] = "TxF8enkKDrPMaxCpeqFfCazqBWY=\n";

struct Answer {
  int status = 0;  // 0 when the transfer failed.
  std::string body;
};

class DevServerTest : public ::testing::Test {
 protected:
  DevServerTest() {
    // The clock is installed before the server is built, so the server starts on manual time. The
    // archives are likewise written first, so that they are in the directory when the server is
    // given it.
    engine::Clock::SetSource(clock);
    EXPECT_TRUE(engine::FileSystem::WriteAtomically(folder / "pack1.zip", "first"));
    EXPECT_TRUE(engine::FileSystem::WriteAtomically(folder / "pack2.zip", "second"));
    server.emplace(ServerOptions{.archive_directory = folder.path()});
    server->EditBackend([](Backend& backend) { backend.secrets["ak"] = "sk"; });
  }

  // A failed transfer becomes status 0 with an empty body, which lets a test compare a dropped
  // connection and an HTTP status in the same way.
  static Answer AnswerOf(const httplib::Result& result) {
    return result ? Answer{result->status, result->body} : Answer{};
  }

  // The defaults make a call that is accepted, and a test replaces just the part it wants refused.
  // Each call builds its own client, so a connection broken by a fault is not reused by the next
  // call.
  Answer Post(const std::string& path, const std::string& access_key = "ak",
              const std::string& signature = kSignature) {
    // The signature holds for this time and salt, so neither can change without a new kSignature.
    // The path is not covered by it, which is why one signature serves every method here.
    const httplib::Params form{{"access_key", access_key},
                               {"protocol_ver", "2014-06-17"},
                               {"ctime", "1000"},
                               {"salt", "7"},
                               {"signature", signature}};
    return AnswerOf(httplib::Client(SplitAddress(server->address()).HttpBase()).Post(path, form));
  }

  // Archives are fetched over TLS, so the client must be given the server's own CA file. It is
  // written into the same directory that holds the archives.
  Answer Download(const std::string& path) {
    httplib::Client client(SplitAddress(server->address()).HttpsBase());
    client.set_ca_cert_path(server->WriteCaFile(folder.path()));
    return AnswerOf(client.Get(path));
  }

  MsgAuthLogin2Response Login() {
    MsgAuthLogin2Response reply;
    // A fatal assertion cannot be used in a function that returns a value, so after a failed parse
    // the caller goes on with whatever the reply holds.
    EXPECT_TRUE(messages::ParseJson(reply, Post("/auth/login2").body));
    return reply;
  }

  // Members are destroyed in reverse order, so the server stops before its archive directory is
  // removed. It is optional so that it can be built after the archives are written, and ended
  // early by a test.
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  support::TemporaryDirectory folder;
  std::optional<DevServer> server;
};

TEST_F(DevServerTest, NoMethodIsOfferedTwice) {
  for (const Api api : {Api::Game, Api::Platform}) {
    // Without this an empty table would pass, since the loop below would have nothing to check.
    ASSERT_FALSE(Service::All(api).empty());
    for (const auto& [name, method] : Service::All(api)) {
      EXPECT_EQ(Service::All(api).count(name), 1u) << name;
    }
  }
}

TEST_F(DevServerTest, ServesOnlySignedCallsOfKnownMethods) {
  EXPECT_EQ(Post("/auth/city").status, 200);
  // The trailing newline is part of the signature: without it the call gets 243, as it does with a
  // changed first letter or an unknown access key.
  EXPECT_EQ(Post("/auth/city", "ak", "TxF8enkKDrPMaxCpeqFfCazqBWY=").status, 243);
  EXPECT_EQ(Post("/auth/city", "ak", "AxF8enkKDrPMaxCpeqFfCazqBWY=\n").status, 243);
  EXPECT_EQ(Post("/auth/city", "stranger").status, 243);
  EXPECT_EQ(Post("/auth/signupfz").status, 243) << "not over TLS";
  EXPECT_EQ(Post("/auth/expand").status, 240) << "no parameters";

  const Answer unknown = Post("/dragon/tame");
  EXPECT_EQ(unknown.status, 240);
  EXPECT_THAT(unknown.body, HasSubstr("dragon.tame"));
}

TEST_F(DevServerTest, TheAccountFollowsTheGameClock) {
  server->Edit([](Account& account) {
    account.Building("FARM").status_task = "INPROGRESS";
    account.StartTask("DEVELOP", "FARM", account.HeroNamed("Aldric").id, 600);
  });
  const MsgAuthLogin2Response before = Login();

  clock->Advance(9min);
  // The time left is told in seconds: a task of 600 seconds has 60 left after 9 minutes. It is
  // then too early to finish it normally, while hurrying it costs 2 runes, tried on a copy so that
  // the server's task goes on.
  EXPECT_EQ(Login().tasks.back().due_to, 60);
  const std::string task = before.tasks.back().id;
  EXPECT_THROW(server->account().FinishTask(task, false), Refusal);
  Account hurried = server->account();
  hurried.FinishTask(task, true);
  EXPECT_EQ(hurried.lord.rune, before.lord.rune - 2);

  // The clock now stands at 129 minutes. That is two hourly turns of income and 9 minutes of the
  // third, which leaves 51 minutes to the next turn, and the 10-minute task is past its end.
  clock->Advance(2h);
  const MsgLord lord = Login().lord;
  EXPECT_EQ(server->account().Building("FARM").status_task, "CANCOMPLETE");
  EXPECT_EQ(lord.gold, before.lord.gold + 2 * before.city.total_gold);
  EXPECT_EQ(lord.next_turn_in, 51 * 60);
  EXPECT_EQ(lord.action_point, lord.action_point_max);
}

// What the game can know of the lord: a lost reply tells it nothing, the income turns since go on.
TEST_F(DevServerTest, KeepsTheLordAsTheLastReplyThatCarriedHimLeft) {
  const MsgAuthLogin2Response told = Login();
  clock->Advance(2h);
  server->Break("auth.login2", Fault::Lose());
  EXPECT_EQ(Post("/auth/login2").status, 0);

  // Three lords are expected: the one last told, then one for each of the two turns since. With an
  // income of 10 their gold would be 0, 10 and 20 above what was told. A login that gets through
  // reduces the list to one.
  const std::vector<MsgLord> lords = server->LordsSinceLastTold();
  ASSERT_EQ(lords.size(), 3u);
  for (int turns = 0; turns < 3; ++turns) {
    EXPECT_EQ(lords[turns].gold, told.lord.gold + turns * told.city.total_gold);
    EXPECT_EQ(lords[turns].food, told.lord.food + turns * told.city.total_food);
  }
  EXPECT_EQ(lords.back().gold, server->account().lord.gold);

  const MsgLord heard = Login().lord;
  ASSERT_EQ(server->LordsSinceLastTold().size(), 1u);
  EXPECT_EQ(server->LordsSinceLastTold().front().gold, heard.gold);
}

TEST_F(DevServerTest, ARefusalUndoesWhatTheHandlerDid) {
  // A name of the test's own shows that the undo restores the account as it stood just before the
  // call, not a fresh one.
  server->Edit([](Account& account) { account.lord.name = "Renamed"; });

  // The handler has renamed the lord by the time it finds that the episode does not exist.
  const std::string params = EncodeParams(
      MsgAuthChangenameRequest{.new_name = "Usurper", .episode_ids = {"?"}, .save_datas = {"x"}});
  // Dispatch is called directly on a backend built here, without HTTP. This form has params but no
  // time or salt, so it needs a signature of its own.
  Backend backend;
  backend.account = server->account();
  backend.secrets["ak"] = "sk";
  const Form form{{"access_key", "ak"},
                  {"protocol_ver", "2014-06-17"},
                  {"params", params},
                  {"signature", "/R2M7p2wRjcS67vqCxtyNhjlJig=\n"}};
  EXPECT_EQ(Dispatch(backend, "auth.changename", {.form = form}, {}).reply.status, 240);
  EXPECT_EQ(backend.account.lord.name, "Renamed");
}

TEST_F(DevServerTest, RepliesCanBeEditedAndReplacedUntilMended) {
  server->EditReply<MsgAuthLogin2Response>([](auto& reply) { reply.heroes.resize(1); });
  EXPECT_EQ(Login().heroes.size(), 1u);
  MsgAuthLogin2Response canned;
  canned.channel_id = 3;
  server->Reply(canned);
  // The canned reply takes the place of the whole reply, the earlier edit included. Fields left at
  // their defaults are not written, so one field is all that the body holds.
  EXPECT_EQ(Post("/auth/login2").body, R"({"channel_id":3})");
  server->Mend();
  EXPECT_EQ(Login().heroes.size(), 32u);
}

// The names and words that the game shows go on with the test's text, its ids and its enumerations
// stay as they are, and a reply stays well inside the game's limit however many texts it carries.
TEST_F(DevServerTest, AddsATextToEveryTextThatThePlayerReads) {
  const MsgAuthLogin2Response before = Login();
  // The byte 0xFF never occurs in valid UTF-8, so this also checks that raw bytes survive the trip
  // through JSON.
  server->AppendToShownTexts(" \xFF!");
  const MsgAuthLogin2Response after = Login();
  EXPECT_EQ(after.lord.name, before.lord.name + " \xFF!");
  EXPECT_EQ(after.heroes.at(3).name, before.heroes.at(3).name + " \xFF!");
  EXPECT_EQ(after.lord.id, before.lord.id);
  EXPECT_EQ(after.heroes.at(3).card_id, before.heroes.at(3).card_id);
  EXPECT_EQ(after.heroes.at(3).grade, before.heroes.at(3).grade);
  server->Mend();
  EXPECT_EQ(Login().lord.name, after.lord.name) << "Mend leaves the texts to the test";

  server->AppendToShownTexts(std::string(size_t{1} << 20, 'W'));
  const std::string body = Post("/auth/login2").body;
  EXPECT_LT(body.size(), engine::kMaxReplyBytes / 2);
  MsgAuthLogin2Response huge;
  ASSERT_TRUE(messages::ParseJson(huge, body));
  EXPECT_EQ(huge.lord.name.size(), before.lord.name.size() + (size_t{1} << 20));
  // The lord's name takes the whole mebibyte, but the last hero's takes only 1,024 bytes of it.
  // With the full text on all 32 heroes the reply would exceed 32 MiB.
  EXPECT_EQ(huge.heroes.back().name.size(), before.heroes.back().name.size() + 1024);

  server->AppendToShownTexts("");
  EXPECT_EQ(Login().lord.name, before.lord.name);
}

TEST_F(DevServerTest, FaultsHitTheChosenCallsAndLeaveTheAccountAlone) {
  server->Edit([](Account& account) { account.lord.gold = 1; });
  server->Break("auth.delete", Fault::Refuse("Not \"now\"", 254));
  server->Break("auth.delete", Fault::Fail(), 2);
  // The faults combine in this order: call 1 is refused with 254, call 2 is dropped, calls 3 and 4
  // fail with 500, and call 5 is served. The dropped call does not use up either of the two
  // failures. Gold stays at 1 until the served call, and all five are counted.
  server->BreakCall(2, Fault::Drop());

  const Answer refused = Post("/auth/delete");
  EXPECT_EQ(refused.status, 254);
  EXPECT_EQ(refused.body, R"({"msg_code":"","message":"Not \"now\""})");
  for (const int status : {0, 500, 500}) EXPECT_EQ(Post("/auth/delete").status, status);
  EXPECT_EQ(server->account().lord.gold, 1);

  EXPECT_EQ(Post("/auth/delete").status, 200);
  EXPECT_GT(server->account().lord.gold, 1);
  EXPECT_EQ(server->Count("auth.delete"), 5);
}

TEST_F(DevServerTest, AStalledCallWaitsForItsReleaseOrForTheEnd) {
  server->Break("auth.city", Fault::Stall(), kAlways);
  const auto stall = [&] {
    // The launch policy matters: a deferred call would not start until its result was asked for,
    // and the wait below would never end. That wait also means that the other thread has already
    // read the server's address, so the server can be destroyed while the call is held.
    auto call = std::async(std::launch::async, [&] { return Post("/auth/city").status; });
    while (!server->IsStalling()) std::this_thread::yield();
    return call;
  };

  auto first = stall();
  EXPECT_EQ(Post("/auth/alert").status, 200);
  EXPECT_EQ(first.wait_for(0s), std::future_status::timeout);
  server->Release();
  EXPECT_EQ(first.get(), 200);

  auto second = stall();
  // Ending the server lets the held call finish with its normal answer instead of cutting it off.
  server.reset();
  EXPECT_EQ(second.get(), 200);
}

TEST_F(DevServerTest, ServesWhatATestAsksHoweverDeepItNests) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  server->Break("auth.alert", Fault::Answer(200, deep));
  server->Reply(MsgAuthLogin2Response{});
  EXPECT_EQ(Post("/auth/alert").body, deep);
  EXPECT_EQ(Post("/auth/login2").body, "{}");
}

// What each fault leaves of a reply, as libcurl sees it: a call, an archive and its size.
TEST_F(DevServerTest, EachFaultBreaksACallADownloadAndASizeRequestAlike) {
  // This setting is static and names a file in the fixture's folder, so it is changed back at the
  // end of the test.
  engine::HttpClient::SetCaFile(server->WriteCaFile(folder.path()));
  const ServerAddress address = SplitAddress(server->address());
  enum class Asked { Call, Download, Size };
  struct Seen {
    CURLcode result = CURLE_OK;
    int status = 0;
    std::string body;
  };
  const auto fetch = [&](Asked asked) {
    engine::CurlHandle curl;
    Seen seen;
    const std::string url = asked == Asked::Call ? address.HttpBase() + "/auth/alert"
                                                 : address.HttpsBase() + "/archives/pack2.zip";
    // libcurl sends the form exactly as given, so the signature's newline and equals sign must be
    // percent-encoded here. It also keeps only a pointer to the form, which therefore has to live
    // until Perform returns.
    const std::string form = "access_key=ak&protocol_ver=2014-06-17&ctime=1000&salt=7&signature=" +
                             httplib::detail::encode_query_param(kSignature);
    curl.Set(CURLOPT_URL, url.c_str());
    // One second bounds the faults that trickle or never answer, so they end as a curl error.
    curl.Set(CURLOPT_TIMEOUT, 1L);
    if (asked == Asked::Call) curl.Set(CURLOPT_POSTFIELDS, form.c_str());
    if (asked == Asked::Size) curl.Set(CURLOPT_NOBODY, 1L);
    curl.WriteTo(seen.body);
    seen.result = curl.Perform({});
    seen.status = curl.GetStatus();
    return seen;
  };
  const std::string whole = fetch(Asked::Call).body;
  ASSERT_THAT(whole, HasSubstr("lord"));

  struct Case {
    const char* name;
    Fault fault;
    bool whole_looking;  // Half the body comes as if it were all.
  };
  const Case cases[] = {
      {"dropped", Fault::Drop(), false},     {"cut", Fault::Cut(), false},
      {"lost", Fault::Lose(), false},        {"reset", Fault::Reset(), false},
      {"short", Fault::ShortLength(), true}, {"chunks", Fault::BrokenChunks(), false},
      {"trickle", Fault::Trickle(), false},  {"timeout", Fault::TimeOut(), false}};
  for (const Case& test : cases) {
    for (const Asked asked : {Asked::Call, Asked::Download, Asked::Size}) {
      // The count starts anew each time, so 1 means the very next request. Release follows each
      // fetch so that nothing held by a fault carries over to the next case.
      server->BreakRequest(1, test.fault);
      const Seen seen = fetch(asked);
      server->Release();
      const std::string what = fmt::format("{} {}", test.name, static_cast<int>(asked));
      // Half of "second" is 3 bytes, and curl reports success because the length announced matches
      // what came. A size request carries no body to halve, so under this fault its outcome is not
      // checked.
      if (test.whole_looking && asked != Asked::Size) {
        EXPECT_EQ(seen.result, CURLE_OK) << what;
        EXPECT_EQ(seen.body.size(),
                  (asked == Asked::Call ? whole.size() : std::string("second").size()) / 2)
            << what;
      } else if (!test.whole_looking) {
        EXPECT_NE(seen.result, CURLE_OK) << what;
      }
    }
  }

  server->BreakRequest(1, Fault::Redirect());
  const Seen redirected = fetch(Asked::Call);
  EXPECT_EQ(redirected.status, 302);
  engine::HttpClient::SetCaFile("");
}

// The game's requests are far shorter; a body that is not is not read further, whatever it says.
TEST_F(DevServerTest, ABodyLongerThanAnyOfTheGamesIsRefusedUnread) {
  const auto post = [&](size_t bytes) {
    std::string form = "access_key=ak&protocol_ver=2014-06-17&ctime=1000&salt=7&signature=" +
                       httplib::detail::encode_query_param(kSignature) + "&padding=";
    // Pads the form to exactly the size asked for, which must exceed the fields above or they
    // would be cut off. The limit itself is accepted and one byte more gets 413.
    form.resize(bytes, 'x');
    httplib::Client client(SplitAddress(server->address()).HttpBase());
    return AnswerOf(client.Post("/auth/city", form, "application/x-www-form-urlencoded"));
  };
  EXPECT_EQ(post(kMaxRequestBytes).status, 200);
  EXPECT_EQ(post(kMaxRequestBytes + 1).status, 413);
}

// A long run's log keeps its newest requests, so that its memory stays bounded.
TEST_F(DevServerTest, ALongRunKeepsTheNewestRequests) {
  httplib::Client client(SplitAddress(server->address()).HttpBase());
  // Sends one request more than the log holds, so exactly the first, the only one with its own
  // path, has to go.
  for (size_t request = 0; request <= LogTail<std::string>::kLength; ++request) {
    ASSERT_TRUE(client.Get(request == 0 ? "/first" : "/servers.json")) << request;
  }
  const std::vector<std::string> requests = server->requests();
  EXPECT_EQ(requests.size(), LogTail<std::string>::kLength);
  EXPECT_EQ(requests.front(), "GET /servers.json");
}

TEST_F(DevServerTest, ServesItsArchivesAndNothingElseOverTls) {
  EXPECT_GT(server->resource_version(), 0);
  // Counts archive downloads from here: the first succeeds, the second is dropped, and the third,
  // for the same archive, succeeds. The dropped one is still listed among the downloads, while the
  // name answered with 404 is not.
  server->BreakArchive(2, Fault::Drop());
  EXPECT_EQ(Download("/archives/pack1.zip").body, "first");
  EXPECT_EQ(Download("/archives/pack2.zip").status, 0);
  EXPECT_EQ(Download("/archives/pack2.zip").body, "second");
  EXPECT_EQ(Download("/archives/development-server.pem").status, 404);
  EXPECT_THAT(server->downloads(), ElementsAre("pack1.zip", "pack2.zip", "pack2.zip"));
  EXPECT_THAT(Download("/servers.json").body, HasSubstr(server->address()));
}

// A profile keeps the address of its server, so a server told its ports must not move to others.
TEST_F(DevServerTest, PortsThatAreTakenKeepAServerThatWantsThemFromStarting) {
  const ServerAddress address = SplitAddress(server->address());
  // A server takes its first port and the one after it. The first case collides on the plain port;
  // the second starts one below the secure port, so with a secure port of 50010 it starts at 50009
  // and collides at 50010 at the latest.
  for (const int port : {std::stoi(address.port), std::stoi(address.secure_port) - 1}) {
    EXPECT_THAT([&] { DevServer{ServerOptions{.first_port = port}}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("is taken")))
        << port;
  }
}

}  // namespace
}  // namespace standins
