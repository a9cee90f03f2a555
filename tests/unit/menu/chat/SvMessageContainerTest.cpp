/*
 * Checks which chat lines a reader gets from the message store and in what order, and which colour
 * a notice row takes. The fixture owns one store and turns returned lines into plain texts, so
 * expectations read as lists of strings. The store remembers how far a reader has read, so reads
 * within a test build on each other and their order matters.
 */
#include <gmock/gmock.h>

#include "menu/chat/ChatRow.h"
#include "menu/chat/SvMessageContainer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Query = SvMessageContainer::Query;

MsgChat Line(std::string message, std::string kind = "USER", std::string key = {},
             std::string value = {}) {
  MsgChat line;
  line.message = std::move(message);
  line.type_chat = std::move(kind);
  // Without a key the line carries no pair at all, the case in which a notice gets its default
  // colour.
  if (key.empty()) return line;
  line.pairs.emplace_back().key = std::move(key);
  line.pairs.back().value = std::move(value);
  return line;
}

std::vector<std::string> Texts(const SvMessageContainer::Lines& lines) {
  std::vector<std::string> texts;
  for (const SvMsgChat* line : lines) texts.push_back(line->chat.message);
  return texts;
}

class ChatStoreTest : public testing::Test {
 protected:
  void Push(int first, int last) {
    for (int n = first; n <= last; ++n) store.PushNewTimeLineChatMessage(Line(std::to_string(n)));
  }
  auto New(int reader, int count = -1) {
    return Texts(
        store.GetTimeLineChatMessage({.count = count, .reader = reader, .kinds = {"USER"}}));
  }
  auto Older(int reader, int count) {
    return Texts(
        store.GetTimeLinePrevChatMessage({.count = count, .reader = reader, .kinds = {"USER"}}));
  }

  SvMessageContainer store;
};

TEST_F(ChatStoreTest, EachReaderGetsEveryLineOnceGoingEitherWay) {
  Push(1, 7);
  EXPECT_THAT(New(2, 2), ElementsAre("6", "7"));
  EXPECT_THAT(New(2, 2), IsEmpty());
  EXPECT_EQ(New(1).size(), 7u);
  Push(8, 8);
  EXPECT_THAT(New(2, 2), ElementsAre("8"));

  // Reading back continues from the oldest line this reader was given, 6, so three more are 3 to
  // 5, still oldest first.
  EXPECT_THAT(Older(2, 3), ElementsAre("3", "4", "5"));
  store.PushPrevTimeLineChatMessage(Line("0"));
  EXPECT_THAT(Older(2, 30), ElementsAre("0", "1", "2"));
  EXPECT_THAT(Older(2, 30), IsEmpty());

  store.ResetReader(2);
  EXPECT_EQ(New(2).size(), 9u);
  EXPECT_THAT(New(1), ElementsAre("8"));
  // Reader 0 leaves no mark, so both reads return the same two lines.
  for (int read = 0; read < 2; ++read) EXPECT_THAT(New(0, 2), ElementsAre("7", "8"));
}

TEST_F(ChatStoreTest, ReadsOnlyTheKindsAskedFor) {
  store.PushChannelChatMessage(Line("notice", "ALL"));
  store.PushChannelChatMessage(Line("battle", "USER", "LEGION_BATTLE"));
  store.PushChannelChatMessage(Line("hello"));
  const auto read = [&](const Query& query) { return Texts(store.GetChannelChatMessage(query)); };
  EXPECT_THAT(read({}), IsEmpty());
  EXPECT_THAT(read({.kinds = {"USER"}}), ElementsAre("battle", "hello"));
  EXPECT_THAT(read({.option = {.skip_legion_battle = true}, .kinds = {"ALL", "USER"}}),
              ElementsAre("notice", "hello"));
}

TEST_F(ChatStoreTest, AFullListDropsItsOldestLineAndTakesNoHistory) {
  // The list holds 2000 lines, so the 2001st pushes out "1" and leaves no room for history at the
  // front.
  Push(1, 2001);
  store.PushPrevTimeLineChatMessage(Line("history"));
  const auto lines = New(0);
  ASSERT_EQ(lines.size(), 2000u);
  EXPECT_EQ(lines.front(), "2");
  EXPECT_EQ(lines.back(), "2001");
}

TEST(ChatRowTest, ANoticeTakesItsColourFromItsPair) {
  EXPECT_EQ(ChatNoticeColor(Line("", "ALL")), Color(171, 0, 234));
  // Two hex digits make each part, so FF8001 gives 255, 128, 1, while the three digits of F00 give
  // white.
  const std::pair<std::string, Color> cases[] = {
      {"FF8001", {255, 128, 1}}, {"0x0000ff", {0, 0, 255}}, {"F00", {255, 255, 255}}};
  for (const auto& [value, color] : cases) {
    EXPECT_EQ(ChatNoticeColor(Line("", "ALL", "COLOR", value)), color) << value;
  }
}

}  // namespace
