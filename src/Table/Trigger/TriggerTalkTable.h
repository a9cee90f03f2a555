// The dialogue lines of an episode or of the hero events, by line id.
// Each line names the one that follows it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Common/Util/NamedEnums.h"
#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct TalkInfo {
  std::string key;
  SvDirection::Enum side = SvDirection::Left;  // Any side but Left is the right, mirrored.
  std::string background;                      // An effect file; empty for none.
  std::string speaker;     // An effect or image file, or "#THIS#" for the lord's own hero.
  float scale = 1;         // Of the speaker.
  std::string name_plate;  // A name, a file, "#LORDNAME#" or "#THISNAME#".
  std::array<std::string, 2> extra_texts;
  std::string next_id;  // Empty on the last line.
  std::string text;

  static TalkInfo FromRow(const TableRow& row);
};

class TriggerTalkTableBase : public TableCSVParser<TalkInfo> {
 public:
  TriggerTalkTableBase();

  void Read(std::string_view episode);
  const TalkInfo* GetTalkInfo(std::string_view key) const { return Find(key); }

  // Reads a dialogue file that belongs to no episode.
  void ReadByPath(std::string_view name) { _Read(name); }
};

class TriggerTalkTable : public TriggerTalkTableBase, public Sv::Singleton<TriggerTalkTable> {};
