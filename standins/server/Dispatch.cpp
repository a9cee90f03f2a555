/*
 * Answers one API call from its form. Dispatch picks the API by protocol version, checks the
 * sender of a game call, then takes a replacement body or lets Serve run the handler. A step that
 * says no throws a Refusal, which Dispatch alone catches and turns into the reply. Handlers change
 * the backend only through Serve, which keeps their changes only on success.
 */
#include "standins/server/Dispatch.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

#include "engine/platform/Log.h"
#include "standins/server/Secrets.h"

namespace standins {
namespace {

constexpr std::string_view kGameProtocol = "2014-06-17";
constexpr std::string_view kPlatformProtocol = "2014-12-19";
constexpr std::string_view kSignUp = "auth.signupfz";

// The platform version counts only together with oproto "json"; with another oproto it is refused
// like an unknown version.
Api ApiOf(const Form& form) {
  const std::string_view version = FormField(form, "protocol_ver");
  if (version == kGameProtocol) return Api::Game;
  if (version == kPlatformProtocol && FormField(form, "oproto") == "json") return Api::Platform;
  throw Refusal{"The protocol version is not known."};
}

void CheckSignature(const Form& form, std::string_view secret) {
  // The four parts are joined in this order with nothing between them, and a missing field adds
  // nothing.
  const std::string text = fmt::format("{}{}{}{}", secret, FormField(form, "ctime"),
                                       FormField(form, "salt"), FormField(form, "params"));
  if (!IsSignatureOf(FormField(form, "signature"), text)) {
    throw Refusal{"The signature is wrong.", kStatusForbidden};
  }
}

void CheckSender(const Backend& backend, std::string_view method, const HttpRequest& request) {
  const bool signing_up = method == kSignUp;
  if (signing_up && !request.secure) throw Refusal{"Keys travel over TLS only.", kStatusForbidden};

  const std::string_view access_key = FormField(request.form, "access_key");
  // A known key must match its own secret, for a sign-up too. Only a sign-up may go on with an
  // unknown one.
  if (const auto known = backend.secrets.find(access_key); known != backend.secrets.end()) {
    CheckSignature(request.form, known->second);
  } else if (!signing_up) {
    throw Refusal{"The access key is not known.", kStatusForbidden};
  } else if (access_key.empty()) {
    CheckSignature(request.form, "");
  }
  // That leaves a sign-up with the keys of an earlier run, which its platform token vouches for.
}

ServedBody Serve(Backend& backend, Api api, const std::string& name, std::string_view params,
                 const ReplyEdit& edit, const AnyReplyEdit& every_edit) {
  const auto method = Service::All(api).find(name);
  if (method == Service::All(api).end()) {
    throw Refusal{fmt::format("The development server does not know {}.", name)};
  }
  // The handler works on a copy, so whatever throws inside serve leaves the backend as it was. The
  // copy is moved back only once the reply exists.
  Backend changed = backend;
  ServedBody served = method->second.serve(changed, params, edit, every_edit);
  backend = std::move(changed);
  return served;
}

// A test may hand any text, however deep it nests: the iterative parser keeps its stack on the
// heap, and only the top level is looked at.
bool TellsOfTheLord(const std::string& body) {
  // Broken JSON, or a body such as an array, tells nothing. HasMember may be asked of objects
  // only, so IsObject is tested first.
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(body.data(), body.size());
  return !document.HasParseError() && document.IsObject() &&
         (document.HasMember("lord") || document.HasMember("lord_simple"));
}

}  // namespace

// The view points into the form, which must outlive it. A missing field and an empty one look
// alike to the caller.
std::string_view FormField(const Form& form, std::string_view name) {
  const auto field = form.find(name);
  return field == form.end() ? std::string_view() : field->second;
}

Dispatched Dispatch(Backend& backend, const std::string& method, const HttpRequest& request,
                    const ReplyOverride& replacement, const AnyReplyEdit& every_edit) {
  try {
    const Api api = ApiOf(request.form);
    if (api == Api::Game) CheckSender(backend, method, request);
    // This comes after the checks, so a replaced method still refuses a badly signed game call.
    if (replacement.body) {
      return {{kStatusOk, *replacement.body}, TellsOfTheLord(*replacement.body)};
    }
    ServedBody served = Serve(backend, api, method, FormField(request.form, "params"),
                              replacement.edit, every_edit);
    return {{kStatusOk, std::move(served.body)}, served.tells_of_the_lord};
  } catch (const Refusal& refusal) {
    engine::Log::Warning("Development server: refused %s: %s", method, refusal.message);
    return {{refusal.status, refusal.ToJson()}};
  }
}

}  // namespace standins
