// Turns the form of one API call into its answer: checks the protocol version and the signature,
// finds the method, and runs it so that a refusal changes nothing.
#pragma once

#include <optional>
#include <string>

#include "standins/server/HttpHost.h"
#include "standins/server/Service.h"

namespace standins {

// What a test has put in the place of a method's usual reply.
struct ReplyOverride {
  std::optional<std::string> body;  // With one, the handler does not run and need not exist.
  ReplyEdit edit;
};

// Empty when the form has no such field.
std::string_view FormField(const Form& form, std::string_view name);

struct Dispatched {
  HttpReply reply;
  bool tells_of_the_lord = false;  // Read from the typed reply, or from a replacement's members.
};

// `every_edit` changes the replies of the handlers, not the replacements.
Dispatched Dispatch(Backend& backend, const std::string& method, const HttpRequest& request,
                    const ReplyOverride& replacement, const AnyReplyEdit& every_edit = {});

}  // namespace standins
