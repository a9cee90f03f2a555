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

const char* __lsan_default_suppressions() {
  return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\n"
         "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM\nleak:libfontconfig.so\n";
}

// These libraries order their own threads by means that the sanitizer cannot see. The JVM as a
// whole is not among them: it is on the stack of every native that Java calls.
const char* __tsan_default_suppressions() {
  return "race:libfontconfig.so\nrace:libpangoft2\nrace:LinuxAttachListener\n"
         "race:SymbolTable::allocate_symbol\n";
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
