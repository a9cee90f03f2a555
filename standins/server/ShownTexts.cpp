#include "standins/server/ShownTexts.h"

#include <algorithm>
#include <array>
#include <string>

namespace standins {
namespace {

constexpr auto kShownFields = std::to_array<std::string_view>({
    "advantage_desc",
    "body",
    "comment",
    "contents",
    "desc",
    "desc_body",
    "desc_develop",
    "desc_hero",
    "desc_next",
    "desc_present",
    "desc_schedule",
    "desc_simple",
    "desc_title",
    "equip_desc",
    "event_name",
    "event_title",
    "fail_result_text",
    "family_name",
    "fight_count_text",
    "hero_name",
    "hero_nick",
    "leader_name",
    "legion_name",
    "link_desc",
    "lord_name",
    "memo",
    "message",
    "name",
    "nick",
    "option_desc",
    "prefix",
    "quest_detail",
    "resist_desc",
    "result_desc",
    "reward_desc",
    "reward_desc1",
    "reward_desc2",
    "reward_desc3",
    "reward_name",
    "schedule_desc",
    "season_name",
    "sender",
    "sender_name",
    "skill_name",
    "title",
    "trade_title",
});
static_assert(std::ranges::is_sorted(kShownFields), "IsShownText looks them up by halves");

// Well below the game's limit on a reply, with room for the rest of it and for JSON's escapes.
constexpr size_t kMostAddedPerReply = size_t{2} << 20;
constexpr size_t kLeastAdded = 1024;

class Appender {
 public:
  explicit Appender(std::string_view tail) : tail_(tail) {}

  void operator()(messages::RecordRef record) {
    for (size_t i = 0; i < record.size(); ++i) {
      const messages::Field& field = record.type().fields[i];
      const bool shown = field.kind == messages::FieldKind::String && IsShownText(field.name);
      if (!shown && field.kind != messages::FieldKind::Record &&
          field.kind != messages::FieldKind::RecordList) {
        continue;
      }
      record.Visit(i, [this](auto&& value) { _Visit(value); });
    }
  }

 private:
  void _Visit(std::string& text) {
    if (text.empty()) return;
    const size_t room = added_ < kMostAddedPerReply ? kMostAddedPerReply - added_ : 0;
    size_t length = std::min(tail_.size(), std::max(room, kLeastAdded));
    // A cut tail ends on a whole character, which is four bytes at most, or it would not be the
    // text that the test chose. Bytes that are not UTF-8 are cut anywhere.
    for (int back = 0; back < 3 && length < tail_.size() && length > 0 &&
                       (static_cast<unsigned char>(tail_[length]) & 0xC0) == 0x80;
         ++back) {
      --length;
    }
    text.append(tail_.substr(0, length));
    added_ += length;
  }
  void _Visit(messages::RecordRef record) { (*this)(record); }
  void _Visit(messages::BasicListRef<std::byte> list) {
    for (size_t i = 0; i < list.size(); ++i) (*this)(list[i]);
  }
  void _Visit(auto&&) {}  // Numbers, and lists of them or of ids.

  std::string_view tail_;
  size_t added_ = 0;
};

}  // namespace

bool IsShownText(std::string_view field) { return std::ranges::binary_search(kShownFields, field); }

void AppendToShownTexts(messages::RecordRef reply, std::string_view tail) {
  if (!tail.empty()) Appender{tail}(reply);
}

}  // namespace standins
