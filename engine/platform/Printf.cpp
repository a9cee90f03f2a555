#include "engine/platform/Printf.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/platform/Log.h"

namespace engine {

std::string VPrintf(std::string_view format, std::span<const PrintfArg> args) {
  fmt::dynamic_format_arg_store<fmt::printf_context> store;
  for (const PrintfArg& arg : args) {
    std::visit([&store](auto value) { store.push_back(value); }, arg.GetValue());
  }
  // {fmt} looks one character past a format that ends in "%", so it gets a terminated copy.
  std::string terminated(format);
  try {
    return fmt::vsprintf(fmt::string_view(terminated), fmt::printf_args(store));
  } catch (const fmt::format_error& error) {
    Log::Error("Format \"%s\" does not fit its arguments: %s", format, error.what());
    return terminated;
  }
}

}  // namespace engine
