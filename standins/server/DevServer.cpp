/*
 * Answers the game's HTTP requests from one backend and lets a test steer and watch it. Each
 * request comes in on a host thread, takes the one mutex, is logged and counted against the
 * planned faults, and goes to a call, an archive or the server list. _Suffer then decides whether
 * and how the answer is served. The DevServer methods that touch this state take the same mutex,
 * so they come between requests or while one is being held. Calls, edits and looks at the account
 * first bring it up to the clock.
 */
#include "standins/server/DevServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "standins/server/Archives.h"
#include "standins/server/Certificate.h"
#include "standins/server/Dispatch.h"
#include "standins/server/HttpHost.h"
#include "standins/server/LogTail.h"
#include "standins/server/ShownTexts.h"

namespace standins {
namespace {

constexpr int kNotFound = 404;
constexpr int kGatewayTimeout = 504;
constexpr std::string_view kServerListPath = "/servers.json";
constexpr std::string_view kArchivePath = "/archives/";

// The plain port is "0", so that every call of the platform library travels over TLS.
constexpr char kConfig[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>GameID</key><string>sarvoth</string>
  <key>Address</key><string>{}:0:{}</string>
  <key>Market</key><string>PLAY_STORE</string>
  <key>Leaderboard</key><string>might</string>
</dict>
</plist>
)";

void Write(const std::string& path, std::string_view bytes, engine::FileMode mode) {
  if (!engine::FileSystem::WriteAtomically(path, bytes, mode)) {
    throw std::runtime_error("Cannot write " + path);
  }
}

// "/auth/login2" is "auth.login2".
std::string MethodOf(std::string path) {
  path.erase(0, 1);
  std::ranges::replace(path, '/', '.');
  return path;
}

using Wire = HttpReply::Break;

// A call by its method, anything else as "GET /servers.json".
std::string NameOf(const HttpRequest& request) {
  switch (request.verb) {
    case HttpRequest::Verb::Post: return MethodOf(request.path);
    case HttpRequest::Verb::Get: return "GET " + request.path;
    case HttpRequest::Verb::Head: return "HEAD " + request.path;
  }
  return request.path;
}

}  // namespace

// The state behind the server's one lock, and the requests that come in on the host's threads.
class DevServer::Core {
 public:
  using Lock = std::unique_lock<std::mutex>;

  explicit Core(ServerOptions options)
      : archives(options.archive_directory),
        server_names_(std::move(options.server_names)),
        host_(certificate, options.first_port,
              [this](const HttpRequest& request) { return _Handle(request); }) {
    // The host is already made, since the URLs below contain its port; requests that ask for the
    // lock from here on wait until the backend is filled.
    const Lock lock(mutex);
    backend.demo = options.demo;
    backend.account = MakeDemoAccount(options.demo, engine::Clock::NowSeconds());
    told = {backend.account.lord, backend.account.income_turns};
    backend.server_list_url = SecureUrl(kServerListPath);
    backend.resource_version = archives.version();
    for (const std::string& name : archives.names()) {
      backend.archive_urls.push_back(SecureUrl(kArchivePath) + name);
    }
  }

  // Requests still held wait on released_, and the host's threads cannot end while they do. The
  // faults go first, so that a request arriving afterwards is not held in turn.
  ~Core() {
    const Lock lock(mutex);
    faults.Clear();
    ReleaseStalled();
  }

  int secure_port() const { return host_.secure_port(); }
  std::string Address() const {
    return fmt::format("{}:{}:{}", kLoopback, host_.plain_port(), secure_port());
  }
  std::string SecureUrl(std::string_view path) const {
    return fmt::format("https://{}:{}{}", kLoopback, secure_port(), path);
  }

  // These two need the lock.
  Backend& CurrentBackend() {
    // The time since the last look is caught up here, before the account is read or changed.
    backend.account.AdvanceTo(engine::Clock::NowSeconds());
    return backend;
  }
  void ReleaseStalled() {
    stalling = false;
    ++releases_;
    released_.notify_all();
  }

  const Certificate certificate{kLoopback};
  const Archives archives;

