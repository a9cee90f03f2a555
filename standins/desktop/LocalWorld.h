// Everything that the game needs from outside, on this machine: the development server, and the
// placeholder pack with a configuration that names that server.
#pragma once

#include <string>

#include "standins/desktop/TemporaryDirectory.h"
#include "standins/server/DevServer.h"

namespace standins {

class LocalWorld {
 public:
  // Serves the pack's archives unless `options` names others.
  explicit LocalWorld(ServerOptions options = {});

  DevServer& server() { return server_; }
  std::string packaged_root() const { return directory_ / "packaged"; }
  const std::string& ca_file() const { return ca_file_; }

 private:
  TemporaryDirectory directory_;
  DevServer server_;
  std::string ca_file_;
};

}  // namespace standins
