/*
 * Runs a target on its seeds and on inputs made from them. Run joins the given seeds with the kept
 * ones, silences the log and calls Explore, which has two forms: with the coverage sanitizer
 * libFuzzer takes over the process, and otherwise a fixed number of mutations is tried. Both can
 * put an extreme value in place of a number, and both stop at the first failed expectation. Seeds
 * read from folders are sorted, since inputs are picked by position and must come out the same in
 * each run.
 */
#include "robustness/fuzz/Fuzz.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <random>
#include <set>
#include <sstream>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "robustness/LongRun.h"
#include "standins/desktop/TemporaryDirectory.h"
#include "support/Paths.h"

namespace fuzz {
namespace {

using Random = std::minstd_rand;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kExtremes[] = {
    "0",      "-1",    "2147483647", "-2147483648", "9223372036854775807", "-9223372036854775808",
    "999999", "1e-38", "3e38"};

// Replaces the first number at or after `from`, and returns where the new one ends.
size_t ReplaceNumber(std::string& text, size_t from, std::string_view number) {
  // A number starts at a digit and goes on through digits and dots, so a sign before it stays:
  // "x=-1.5" given "-1" becomes "x=--1".
  const size_t start = text.find_first_of(kDigits, from);
  if (start == text.npos) return text.npos;
  // When the number ends the text, the search gives npos; the count is then huge, and replace
  // stops at the end.
  text.replace(start, text.find_first_not_of("0123456789.", start) - start, number);
  return start + number.size();
}

void MakeOneNumberExtreme(std::string& bytes, Random& random) {
  // One is added so that an empty text does not mean a division by zero. A start with no digit
  // after it leaves the bytes as they are.
  const size_t from = random() % (bytes.size() + 1);
  ReplaceNumber(bytes, from, kExtremes[random() % std::size(kExtremes)]);
}

#if __has_feature(coverage_sanitizer)

using Callback = int (*)(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, Callback callback);
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

// Changing bytes at random hardly ever spells the numbers that make arithmetic overflow.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size,
                                          unsigned seed) {
  Random random(seed);
  if (random() % 4 != 0) return LLVMFuzzerMutate(data, size, max_size);
  std::string bytes(data, data + size);
  MakeOneNumberExtreme(bytes, random);
  // A longer number may not fit, so copy cuts at max_size and returns the new size. With room for
  // 8, "a=10" given "-2147483648" leaves "a=-21474".
  return bytes.copy(reinterpret_cast<char*>(data), max_size);
}

// Never returns: libFuzzer ends the process. tools/fuzz passes its options in the environment.
void Explore(const Seeds& seeds, const Target& target) {
  const char* corpus = std::getenv("SARVOTH_FUZZ_CORPUS");
  const char* options = std::getenv("SARVOTH_FUZZ_OPTIONS");
  ASSERT_TRUE(corpus && options) << "This build is for tools/fuzz";
  for (size_t i = 0; i < seeds.size(); ++i) {
    ASSERT_TRUE(engine::FileSystem::WriteAtomically(fmt::format("{}/seed{}", corpus, i), seeds[i]));
  }

  std::vector<std::string> words = {"fuzz"};
  std::istringstream lines(options);
  for (std::string line; std::getline(lines, line);) words.push_back(line);
  std::vector<char*> arguments;
  // The pointers are taken after the last push_back, which could still have moved the words.
  for (std::string& word : words) arguments.push_back(word.data());
  int argc = static_cast<int>(arguments.size());
  char** argv = arguments.data();

  // The fixture is still alive at that exit, so nothing may be destroyed under it; its folders
  // go all the same.
  ::on_exit(
      [](int status, auto*) {
        standins::RemoveTemporaryDirectories();
        std::_Exit(status);
      },
      nullptr);
  // libFuzzer takes a plain function pointer, so the lambda cannot capture the target and reaches
  // it through a static.
  static const Target* current = &target;
  LLVMFuzzerRunDriver(&argc, &argv, [](const uint8_t* data, size_t size) {
    (*current)({reinterpret_cast<const char*>(data), size});
    // A failed EXPECT only records itself; the abort makes libFuzzer report the input as a crash
    // and keep it.
    if (testing::Test::HasFailure()) std::abort();
    return 0;
  });
}

#else

void Mutate(std::string& bytes, Random& random) {
  if (bytes.empty()) return;
  const size_t at = random() % bytes.size();
  const size_t length = 1 + random() % 16;
  // Three of the eight values fall to the default, so numbers are what is changed most often.
  switch (random() % 8) {
    case 0: bytes.resize(at); break;
    case 1: bytes.erase(at, length); break;
    case 2: bytes.insert(at, bytes.substr(random() % bytes.size(), length)); break;
    case 3: bytes[at] = '\xFF'; break;
    case 4: bytes[at] = static_cast<char>(random()); break;
    default: MakeOneNumberExtreme(bytes, random); break;
  }
}

// The same inputs in every run.
void Explore(const Seeds& seeds, const Target& target) {
  const size_t mutations = IsLongRun() ? 5000 : 200;
  Random random;
  // The seeds go first, unchanged. With 3 seeds in a short run, inputs 0 to 2 are the seeds and 3
  // to 202 are mutations.
  for (size_t i = 0; i < seeds.size() + mutations && !testing::Test::HasFailure(); ++i) {
    std::string input = seeds[i < seeds.size() ? i : random() % seeds.size()];
    if (i >= seeds.size()) {
      for (size_t changes = 1 + random() % 3; changes > 0; --changes) Mutate(input, random);
    }
    SCOPED_TRACE(fmt::format("Input {}", i));
    // A block of just this size, so that a read of one byte too many is seen.
    const std::vector<char> exact(input.begin(), input.end());
    target({exact.data(), exact.size()});
  }
}

#endif

}  // namespace

