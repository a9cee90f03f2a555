// The server's half of the codecs: it reads a request's parameter text and writes a reply's body.
// Works on the generated types of any description.
#pragma once

#include "messages/Schema.h"

namespace messages {

// Reads Thrift JSON-protocol text. False when it is malformed; the record may then be half filled.
[[nodiscard]] bool ParseParams(RecordRef request, std::string_view params);

// The record as a JSON object keyed by field names. Absence means something to the client, so a
// field is left out unless it holds something or is flagged: set the flag to send a zero.
std::string ToJson(ConstRecordRef reply);

// Whether ToJson writes the field of this name.
bool IsSent(ConstRecordRef reply, std::string_view field);

}  // namespace messages
