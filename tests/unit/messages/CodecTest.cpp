/*
 * Pins down how records are written and read in two text forms: one keyed by field number with a
 * type tag beside the value, the other plain JSON keyed by member name. EncodeParams and
 * ParseParams handle the first form, ToJson and ParseJson the second. FromJson sets up records for
 * several cases, and ToJson then shows what a read took. The limit tests build texts just within
 * and just past a bound, for list length and for decoded size.
 */
#include <gmock/gmock.h>

#include "Network/Wire.h"
#include "messages/AuthMessages.h"
#include "messages/Codec.h"
#include "messages/HeroMessages.h"
#include "standins/messages/ServerCodec.h"
#include "support/FromJson.h"

namespace {

using messages::ParseJson;
using messages::ParseParams;
using messages::ToJson;
using support::FromJson;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Codec, WritesEveryFieldByIdWhateverItsFlag) {
  // Assigns the members directly and leaves their is_set flags alone, so the cases below show that
  // an unflagged field is written too.
  const auto pair = [](std::string key, std::string value) {
    MsgPair record;
    record.key = std::move(key);
    record.value = std::move(value);
    return EncodeParams(record);
  };
  const std::pair<std::string, std::string_view> cases[] = {
      {pair("", ""), R"({"1":{"str":""},"2":{"str":""}})"},
      {pair("a", "b"), R"({"1":{"str":"a"},"2":{"str":"b"}})"},
      {pair("\x01\t/\"\\", "영웅"), R"({"1":{"str":"\u0001\t/\"\\"},"2":{"str":"영웅"}})"},
      {EncodeParams(MsgAddressInfos()), R"({"1":{"lst":["rec",0]}})"},
      {EncodeParams(FromJson<MsgAddressInfos>(
           R"({"address_infos":[{"name":"s1","address_str":"h:80:443"}]})")),
       R"({"1":{"lst":["rec",1,{"1":{"str":"s1"},"2":{"str":"h:80:443"}}]}})"},
      {EncodeParams(MsgHeroDefendRequest{.hero_ids = {"x"}, .slot_ids = {4, -1}}),
       R"({"1":{"lst":["str",1,"x"]},"2":{"lst":["i32",2,4,-1]}})"},
      {EncodeParams(MsgAuthPushsettingRequest{.value = true}), R"({"1":{"str":""},"2":{"tf":1}})"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);

  MsgHero hero;
  // Five thousand million does not fit in 32 bits, so a writer that narrowed the value would
  // change the digits.
  hero.hp_64 = 5'000'000'000;
  EXPECT_THAT(EncodeParams(hero), HasSubstr(R"("52":{"i64":5000000000})"));
}

TEST(Codec, ProtocolReaderSkipsWhatItDoesNotKnowAndReplacesLists) {
  // Ids 9 and 0 name no field of this record and are skipped. The list under 2 replaces 7, 8, 9
  // instead of adding to them, and the string under 1 is not a list, so the old hero_ids stay and
  // remain unflagged.
  MsgHeroDefendRequest request{.hero_ids = {"old"}, .slot_ids = {7, 8, 9}};
  ASSERT_TRUE(ParseParams(
      request, R"({"9":{"rec":{}},"0":{"i32":1},"2":{"lst":["i32",1,3]},"1":{"str":"no list"}})"));

  EXPECT_THAT(request.slot_ids, ElementsAre(3));
  EXPECT_TRUE(request.is_set.slot_ids);
  EXPECT_THAT(request.hero_ids, ElementsAre("old"));
  EXPECT_FALSE(request.is_set.hero_ids);

  // The list announces two billion entries but holds one, and that fails the read instead of
  // giving a short list.
  EXPECT_FALSE(ParseParams(request, R"({"1":{"lst":["str",2000000000,"x"]}})"));
  EXPECT_FALSE(ParseParams(request, ""));
}

// ToJson shows just the fields that are flagged or hold something, so it tells what was taken.
TEST(Codec, JsonReaderTakesMembersOfTheRightNameAndKind) {
  // Each pair is a body and what ToJson shows of it afterwards. Of repeated members the first one
  // counts, even when it is null, so exp stays out although 3 follows. A flag given a value that
  // is not a boolean is still taken, as false. 18446744073709551614 is 2^64 - 2, which would pass
  // for -2 if it were cut to 32 bits.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"level":null,"is_locked":null,"time_bonus":null,"traits":null})", "{}"},
      {R"({"Level":1,"leve":2,"level_":3,"":4})", "{}"},
      {R"({"level":0,"id":""})", R"({"id":"","level":0})"},
      {R"({"level":1,"level":2,"exp":null,"exp":3})", R"({"level":1})"},
      {R"({"is_locked":true})", R"({"is_locked":true})"},
      {R"({"is_locked":1,"has_P":"true"})", R"({"is_locked":false,"has_P":false})"},
      {R"({"hp":5000000000,"hp_64":5000000000})", R"({"hp_64":5000000000})"},
      {R"({"hp":-1,"hp_64":-1})", R"({"hp":-1,"hp_64":-1})"},
      // A number that its field cannot hold is left out, as one of the wrong kind is.
      {R"({"hp":2147483647,"exp":-2147483648})", R"({"exp":-2147483648,"hp":2147483647})"},
      {R"({"hp":2147483648,"exp":-2147483649})", "{}"},
      {R"({"hp":18446744073709551614})", "{}"},
      {R"({"hp_64":9223372036854775807,"hp_max_64":-9223372036854775808})",
       R"({"hp_64":9223372036854775807,"hp_max_64":-9223372036854775808})"},
      {R"({"hp_64":9223372036854775808,"hp_max_64":-9223372036854775809})", "{}"},
      {R"({"hp_64":18446744073709551615,"hp":1e300,"exp":-1e300})", "{}"},
      {R"({"id":"영웅\u0000rest"})", R"({"id":"영웅"})"},
      {R"({"time_bonus":{}})", R"({"time_bonus":{}})"},
      {R"({"traits":[]})", "{}"},
      {R"({"id":7,"level":"7","exp":1.5,"time_bonus":[],"traits":{"id":"a"}})", "{}"},
      {R"({"traits":[7,null,{"id":"a"}]})", R"({"traits":[{},{},{"id":"a"}]})"},
  };
  for (const auto& [body, taken] : cases) EXPECT_EQ(ToJson(FromJson<MsgHero>(body)), taken) << body;

  // Inside a list, a number that does not fit becomes 0 rather than being dropped, so the entries
  // after it keep their positions: -3 is still the fifth.
  EXPECT_EQ(ToJson(FromJson<MsgWorldMapResourcePotInfo>(
                R"({"slot_ids":[1,2147483648,-2147483649,9223372036854775808,-3]})")),
            R"({"slot_ids":[1,0,0,0,-3]})");
}

