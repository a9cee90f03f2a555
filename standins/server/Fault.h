// A way for a call or a download to go wrong, for DevServer::Break and its relatives.
// The handler runs after a stall, and before the reply is cut or lost; otherwise it does not run,
// so the account stays as it was.
#pragma once

#include <string>
#include <utility>

#include "standins/server/Refusal.h"

namespace standins {

struct Fault {
  enum class Kind { Answer, Stall, TimeOut, Drop, Cut, Lose };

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
  // No answer at all, until the game gives up waiting or DevServer::Release. The handler never
  // runs, and the request does not count as stalling, since the game is still waiting for it.
  static Fault TimeOut() { return {Kind::TimeOut}; }
  // The connection breaks in the middle of the answer, before the handler has run.
  static Fault Drop() { return {Kind::Drop}; }
  // The handler runs, and the connection breaks in the middle of its reply.
  static Fault Cut() { return {Kind::Cut}; }
  // The handler runs, and the connection breaks before any of its reply: the server acted, but
  // the game cannot know it.
  static Fault Lose() { return {Kind::Lose}; }

  Kind kind = Kind::Answer;
  int status = kStatusOk;
  std::string body = {};
};

}  // namespace standins
