// A way for a call or a download to go wrong, for DevServer::Break and its relatives.
// The handler runs after a stall, and before the reply is cut, lost, shortened, chunked or
// trickled; otherwise it does not run, so the account stays as it was.
#pragma once

#include <string>
#include <utility>

#include "standins/server/Refusal.h"

namespace standins {

struct Fault {
  enum class Kind {
    Answer,
    Stall,
    TimeOut,
    Drop,
    Cut,
    Lose,
    Reset,
    ShortLength,
    BrokenChunks,
    Trickle,
  };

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
  // No answer at all: the connection stays open until DevServer::Release, whenever the game gives
  // up. The handler never runs, and the request does not count as stalling.
  static Fault TimeOut() { return {Kind::TimeOut}; }
  // The connection breaks in the middle of the answer, before the handler has run.
  static Fault Drop() { return {Kind::Drop}; }
  // The handler runs, and the connection breaks in the middle of its reply.
  static Fault Cut() { return {Kind::Cut}; }
  // The handler runs, and the connection breaks before any of its reply: the server acted, but
  // the game cannot know it.
  static Fault Lose() { return {Kind::Lose}; }
  // The connection is reset while the headers come, before the handler has run.
  static Fault Reset() { return {Kind::Reset}; }
  // The handler runs, and its reply says it is half as long as it is: half a reply looks whole.
  static Fault ShortLength() { return {Kind::ShortLength}; }
  // The handler runs, and its reply comes in chunks; the connection breaks before the last.
  static Fault BrokenChunks() { return {Kind::BrokenChunks}; }
  // The handler runs, and its reply comes two bytes a second and never ends. A size request gets no
  // answer at all, as with TimeOut.
  static Fault Trickle() { return {Kind::Trickle}; }
  // The answer sends the game to the same path on the plain port; the handler does not run.
  static Fault Redirect() { return Answer(302, ""); }

  Kind kind = Kind::Answer;
  int status = kStatusOk;
  std::string body = {};
};

}  // namespace standins