TEST(Codec, JsonReaderMergesAndNeverFlagsLists) {
  auto hero = FromJson<MsgHero>(R"({"id":"h","traits":[{"id":"a","level":1},{"id":"b"}]})");
  // A second read goes into the same record. The null leaves id as it was, the list shrinks to one
  // entry, and that entry keeps its id "a" while its level becomes 2.
  ASSERT_TRUE(ParseJson(hero, R"({"id":null,"traits":[{"level":2}]})"));

  EXPECT_EQ(ToJson(hero), R"({"id":"h","traits":[{"id":"a","level":2}]})");
  EXPECT_TRUE(hero.is_set.id);
  EXPECT_FALSE(hero.is_set.traits);
}

TEST(Codec, AListLongerThanTheLimitFailsTheWholeText) {
  const auto heroes = [](size_t count, bool nested) {
    std::string list = "[";
    for (size_t i = 0; i < count; ++i) list += i ? ",{}" : "{}";
    list += "]";
    return nested ? R"({"heroes":[{"traits":)" + list + "}]}" : R"({"heroes":)" + list + "}";
  };
  // The limit holds for a list directly in the reply and for one inside a hero.
  for (const bool nested : {false, true}) {
    MsgAuthLogin2Response reply;
    std::string refusal;
    EXPECT_TRUE(ParseJson(reply, heroes(messages::kMaxListLength, nested), &refusal)) << nested;
    EXPECT_EQ(refusal, "") << nested;
    EXPECT_FALSE(ParseJson(reply, heroes(messages::kMaxListLength + 1, nested), &refusal))
        << nested;
    EXPECT_EQ(refusal, "a list of 65537 entries, more than the 65536 allowed") << nested;
  }
}

// Each list within its length, and the whole text a few hundred kilobytes: heroes of 65,536 empty
// pieces of equipment each make 29 MB of records a hero.
TEST(Codec, ATextThatDecodesToMoreThanTheLimitFails) {
  const auto heroes = [](size_t count) {
    std::string hero = R"({"weapon_equips":[{})";
    // The text already opens with one empty piece, so counting from 1 brings the list to exactly
    // kMaxListLength entries.
    for (size_t i = 1; i < messages::kMaxListLength; ++i) hero += ",{}";
    hero += "]}";
    std::string text = R"({"heroes":[)";
    for (size_t i = 0; i < count; ++i) text += (i ? "," : "") + hero;
    return text + "]}";
  };
  const size_t hero_bytes = sizeof(MsgHero) + messages::kMaxListLength * sizeof(MsgEquip);
  // Rounds down to whole heroes: at about 29 MB each, two fit into 64 MiB and a third goes over.
  // Taking the sizes from sizeof keeps the test at the boundary when the records grow.
  const size_t most = messages::kMaxDecodedBytes / hero_bytes;
  MsgAuthLogin2Response reply;
  std::string refusal;
  EXPECT_TRUE(ParseJson(reply, heroes(most), &refusal)) << refusal;
  EXPECT_EQ(reply.heroes.size(), most);
  EXPECT_FALSE(ParseJson(reply, heroes(most + 1), &refusal));
  EXPECT_EQ(refusal, "a text that decodes to more than 64 MiB");
}

TEST(Codec, OnlyJsonObjectsParseHoweverDeepTheyNest) {
  MsgPair pair;
  for (const char* body : {"", "null", "[]", "7", R"({"key":"a")", R"({"key":"a"} x)"}) {
    EXPECT_FALSE(ParseJson(pair, body)) << body;
  }
  // The cut-off body held a readable key, yet the record is still empty: a read that fails this
  // way leaves nothing behind.
  EXPECT_EQ(ToJson(pair), "{}");

  // Half a million nested arrays would exhaust the call stack of a reader that recursed once per
  // level. The array is also the wrong kind for value, so once it is closed the text parses and
  // only key is taken.
  const std::string opened = R"({"key":"a","value":)" + std::string(500'000, '[');
  EXPECT_FALSE(ParseJson(pair, opened));
  EXPECT_TRUE(ParseJson(pair, opened + std::string(500'000, ']') + "}"));
  EXPECT_EQ(ToJson(pair), R"({"key":"a"})");
}

}  // namespace
