// The pack builder: makes the placeholder resources from their text sources.
// docs/resources.md describes both.

#include <fmt/format.h>

#include <exception>

#include "Builder.h"
#include "ContactSheet.h"
#include "Util.h"

// The try block spans the whole function, so an exception from loading, building, painting or
// writing ends as one line on stderr and exit code 1. Wrong arguments give 2, which lets a calling
// script tell the two apart.
int main(int argc, char** argv) try {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2) {
    const int written = pack::BuildPack(pack::LoadSources(args[0]), args[1]);
    // Stays silent when the build reports no written files.
    if (written > 0) fmt::print("pack: {} files written\n", written);
  } else if (args.size() == 4 && args[0] == "--contact-sheet") {
    const pack::Canvas sheet = pack::PaintContactSheet(pack::LoadSources(args[1]), args[2]);
    pack::WriteFile(args[3], sheet.Encode(args[3]));
  } else {
    fmt::print(stderr,
               "usage: pack_builder SOURCES OUTPUT\n"
               "       pack_builder --contact-sheet SOURCES WORD PICTURE.png\n");
    return 2;
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