  std::mutex mutex;
  Backend backend;
  FaultPlan faults;
  std::map<std::string, ReplyOverride> overrides;
  std::string shown_texts_tail;
  LogTail<Call> calls;
  LogTail<std::string> history;
  LogTail<std::string> requests;
  LogTail<std::string> downloads;
  // Set by a Stall only; a TimeOut and a trickled HEAD are held without it.
  bool stalling = false;
  // The lord as the last reply that carried him left, and the income turns paid by then.
  struct Told {
    MsgLord lord;
    int income_turns = 0;
  } told;

 private:
  HttpReply _Handle(const HttpRequest& request) {
    Lock lock(mutex);
    requests.push_back(NameOf(request));
    // Asked for each request, one that ends in a 404 included. A fault planned for the request
    // goes before one planned for its call or archive.
    std::optional<Fault> fault = faults.ForRequest();
    if (request.verb == HttpRequest::Verb::Post) return _HandleCall(request, fault, lock);
    if (request.path.starts_with(kArchivePath)) return _HandleDownload(request, fault, lock);
    if (request.path == kServerListPath) {
      return _Suffer(
          fault, request, "", [this] { return HttpReply{kStatusOk, _ServerList()}; }, lock);
    }
    return {kNotFound};
  }

  HttpReply _HandleCall(const HttpRequest& request, std::optional<Fault> fault, Lock& lock) {
    const std::string method = MethodOf(request.path);
    // Logged before any fault takes effect, so a call that is dropped or refused is on record too.
    history.push_back(method);
    calls.push_back({.method = method,
                     .params = std::string(FormField(request.form, "params")),
                     .language = std::string(FormField(request.form, "lang")),
                     .secure = request.secure});
    std::optional<Fault> own = faults.ForCall(method);  // Counts the call in any case.
    bool tells_of_the_lord = false;
    // The backend is looked up only when the answer is served: a stalled call gives up the lock
    // while it waits, and afterwards answers from the state as it is by then.
    HttpReply reply = _Suffer(
        fault ? fault : own, request, "{}",
        [&] {
          Dispatched dispatched = Dispatch(CurrentBackend(), method, request, overrides[method],
                                           [this](messages::RecordRef reply) {
                                             standins::AppendToShownTexts(reply, shown_texts_tail);
                                           });
          tells_of_the_lord = dispatched.tells_of_the_lord;
          return std::move(dispatched.reply);
        },
        lock);
    // Only a reply that reaches the game whole tells it anything.
    if (tells_of_the_lord && reply.status == kStatusOk && reply.broken == Wire::None) {
      // A Lose runs the call but cuts its reply, so the account may have changed while the game
      // still knows the older lord.
      told = {backend.account.lord, backend.account.income_turns};
    }
    return reply;
  }

  HttpReply _HandleDownload(const HttpRequest& request, std::optional<Fault> fault, Lock& lock) {
    const std::string name = request.path.substr(kArchivePath.size());
    std::optional<std::string> bytes = archives.Read(name);
    if (!bytes) return {kNotFound};
    // A HEAD is neither logged as a download nor checked against the archive's own faults.
    if (request.verb == HttpRequest::Verb::Get) {
      downloads.push_back(name);
      std::optional<Fault> own = faults.ForName(name);
      if (!fault) fault = std::move(own);
    }
    return _Suffer(fault, request, *bytes, [&] { return HttpReply{kStatusOk, *bytes}; }, lock);
  }

