// Replies are decoded on the main thread. The budget for parsing and reading one is twice what
// RapidJSON takes only to parse the same bytes: compare each Decode with the BareParse before it.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <random>

#include "messages/AuthMessages.h"
#include "messages/Codec.h"
#include "messages/ReportMessages.h"
#include "standins/messages/SampleValues.h"
#include "standins/messages/ServerCodec.h"

namespace {

constexpr size_t kListLength = 2;

// BareParse and Decode take this struct or the next as `Sample`: Reply is the message to decode
// into, and Body makes the JSON text.
struct BattleReport {
  using Reply = MsgReportReplaybattleResponse;

  static std::string Body() {
    constexpr size_t kBytes = 1'000'000;
    Reply reply;
    messages::FillWithSamples(reply, kListLength);
    auto& turns = reply.battle_report.battle_turn_infos;
    const MsgBattleTurnInfo turn = turns.front();
    // One turn's own JSON sets the count: at 2,000 bytes a turn there would be 500 of them. Commas
    // and the rest of the reply come on top, so the size is approximate.
    turns.resize(kBytes / messages::ToJson(turn).size(), turn);
    return messages::ToJson(reply);
  }
};

struct LoginWith500Heroes {
  using Reply = MsgAuthLogin2Response;

  static std::string Body() {
    Reply reply;
    messages::FillWithSamples(reply, kListLength);
    reply.heroes.resize(500, MsgHero(reply.heroes.front()));
    return messages::ToJson(reply);
  }
};

// Gives all objects of one shape the same arbitrary order, as a server's hash tables would.
void ShuffleMembers(rapidjson::Value& json) {
  if (json.IsArray()) {
    for (auto& element : json.GetArray()) ShuffleMembers(element);
  } else if (json.IsObject()) {
    const auto members = json.MemberBegin();
    // The seed is the number of members, so objects with equally many get the same swaps, on each
    // run too.
    std::minstd_rand random(json.MemberCount());
    for (rapidjson::SizeType i = 1; i < json.MemberCount(); ++i) {
      // Picks from 0 to i, itself included, in which case nothing moves. Name and value are
      // swapped together, so a member keeps its value.
      auto& other = members[static_cast<ptrdiff_t>(random() % (i + 1))];
      if (&other == &members[i]) continue;
      members[i].name.Swap(other.name);
      members[i].value.Swap(other.value);
    }
    for (auto& member : json.GetObject()) ShuffleMembers(member.value);
  }
}

template <typename Sample>
std::string BodyFor(const benchmark::State& state) {
  // The argument is 0 for the order in which ToJson writes members. Otherwise the text is parsed,
  // shuffled and written out again.
  if (state.range(0) == 0) return Sample::Body();

  rapidjson::Document document;
  document.Parse(Sample::Body().c_str());
  ShuffleMembers(document);
  rapidjson::StringBuffer text;
  rapidjson::Writer<rapidjson::StringBuffer> writer(text);
  document.Accept(writer);
  return text.GetString();
}

template <typename Sample>
void BareParse(benchmark::State& state) {
  // Made before the loop, so neither building nor shuffling the text is timed. The document lives
  // inside the loop, so its allocations and their release are.
  const std::string body = BodyFor<Sample>(state);
  for (auto _ : state) {
    rapidjson::Document document;
    if (document.Parse(body.c_str()).HasParseError()) state.SkipWithError("no JSON");
    benchmark::DoNotOptimize(document);
  }
  state.counters["bytes"] = static_cast<double>(body.size());
}

// Includes making and destroying the reply, as each call does.
template <typename Sample>
void Decode(benchmark::State& state) {
  const std::string body = BodyFor<Sample>(state);
  for (auto _ : state) {
    typename Sample::Reply reply;
    if (!messages::ParseJson(reply, body)) state.SkipWithError("no JSON");
    // Keeps the compiler from dropping a result that nothing reads.
    benchmark::DoNotOptimize(reply);
  }
  state.counters["bytes"] = static_cast<double>(body.size());
}

void InBothOrders(benchmark::internal::Benchmark* benchmark) {
  // These two values arrive as state.range(0) in BodyFor, so a benchmark runs once per order.
  benchmark->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BareParse<BattleReport>)->Apply(InBothOrders);
BENCHMARK(Decode<BattleReport>)->Apply(InBothOrders);
BENCHMARK(BareParse<LoginWith500Heroes>)->Apply(InBothOrders);
BENCHMARK(Decode<LoginWith500Heroes>)->Apply(InBothOrders);

}  // namespace

BENCHMARK_MAIN();
