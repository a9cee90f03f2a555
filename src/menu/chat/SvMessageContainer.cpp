/*
 * Reads walk a list from its newest line back, and hand out what they gather oldest first. A tag
 * on a line says which reader has had it; a position marks where a reader's walk began or stopped.
 * Reads for new lines end at the newest mark, while reads for earlier ones go past it to the lines
 * without the reader's tag.
 */
#include "menu/chat/SvMessageContainer.h"

#include <algorithm>

#include "messages/Constants.h"

namespace {

using Query = SvMessageContainer::Query;

// A reader marks the oldest line that it has reached with its own number, and the newest with this.
constexpr int NewestMark(int reader) { return reader + 11000; }

bool Contains(const auto& values, const auto& value) {
  return std::ranges::find(values, value) != values.end();
}

bool IsTracked(const Query& query) { return query.reader > chat_reader::kUntracked; }

bool IsWanted(const SvMsgChat& line, const Query& query) {
  if (query.option.skip_legion_battle &&
      FindChatPair(line.chat, g_api_constants.CHAT_LEGION_BATTLE)) {
    return false;
  }
  return Contains(query.kinds, line.chat.type_chat) &&
         !(IsTracked(query) && Contains(line.tags, query.reader));
}

bool IsFull(const SvMessageContainer::Lines& lines, const Query& query) {
  return query.count >= 0 && std::ssize(lines) >= query.count;
}

}  // namespace

std::optional<std::string_view> FindChatPair(const MsgChat& line, std::string_view key) {
  const auto pair = std::ranges::find(line.pairs, key, &MsgPair::key);
  if (pair == line.pairs.end()) return std::nullopt;
  return pair->value;
}

void SvMessageContainer::ResetReader(int reader) {
  ResetChatPullTag(reader);
  ResetTimeLinelTag(reader);
  ResetChatPullPos(reader);
  ResetTimeLinelPos(reader);
}

void SvMessageContainer::_PushBackMessage(List& list, const MsgChat& line) {
  if (list.size() >= kMaxCount) list.pop_front();
  list.push_back({.chat = line, .received_at = WallTimeNow()});
}

void SvMessageContainer::_PushFrontMessage(List& list, const MsgChat& line) {
  if (list.size() < kMaxCount) list.push_front({.chat = line, .received_at = WallTimeNow()});
}

SvMessageContainer::Lines SvMessageContainer::_GetMessageNew(List& list, const Query& query) {
  const int mark = NewestMark(query.reader);
  Lines lines;
  for (auto line = list.rbegin(); line != list.rend(); ++line) {
    if (IsTracked(query) && Contains(line->positions, mark)) {
      // Without a newer line to carry it, the mark stays where it is.
      if (!lines.empty()) std::erase(line->positions, mark);
      break;
    }
    if (!IsWanted(*line, query)) continue;
    if (IsTracked(query) && lines.empty()) _AddPos(*line, mark);
    _AddTag(*line, query.reader);
    lines.push_back(&*line);
    if (IsFull(lines, query)) break;
  }
  std::ranges::reverse(lines);
  return lines;
}

// After a first read that gave 51 to 80, the nearest untagged lines are 50 down to 21, so these
// come next and 21 gets the mark. The read after that gives 1 to 20 and moves the mark to 1.
SvMessageContainer::Lines SvMessageContainer::_GetMessagePrev(List& list, const Query& query) {
  const int mark = query.reader;
  SvMsgChat* marked = nullptr;
  SvMsgChat* reached = nullptr;
  Lines lines;
  for (auto line = list.rbegin(); line != list.rend(); ++line) {
    reached = &*line;
    if (IsTracked(query)) {
      if (Contains(line->positions, mark)) marked = reached;
      if (std::ranges::any_of(line->positions, [&](int other) { return other != mark; })) continue;
    }
    if (!IsWanted(*line, query)) continue;
    _AddTag(*line, query.reader);
    lines.push_back(reached);
    if (IsFull(lines, query)) break;
  }
  if (IsTracked(query) && !lines.empty()) {
    if (marked) std::erase(marked->positions, mark);
    _AddPos(*reached, mark);
  }
  std::ranges::reverse(lines);
  return lines;
}

void SvMessageContainer::_AddTag(SvMsgChat& line, int reader) {
  if (!Contains(line.tags, reader)) line.tags.push_back(reader);
}

void SvMessageContainer::_AddPos(SvMsgChat& line, int mark) {
  if (!Contains(line.positions, mark)) line.positions.push_back(mark);
}

void SvMessageContainer::_ResetTag(List& list, int reader) {
  for (SvMsgChat& line : list) std::erase(line.tags, reader);
}

// Reader 2, for one, has two marks to remove, 2 and 11002.
void SvMessageContainer::_ResetPos(List& list, int reader) {
  for (SvMsgChat& line : list) {
    std::erase(line.positions, reader);
    std::erase(line.positions, NewestMark(reader));
  }
}
