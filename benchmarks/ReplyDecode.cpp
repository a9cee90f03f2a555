// Replies are decoded on the main thread. Parsing and reading a battle report of 1 MB, against what
// RapidJSON takes only to parse the same bytes. The worse of two member orders counts.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <random>

#include "Measure.h"
#include "messages/Codec.h"
#include "messages/ReportMessages.h"
#include "standins/messages/SampleValues.h"
#include "standins/messages/ServerCodec.h"

namespace benchmarks {
namespace {

using Reply = MsgReportReplaybattleResponse;

constexpr double kLimit = 2;
constexpr size_t kBytes = 1'000'000;
constexpr size_t kListLength = 2;
constexpr int kRounds = 200;

std::string BattleReport() {
  Reply reply;
  messages::FillWithSamples(reply, kListLength);
  auto& turns = reply.battle_report.battle_turn_infos;
  const MsgBattleTurnInfo turn = turns.front();
  turns.resize(kBytes / messages::ToJson(turn).size(), turn);
  return messages::ToJson(reply);
}

// Gives all objects of one shape the same arbitrary order, as a server's hash tables would.
void ShuffleMembers(rapidjson::Value& json) {
  if (json.IsArray()) {
    for (auto& element : json.GetArray()) ShuffleMembers(element);
  } else if (json.IsObject()) {
    const auto members = json.MemberBegin();
    std::minstd_rand random(json.MemberCount());
    for (rapidjson::SizeType i = 1; i < json.MemberCount(); ++i) {
      auto& other = members[static_cast<ptrdiff_t>(random() % (i + 1))];
      if (&other == &members[i]) continue;
      members[i].name.Swap(other.name);
      members[i].value.Swap(other.value);
    }
    for (auto& member : json.GetObject()) ShuffleMembers(member.value);
  }
}

std::string Shuffled(const std::string& body) {
  rapidjson::Document document;
  document.Parse(body.c_str());
  ShuffleMembers(document);
  rapidjson::StringBuffer text;
  rapidjson::Writer<rapidjson::StringBuffer> writer(text);
  document.Accept(writer);
  return text.GetString();
}

// Each side includes making and destroying its result, as a call does.
double CompareOn(std::string_view what, const std::string& body) {
  const Work decode = [&] {
    Reply reply;
    EXPECT_TRUE(messages::ParseJson(reply, body));
  };
  const Work parse = [&] {
    rapidjson::Document document;
    EXPECT_FALSE(document.Parse(body.c_str()).HasParseError());
  };
  return Compare(
      what, kRounds, [&] { return ThreadMilliseconds(decode); },
      [&] { return ThreadMilliseconds(parse); });
}

TEST(Replies, reply_decode) {
  const std::string body = BattleReport();
  const double in_order = CompareOn("members in order", body);
  const double shuffled = CompareOn("members shuffled", Shuffled(body));
  Report(std::max(in_order, shuffled), kLimit);
}

}  // namespace
}  // namespace benchmarks