  // The answer, as the fault leaves it. `unserved` is what a broken connection carries when the
  // request has not been served.
  HttpReply _Suffer(const std::optional<Fault>& fault, const HttpRequest& request,
                    std::string_view unserved, const std::function<HttpReply()>& serve,
                    Lock& lock) {
    if (!fault) return serve();
    const auto broken = [&](Wire how) {
      HttpReply reply = serve();
      reply.broken = how;
      return reply;
    };
    // Drop, Cut and Lose all break off, but differ in what the server has done. Drop does not
    // serve the request, so a retry meets a backend that has not carried it out. Cut serves it and
    // breaks off the reply, and Lose serves it and sends no body; a retry then comes on top of the
    // first run.
    switch (fault->kind) {
      case Fault::Kind::Answer: {
        HttpReply reply{fault->status, fault->body};
        if (fault->status / 100 == 3) {
          reply.location =
              fmt::format("http://{}:{}{}", kLoopback, host_.plain_port(), request.path);
        }
        return reply;
      }
      case Fault::Kind::Drop: return {.body = std::string(unserved), .broken = Wire::Cut};
      case Fault::Kind::Reset: return {.broken = Wire::Reset};
      case Fault::Kind::Stall:
        stalling = true;
        _AwaitRelease(lock);
        return serve();
      case Fault::Kind::TimeOut:
        // Held for as long as the test likes, so that a game that would wait for ever is seen to.
        _AwaitRelease(lock);
        return {kGatewayTimeout};
      case Fault::Kind::Trickle:
        // A HEAD has no body to trickle, so it is held and then times out.
        if (request.verb != HttpRequest::Verb::Head) return broken(Wire::Trickle);
        _AwaitRelease(lock);
        return {kGatewayTimeout};
      case Fault::Kind::Cut: return broken(Wire::Cut);
      case Fault::Kind::ShortLength: return broken(Wire::ShortLength);
      case Fault::Kind::BrokenChunks: return broken(Wire::BrokenChunks);
      case Fault::Kind::Lose: {
        HttpReply reply = broken(Wire::Cut);
        reply.body.clear();
        return reply;
      }
    }
    return serve();
  }

  // The wait gives up the mutex, so other requests are served and a test can call Release. A count
  // is kept rather than a flag: a request that waits at count 4 leaves at 5, while one that starts
  // waiting then stays for the next release, even if the first has not woken yet.
  void _AwaitRelease(Lock& lock) {
    released_.wait(lock, [this, before = releases_] { return releases_ != before; });
  }

  // All the names lead to this one server; an entry's place sets how many zeros go before the
  // plain port. With port 8080, three names read 8080, 08080 and 008080, which are the same
  // number.
  std::string _ServerList() const {
    MsgAddressInfos list;
    for (const std::string& name : server_names_) {
      MsgAddressInfo& entry = list.address_infos.emplace_back();
      entry.name = name;
      // The game tells servers apart by their address texts, so each spells the port its own way.
      entry.address_str =
          Address().insert(std::size(kLoopback), list.address_infos.size() - 1, '0');
    }
    return messages::ToJson(list);
  }

