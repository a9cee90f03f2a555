#include "standins/server/DevServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "standins/server/Archives.h"
#include "standins/server/Certificate.h"
#include "standins/server/Dispatch.h"
#include "standins/server/HttpHost.h"

namespace standins {
namespace {

constexpr int kNotFound = 404;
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
    const Lock lock(mutex);
    backend.demo = options.demo;
    backend.account = MakeDemoAccount(options.demo, engine::Clock::NowSeconds());
    backend.server_list_url = SecureUrl(kServerListPath);
    backend.resource_version = archives.version();
    for (const std::string& name : archives.names()) {
      backend.archive_urls.push_back(SecureUrl(kArchivePath) + name);
    }
  }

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
  std::vector<Call> calls;
  std::vector<std::string> history;
  std::vector<std::string> downloads;
  bool stalling = false;

 private:
  HttpReply _Handle(const HttpRequest& request) {
    Lock lock(mutex);
    if (request.verb == HttpRequest::Verb::Post) return _HandleCall(request, lock);
    if (request.path.starts_with(kArchivePath)) return _HandleDownload(request, lock);
    if (request.path == kServerListPath) return {kStatusOk, _ServerList()};
    return {kNotFound};
  }

  HttpReply _HandleCall(const HttpRequest& request, Lock& lock) {
    const std::string method = MethodOf(request.path);
    history.push_back(method);
    calls.push_back({.method = method,
                     .params = std::string(FormField(request.form, "params")),
                     .language = std::string(FormField(request.form, "lang")),
                     .secure = request.secure});
    if (auto broken = _Suffer(faults.ForCall(method), "{}", lock)) return *broken;
    return Dispatch(CurrentBackend(), method, request, overrides[method]);
  }

  HttpReply _HandleDownload(const HttpRequest& request, Lock& lock) {
    const std::string name = request.path.substr(kArchivePath.size());
    std::optional<std::string> bytes = archives.Read(name);
    if (!bytes) return {kNotFound};
    if (request.verb == HttpRequest::Verb::Get) {
      downloads.push_back(name);
      if (auto broken = _Suffer(faults.ForName(name), *bytes, lock)) return *broken;
    }
    return {kStatusOk, std::move(*bytes)};
  }

  // The answer that the fault calls for, or nothing when the request is to be served after all.
  std::optional<HttpReply> _Suffer(const std::optional<Fault>& fault, std::string_view body,
                                   Lock& lock) {
    if (!fault) return std::nullopt;
    if (fault->kind == Fault::Kind::Answer) return HttpReply{fault->status, fault->body};
    if (fault->kind == Fault::Kind::Drop) {
      return HttpReply{.body = std::string(body), .cut_off = true};
    }
    stalling = true;
    released_.wait(lock, [this, before = releases_] { return releases_ != before; });
    return std::nullopt;
  }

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
  const Core::Lock lock(core_->mutex);
  const Keys keys = core_->backend.IssueKeys();
  Write(profile_directory + "/access.key", keys.access, engine::FileMode::Private);
  Write(profile_directory + "/secret.key", keys.secret, engine::FileMode::Private);
}

std::vector<Call> DevServer::calls() const {
  const Core::Lock lock(core_->mutex);
  return core_->calls;
}

std::vector<std::string> DevServer::methods() const {
  std::vector<std::string> methods;
  for (const Call& call : calls()) methods.push_back(call.method);
  return methods;
}

std::vector<std::string> DevServer::downloads() const {
  const Core::Lock lock(core_->mutex);
  return core_->downloads;
}

void DevServer::ForgetCalls() {
  const Core::Lock lock(core_->mutex);
  core_->calls.clear();
  core_->downloads.clear();
}

std::vector<std::string> DevServer::history() const {
  const Core::Lock lock(core_->mutex);
  return core_->history;
}

int DevServer::Count(std::string_view method) const {
  const Core::Lock lock(core_->mutex);
  return static_cast<int>(std::ranges::count(core_->calls, method, &Call::method));
}

Account DevServer::account() const {
  const Core::Lock lock(core_->mutex);
  return core_->CurrentBackend().account;
}

void DevServer::Edit(const std::function<void(Account&)>& edit) {
  EditBackend([&](Backend& backend) { edit(backend.account); });
}

void DevServer::EditBackend(const std::function<void(Backend&)>& edit) {
  const Core::Lock lock(core_->mutex);
  edit(core_->CurrentBackend());
}

void DevServer::_SetReply(std::string_view method, std::string body) {
  const Core::Lock lock(core_->mutex);
  core_->overrides[std::string(method)] = {.body = std::move(body)};
}

void DevServer::_SetReplyEdit(std::string_view method, std::function<void(std::any)> edit) {
  const Core::Lock lock(core_->mutex);
  core_->overrides[std::string(method)] = {.edit = std::move(edit)};
}

void DevServer::Break(std::string_view method, Fault fault, int times) {
  const Core::Lock lock(core_->mutex);
  core_->faults.Add(method, std::move(fault), times);
}

void DevServer::BreakCall(int number, Fault fault) {
  const Core::Lock lock(core_->mutex);
  core_->faults.AddForCall(number, std::move(fault));
}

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

void DevServer::Mend() {
  const Core::Lock lock(core_->mutex);
  core_->faults.Clear();
  core_->overrides.clear();
  core_->ReleaseStalled();
}

}  // namespace standins
