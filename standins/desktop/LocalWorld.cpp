#include "standins/desktop/LocalWorld.h"

#include <filesystem>
#include <utility>

#include "standins/desktop/BuildPaths.h"

namespace standins {
namespace {

namespace fs = std::filesystem;

ServerOptions WithPackArchives(ServerOptions options) {
  if (options.archive_directory.empty()) options.archive_directory = PackDirectory() + "/archives";
  return options;
}

void LinkMissingEntries(const fs::path& from, const fs::path& into) {
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path link = into / entry.path().filename();
    if (!fs::exists(link)) fs::create_symlink(entry.path(), link);
  }
}

}  // namespace

LocalWorld::LocalWorld(ServerOptions options)
    : server_(WithPackArchives(std::move(options))),
      ca_file_(server_.WriteCaFile(directory_.path())) {
  // The ports differ from run to run, so each run has a root of its own that links to the pack.
  const fs::path pack = PackDirectory() + "/packaged";
  const fs::path root = packaged_root();
  fs::create_directories(root / "Common");
  server_.WriteConfig(root);
  LinkMissingEntries(pack / "Common", root / "Common");
  LinkMissingEntries(pack, root);
}

}  // namespace standins
