// The environment of every test process, built in so that a test executable behaves the same under
// CTest, under a debugger and by hand.
#include <execinfo.h>
#include <gtest/gtest.h>
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#include <ucontext.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look these names up.
extern "C" {

// The JVM raises and handles SIGSEGV as part of its normal work, so the sanitizers leave it alone,
// and the handler below prints our own crashes.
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

void Say(const char* text) {
  for (size_t left = std::strlen(text); left > 0;) {
    const ssize_t written = ::write(STDERR_FILENO, text, left);
    if (written <= 0) return;
    text += written;
    left -= static_cast<size_t>(written);
  }
}

// A crash is the end of the process, so what cannot be done safely in a handler is done anyway.
void SayWhere(void* pc) {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  std::array<char, 1024> place{};
  __sanitizer_symbolize_pc(pc, "    %p %F %L\n", place.data(), place.size());
  Say(place.data());
#else
  backtrace_symbols_fd(&pc, 1, STDERR_FILENO);
#endif
}

// An uncaught exception ends in abort(), after the C++ library has named it, with the stack of
// its throw still in place.
constexpr std::array<std::pair<int, const char*>, 3> kCrashSignals{{
    {SIGSEGV, "Crashed with SIGSEGV at:\n"},
    {SIGBUS, "Crashed with SIGBUS at:\n"},
    {SIGABRT, "Crashed with SIGABRT at:\n"},
}};

// Started before the JVM, which keeps it and passes on every SIGSEGV that is not its own.
void PrintOurCrash(int signal, siginfo_t* /*info*/, void* context) {
  for (const auto& [number, heading] : kCrashSignals) {
    if (number == signal) Say(heading);
  }
  SayWhere(reinterpret_cast<void*>(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]));
  Say("called from:\n");
  std::array<void*, 64> stack{};
  const int depth = ::backtrace(stack.data(), static_cast<int>(stack.size()));
  for (int frame = 0; frame < depth; ++frame) SayWhere(stack[static_cast<size_t>(frame)]);
  // Then the usual end, so that whoever waits for the process sees the signal.
  std::signal(signal, SIG_DFL);
  sigset_t crashing;
  sigemptyset(&crashing);
  sigaddset(&crashing, signal);
  sigprocmask(SIG_UNBLOCK, &crashing, nullptr);
  std::raise(signal);
}

const bool kCrashesPrinted = [] {
  struct sigaction action{};
  action.sa_sigaction = PrintOurCrash;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  bool set = true;
  for (const auto& [number, heading] : kCrashSignals) {
    set = sigaction(number, &action, nullptr) == 0 && set;
  }
  return set;
}();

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
