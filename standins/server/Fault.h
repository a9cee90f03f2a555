// A way for a call or a download to go wrong, for DevServer::Break and its relatives.
// Except after a stall, the call's handler does not run, so the account stays as it was.
#pragma once

#include <string>
#include <utility>

#include "standins/server/Refusal.h"

namespace standins {

struct Fault {
  enum class Kind { Answer, Stall, Drop };

  // The server says no, with a message for the player.
  static Fault Refuse(std::string message = "The server refused.", int status = kStatusError,
                      std::string code = {}) {
    return Answer(status, Refusal{std::move(message), status, std::move(code)}.ToJson());
  }
  // An HTTP error.
  static Fault Fail(int status = 500) { return Answer(status, "Something went wrong."); }
  // Success, but with none of the reply's fields.
  static Fault Empty() { return Answer(kStatusOk, "{}"); }
  // Success, but the body is neither JSON nor an archive.
  static Fault Garbage() { return Answer(kStatusOk, "<html>\xff\xfe{[\"</html>"); }
  // Exactly this status and body.
  static Fault Answer(int status, std::string body) {
    return {Kind::Answer, status, std::move(body)};
  }
  // No answer until DevServer::Release; then the usual one.
  static Fault Stall() { return {Kind::Stall}; }
  // The connection breaks in the middle of the answer.
  static Fault Drop() { return {Kind::Drop}; }

  Kind kind = Kind::Answer;
  int status = kStatusOk;
  std::string body = {};
};

}  // namespace standins