  const std::vector<std::string> server_names_;
  std::condition_variable released_;
  int releases_ = 0;
  HttpHost host_;  // Last, so that its threads end before anything they use.
};

DevServer::DevServer(ServerOptions options) : core_(std::make_unique<Core>(std::move(options))) {}

// Defaulted here, where Core is complete, as the unique_ptr has to delete it.
DevServer::~DevServer() = default;

std::string DevServer::address() const { return core_->Address(); }

std::string DevServer::server_list_url() const { return core_->SecureUrl(kServerListPath); }

int DevServer::resource_version() const {
  const Core::Lock lock(core_->mutex);
  return core_->backend.resource_version;
}

void DevServer::WriteConfig(const std::string& resource_directory) const {
  Write(resource_directory + "/Common/FZConfig.plist",
        fmt::format(kConfig, kLoopback, core_->secure_port()), engine::FileMode::Shared);
}

std::string DevServer::WriteCaFile(const std::string& directory) const {
  const std::string path = directory + "/development-server.pem";
  Write(path, core_->certificate.ToPem(), engine::FileMode::Shared);
  return path;
}

void DevServer::WriteKeys(const std::string& profile_directory) {
  // Held over both writes, so that two callers cannot leave the access key of one issue beside the
  // secret key of another.
  const Core::Lock lock(core_->mutex);
  const Keys keys = core_->backend.IssueKeys();
  Write(profile_directory + "/access.key", keys.access, engine::FileMode::Private);
  Write(profile_directory + "/secret.key", keys.secret, engine::FileMode::Private);
}

std::vector<Call> DevServer::calls() const {
  const Core::Lock lock(core_->mutex);
  return core_->calls.ToVector();
}

std::vector<std::string> DevServer::methods() const {
  // Takes no lock itself: calls() does, and one thread may not lock a std::mutex twice.
  std::vector<std::string> methods;
  for (const Call& call : calls()) methods.push_back(call.method);
  return methods;
}

std::vector<std::string> DevServer::downloads() const {
  const Core::Lock lock(core_->mutex);
  return core_->downloads.ToVector();
}

void DevServer::ForgetCalls() {
  const Core::Lock lock(core_->mutex);
  core_->calls.clear();
  core_->downloads.clear();
}

std::vector<std::string> DevServer::history() const {
  const Core::Lock lock(core_->mutex);
  return core_->history.ToVector();
}

std::vector<std::string> DevServer::requests() const {
  const Core::Lock lock(core_->mutex);
  return core_->requests.ToVector();
}

int DevServer::Count(std::string_view method) const {
  const Core::Lock lock(core_->mutex);
  return static_cast<int>(std::ranges::count(core_->calls, method, &Call::method));
}

Account DevServer::account() const {
  const Core::Lock lock(core_->mutex);
  return core_->CurrentBackend().account;
}

// Works out the lords that the game may be showing by now: the one it was last told of, then one
// more for each income turn paid since. Told at turn 5 with the account at 7, it gives three. The
// account is caught up first, or turns due by now would be left out.
std::vector<MsgLord> DevServer::LordsSinceLastTold() const {
  const Core::Lock lock(core_->mutex);
  const Account& account = core_->CurrentBackend().account;
  MsgLord lord = core_->told.lord;
  std::vector<MsgLord> lords{lord};
  for (int turn = core_->told.income_turns; turn < account.income_turns; ++turn) {
    account.PayIncome(lord, 1);
    lords.push_back(lord);
  }
  return lords;
}

void DevServer::Edit(const std::function<void(Account&)>& edit) {
  EditBackend([&](Backend& backend) { edit(backend.account); });
}

// The edit runs under the lock, on an account caught up with the clock. It must not call methods
// of the server that lock, or it would wait for itself.
void DevServer::EditBackend(const std::function<void(Backend&)>& edit) {
  const Core::Lock lock(core_->mutex);
  edit(core_->CurrentBackend());
}

// Replaces the method's whole override, so of a body and an edit the last one set holds, until
// Mend.
void DevServer::_SetReply(std::string_view method, std::string body) {
  const Core::Lock lock(core_->mutex);
  core_->overrides[std::string(method)] = {.body = std::move(body)};
}

void DevServer::_SetReplyEdit(std::string_view method, std::function<void(std::any)> edit) {
  const Core::Lock lock(core_->mutex);
  core_->overrides[std::string(method)] = {.edit = std::move(edit)};
}

void DevServer::AppendToShownTexts(std::string tail) {
  const Core::Lock lock(core_->mutex);
  core_->shown_texts_tail = std::move(tail);
}

void DevServer::Break(std::string_view method, Fault fault, int times) {
  const Core::Lock lock(core_->mutex);
  core_->faults.Add(method, std::move(fault), times);
}

void DevServer::BreakCall(int number, Fault fault) {
  const Core::Lock lock(core_->mutex);
  core_->faults.AddForCall(number, std::move(fault));
}

void DevServer::BreakRequest(int number, Fault fault) {
  const Core::Lock lock(core_->mutex);
  core_->faults.AddForRequest(number, std::move(fault));
}

// Archives are numbered from 1; 0 or a number past the last throws from at(). Break does the
// locking.
void DevServer::BreakArchive(int number, Fault fault, int times) {
  Break(core_->archives.names().at(number - 1), std::move(fault), times);
}

bool DevServer::IsStalling() const {
  const Core::Lock lock(core_->mutex);
  return core_->stalling;
}

void DevServer::Release() {
  const Core::Lock lock(core_->mutex);
  core_->ReleaseStalled();
}

// All under one lock, so that no request comes in between and meets half of the old plan. The tail
// for shown texts is left as it is.
void DevServer::Mend() {
  const Core::Lock lock(core_->mutex);
  core_->faults.Clear();
  core_->overrides.clear();
  core_->ReleaseStalled();
}

}  // namespace standins
