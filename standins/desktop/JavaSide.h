// The app's Java side: an embedded virtual machine with the stand-in classes of java/.
// A process can only ever have one machine, so it is started once and never stopped.
#pragma once

#include <string>

namespace standins::java_side {

inline constexpr char kActivity[] = "com/orlemo/PXSARVOTH/Sarvoth";
inline constexpr char kApp[] = "org/sarvoth/desktop/App";
inline constexpr char kCalls[] = "org/sarvoth/desktop/Calls";
inline constexpr char kRenderer[] = "org/sarvoth/engine/Renderer";

// Starts the machine, and has Java load the library (which runs its JNI_OnLoad), on a thread of its
// own, and returns at once: the caller can open its window meanwhile. `check_jni` makes the machine
// verify every crossing, and only counts on the first call of this or Start.
void StartAhead(bool check_jni);

// Waits for the machine and the library, starting them first if need be, and gives the app its
// profile. `opens_pages` sends the pages that the game opens to the desktop's browser. Throws
// std::runtime_error.
void Start(const std::string& profile_directory, bool check_jni, bool opens_pages = false);

// Returns once the Java side's own thread has nothing left to do.
void Settle();

// Once the Java side has settled, forgets the calls that it has recorded and the outcomes chosen
// for them. Does nothing before the machine has started.
void Forget();

}  // namespace standins::java_side
