// What the success and failure members of a server call receive.
// It lives only while the member runs: copy whatever is needed later.
#pragma once

#include <string>

#include "messages/Fwd.h"
#include "messages/Message.h"

struct ResponseContainer {
  // Whether the server did what was asked. For the success member of a call that returns no data.
  bool IsOk() const;

  int status = 0;       // The HTTP status; outside 200 to 299 when the transfer failed.
  int result_code = 0;  // The same number, under the name that screens compare with STATUS_*.
  std::string msg_code;
  std::string message;  // Why the server refused, or "ParseError".
  std::string api;      // "auth.login2"
};

template <typename Reply>
struct Response : ResponseContainer {
  const Reply* reply = nullptr;  // Null when the server refused or the call failed.
};

// A call that returns no data has no `reply` to test by mistake.
template <>
struct Response<messages::None> : ResponseContainer {};
