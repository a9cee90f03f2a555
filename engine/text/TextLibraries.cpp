/*
 * Fills one table of function pointers from the Pango library on the first call of Text(), and
 * hands out that same table afterwards. A missing library or function is logged and ends the
 * process, so callers need not test a pointer.
 */
#include "engine/text/TextLibraries.h"

#include <dlfcn.h>

#include <cstdlib>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Its dependencies hold every other function of the list.
constexpr char kTextLibrary[] = "libpangocairo-1.0.so.0";

TextCalls LoadText() {
  // The handle is never closed, because the pointers in the table hold only while the library
  // stays loaded.
  void* library = dlopen(kTextLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    Log::Error("%s cannot be loaded: %s", kTextLibrary, dlerror());
    std::abort();
  }
  TextCalls calls;
#define SARVOTH_TEXT_FIND(name)                                            \
  calls.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
  if (!calls.name) {                                                       \
    Log::Error("%s has no %s", kTextLibrary, #name);                       \
    std::abort();                                                          \
  }
  SARVOTH_TEXT_CALLS(SARVOTH_TEXT_FIND)
#undef SARVOTH_TEXT_FIND
  return calls;
}

}  // namespace

const TextCalls& Text() {
  static const TextCalls calls = LoadText();
  return calls;
}

}  // namespace engine
