/*
 * Turns one message into a sprite and works out the height it needs. A player's line has a
 * coloured name with the message beside it; other lines are a single text in the notice colour.
 * The row only carries the battle's link and leaves room, and the list makes the button.
 */
#include "menu/chat/ChatRow.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Models/GameController.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "engine/platform/Clock.h"
#include "menu/chat/SvMessageContainer.h"
#include "messages/Constants.h"

namespace {

constexpr int kTextLeft = 20;
constexpr int kMessageShift = 30;  // Beyond the width of the sender's name.
constexpr int kWideRight = 600;
constexpr int kNarrowRight = 460;
constexpr int kNarrowestMessage = 100;
constexpr int kTallEnoughForButton = 75;
constexpr int kButtonRoom = 50;
constexpr size_t kColorDigits = 6;
constexpr Point kTimeAt{610, 6};
constexpr TextStyle kText{.size = 25, .color = palette::kBody};
constexpr TextStyle kTime{.size = 18, .color = palette::kGrey, .align = Align::Right};

// Returns the text's height.
int AddWrappedText(engine::Node* row, std::string_view text, int left, int width, Color color) {
  TextStyle style = kText.Colored(color);
  style.box = {std::max(width, kNarrowestMessage), 0};
  const auto label = CreateLabelEx2(text, {}, style);
  SpriteAddLabel(row, label, {left, 0});
  return static_cast<int>(label->GetContentSize().height);
}

int AddPlayersLine(engine::Node* row, const MsgChat& line, int right) {
  const bool own = line.from_user_id == Game().lord().name;
  const auto name = CreateLabelEx2(line.from_user_id + ":", {},
                                   kText.Colored(own ? palette::kGreen : palette::kOrange));
  SpriteAddLabel(row, name, {kTextLeft, 0});
  const Size name_size(name->GetContentSize().width, name->GetContentSize().height);
  // The name starts at 20, so the shift of 30 leaves a gap of 10. A name 120 wide puts the message
  // at 150, with 310 up to the narrow edge of 460. A name 380 wide would leave 50, so the message
  // takes its least width of 100 and runs past that edge.
  const int left = name_size.width + kMessageShift;
  return std::max(name_size.height,
                  AddWrappedText(row, line.message, left, right - left, palette::kBody));
}

}  // namespace

ChatRow CreateChatRow(const MsgChat& line, ChatRowLayout layout) {
  ChatRow row{.sprite = engine::MakeRef<engine::Sprite>()};
  engine::Node* node = row.sprite.get();
  const int width = layout == ChatRowLayout::Wide ? kWideRight : kNarrowRight;
  row.height = line.type_chat == g_api_constants.CHAT_USER
                   ? AddPlayersLine(node, line, width)
                   : AddWrappedText(node, line.message, kTextLeft, width, ChatNoticeColor(line));
  if (layout == ChatRowLayout::Stamped) SpriteAddText(node, ChatTimeText(line), kTimeAt, kTime);

  const auto link = FindChatPair(line, g_api_constants.CHAT_BATTLE_REPORT);
  if (link && layout != ChatRowLayout::Wide) {
    row.report_link = *link;
    // The list places the button 61 below the row's top, so a low row is made taller: 30 becomes
    // 80, while 75 stays.
    if (row.height < kTallEnoughForButton) row.height += kButtonRoom;
  }
  return row;
}

Color ChatNoticeColor(const MsgChat& line) {
  const auto value = FindChatPair(line, g_api_constants.CHAT_COLOR);
  if (!value) return palette::kPurple;
  if (value->size() < kColorDigits) return palette::kWhite;
  const auto rgb = std::strtoull(std::string(*value).c_str(), nullptr, 16);
  // Each cast keeps the low eight bits: "FF8000" gives 255, 128 and 0, and digits before the last
  // six are dropped. Text that is not a hex number reads as 0, which is black.
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
          static_cast<uint8_t>(rgb)};
}

std::string ChatTimeText(const MsgChat& line) {
  if (!line.is_set.created_at) return {};
  const std::tm time = engine::Clock::LocalTime(line.created_at);
  // tm_mon counts from 0, so December's 11 is printed as 12.
  return StringFormat("%02d/%02d  %02d:%02d", time.tm_mon + 1, time.tm_mday, time.tm_hour,
                      time.tm_min);
}
