// Feeds a reader of outside bytes with its seeds and with mutations of them: a few hundred in an
// ordinary test run, and as many as libFuzzer likes under tools/fuzz.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Seeds = std::vector<std::string>;
// Must survive any bytes. It may also check what it has read, with EXPECT.
using Target = std::function<void(std::string_view bytes)>;

// The log is silent meanwhile: complaints about the input are in order. The target's kept seeds
// join `seeds`.
void Run(const Seeds& seeds, const Target& target);

// What earlier runs found, kept beside the targets: each file of seeds/<Suite>.<Target>/ is one
// input, as tools/fuzz found it or cut down.
Seeds KeptSeeds();

// The contents of the pack's files that have one of these extensions.
Seeds PackFiles(std::initializer_list<std::string_view> extensions);

// The seeds, and each of them again with all its numbers at one extreme or another.
Seeds WithExtremeNumbers(Seeds seeds);

}  // namespace fuzz
