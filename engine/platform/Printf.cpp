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
  try {
    return fmt::vsprintf(fmt::string_view(format), fmt::printf_args(store));
  } catch (const fmt::format_error& error) {
    Log::Error("Format \"%s\" does not fit its arguments: %s", format, error.what());
    return std::string(format);
  }
}

}  // namespace engine