void Run(const Seeds& seeds, const Target& target) {
  Seeds all = seeds;
  std::ranges::move(KeptSeeds(), std::back_inserter(all));
  ASSERT_FALSE(all.empty());
  const engine::Log::Sink sink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  Explore(all, target);
  engine::Log::SetSink(sink);
}

Seeds KeptSeeds() {
  // This is null outside a running test, so the function must be called from within one.
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder = std::filesystem::path(SARVOTH_FUZZ_SEEDS) /
                                       (std::string(test->test_suite_name()) + "." + test->name());
  Seeds seeds;
  if (!std::filesystem::is_directory(folder)) return seeds;
  std::set<std::filesystem::path> files;  // In the same order in every run.
  for (const auto& file : std::filesystem::directory_iterator(folder)) files.insert(file.path());
  for (const auto& file : files) seeds.push_back(engine::FileSystem::Read(file.string()).value());
  return seeds;
}

Seeds PackFiles(std::initializer_list<std::string_view> extensions) {
  // Holding contents, not paths, drops files that are equal.
  std::set<std::string> contents;
  for (const auto& file : std::filesystem::recursive_directory_iterator(support::PackDirectory())) {
    if (std::ranges::count(extensions, file.path().extension().string()) == 0) continue;
    contents.insert(engine::FileSystem::Read(file.path().string()).value());
  }
  return {contents.begin(), contents.end()};
}

Seeds WithExtremeNumbers(Seeds seeds) {
  // The count is taken first, so that the added texts are not expanded in turn: 2 seeds with 9
  // extremes make 20.
  for (size_t i = 0, count = seeds.size(); i < count; ++i) {
    for (const std::string_view extreme : kExtremes) {
      std::string text = seeds[i];
      // Only JSON values: the digits in names and ids stay.
      for (size_t at = 0; (at = text.find("\":", at)) != text.npos;) {
        at += 2;
        // Only a digit right after the colon counts, so "a":12 changes while "a":"12" stays.
        if (text.find_first_of(kDigits, at) == at) ReplaceNumber(text, at, extreme);
      }
      seeds.push_back(std::move(text));
    }
  }
  return seeds;
}

}  // namespace fuzz
