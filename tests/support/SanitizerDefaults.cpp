// The environment of every test process, built in so that a test executable behaves the same under
// CTest, under a debugger and by hand.
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <cstdlib>

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look these names up.
extern "C" {

// The JVM raises and handles SIGSEGV as part of its normal work.
const char* __asan_default_options() {
  return "handle_segv=0:detect_stack_use_after_return=0:quarantine_size_mb=64";
}
const char* __ubsan_default_options() { return "print_stacktrace=1:handle_segv=0"; }
const char* __tsan_default_options() { return "handle_segv=0"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

// The JVM keeps what it allocates for its own life: its allocator's entries, never a caller of
// ours, mark those blocks. The whole of libjvm.so would also hide a leak in a native that Java
// calls.
const char* __lsan_default_suppressions() {
  return "leak:^os::malloc\nleak:^os::realloc\nleak:^os::strdup\n"
         "leak:libjava.so\nleak:libjimage.so\nleak:libzip.so\n"
         "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM\nleak:libfontconfig.so\n";
}

// Each line is a library that orders its own threads by means that the sanitizer cannot see, as
// narrowly as its reports name it. The JVM as a whole is not among them: it is on the stack of
// every native that Java calls.
// - Pango sorts fonts on a thread of its own, which copies and frees fontconfig's values, and
//   harfbuzz's buffers, while the caller reads them. Those functions of both libraries are
//   stripped, so the libraries are named.
// - The JVM looks symbols up without a lock, and its attach listener has its own handshake.
// - SDL shares pixel-format records between threads under a spinlock of its own. Its symbols are
//   stripped, so what it does through the C library is ignored (the engine's memory functions that
//   it calls end in a jump to its own, so the C library still sees SDL as the caller).
const char* __tsan_default_suppressions() {
  return "race:libfontconfig.so\nrace:libharfbuzz.so\n"
         "race:^SymbolTable::\nrace:LinuxAttachListener\n"
         "called_from_lib:libSDL2-2.0.so.0\n";
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

class Headless : public testing::Environment {
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LP_NUM_THREADS", "0", 1);  // The tests already run side by side, one to a core.
  }

  // Checked here rather than at exit, while the suppressed libraries are still loaded.
  void TearDown() override {
#if __has_feature(address_sanitizer)
    __lsan_do_leak_check();
#endif
  }
};

[[maybe_unused]] const auto* const kHeadless = testing::AddGlobalTestEnvironment(new Headless);

}  // namespace
