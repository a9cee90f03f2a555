/*
 * Fills a record of each listed message type with sample values, sends it through the numbered
 * form and the JSON form, and checks that both copies equal the original. CheckEach instantiates
 * CheckType for each type in a list, so a type added to either AllMessages list is covered without
 * a new test.
 */
#include <gtest/gtest.h>

#include "Network/Wire.h"
#include "messages/Catalogue.h"
#include "messages/Codec.h"
#include "platform-library/api/Catalogue.h"
#include "standins/messages/SampleValues.h"
#include "standins/messages/ServerCodec.h"

namespace {

using messages::RecordRef;

// Takes three empty records of one type.
void CheckRoundTrip(RecordRef sent, RecordRef by_id, RecordRef by_name) {
  SCOPED_TRACE(sent.type().name);
  EXPECT_EQ(messages::ToJson(sent), "{}");
  messages::FillWithSamples(sent, 2);

  EXPECT_TRUE(messages::ParseParams(by_id, EncodeParams(sent)));
  EXPECT_EQ(messages::ToJson(by_id), messages::ToJson(sent));
  EXPECT_TRUE(messages::ParseJson(by_name, messages::ToJson(sent)));
  EXPECT_EQ(EncodeParams(by_name), EncodeParams(sent));

  for (size_t i = 0; i < sent.size(); ++i) {
    const messages::Field& field = sent.type().fields[i];
    const bool is_list =
        sent.Visit(i, [](auto&& value) { return messages::List<decltype(value)>; });
    // The numbered form flags each field it reads, lists included, whereas the JSON reader leaves
    // lists unflagged; the two expectations differ for that reason.
    EXPECT_TRUE(by_id.is_set(i)) << field.name;
    EXPECT_EQ(by_name.is_set(i), !is_list) << field.name;
  }
}

template <typename T>
void CheckType() {
  T sent, by_id, by_name;
  CheckRoundTrip(sent, by_id, by_name);
}

template <typename... Types>
void CheckEach(messages::TypeList<Types...>) {
  for (auto check : {&CheckType<Types>...}) check();
}

TEST(MessageRoundTrip, EveryTypeSurvivesBothWireForms) {
  CheckEach(AllMessages{});
  CheckEach(FZ::API::AllMessages{});
}

}  // namespace
