// The codecs behind every message's write() and read(): Thrift's protocols, which go by field id,
// and plain JSON, which goes by field name.
#pragma once

#include <string>

#include "messages/Schema.h"

namespace messages {

// Writes every field, whatever its flag. Returns the number of bytes written.
uint32_t Write(ConstRecordRef record, Protocol& protocol);

// Reads what Write wrote, skipping fields of an unknown id or another type, and flags the fields
// read. Returns the number of bytes read; the protocol's exceptions pass through.
uint32_t Read(RecordRef record, Protocol& protocol);

// No reply of the game's comes near this; a longer list is refused rather than taken whole.
inline constexpr size_t kMaxListLength = 65'536;
// What a text may decode to: the records, numbers and strings of its lists, and the bytes of its
// strings. A few hundred kilobytes of empty records in lists of allowed length would otherwise make
// gigabytes. The largest reply of the game's, the login's, decodes to 1.5 times its text; a reply
// of the largest body that is taken (16 MiB) as dense as that makes 24 MiB.
inline constexpr size_t kMaxDecodedBytes = size_t{64} << 20;

// Merges a JSON object into the record. A member that is absent, null or of the wrong kind, such as
// a number that its field cannot hold, leaves its field and flag alone, except that a bool is false
// for anything but true. Lists are never
// flagged: judge them by their length. False, with the record half read and `refusal` saying why,
// when a list is longer than kMaxListLength or the text decodes to more than kMaxDecodedBytes.
bool ReadJson(RecordRef record, const JsonValue& json, std::string* refusal = nullptr);

// Parses `text` and reads the record from it. False, and nothing read, unless it is a JSON object;
// false as ReadJson is.
[[nodiscard]] bool ParseJson(RecordRef record, std::string_view text,
                             std::string* refusal = nullptr);

}  // namespace messages
