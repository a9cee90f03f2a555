// Starts the process's Java virtual machine, tuned for the little that it has to run.
// Needs nothing of the library, so that a bare start can be measured with the same machine.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace standins {

// Null when it does not start.
inline JavaVM* CreateVm(std::vector<std::string> flags) {
  flags.insert(flags.end(), {
                                "-Xint",  // The stand-ins run too little for a compiler to pay off.
                                "-Xrs",   // Leaves Ctrl-C to the launcher.
                                "-Xmx64m",
                                "-Xss8m",  // Also limits the main thread, on which the game runs.
                                "-XX:+UseSerialGC",
                                "-XX:-UsePerfData",
                                // With -Xrs the JVM opens its attach socket at start, in /tmp
                                // whatever TMPDIR says, and a killed process leaves it there.
                                // Nothing here attaches to it.
                                "-XX:+DisableAttachMechanism",
                            });
  std::vector<JavaVMOption> options;
  options.reserve(flags.size());
  for (std::string& flag : flags) options.push_back({.optionString = flag.data()});
  JavaVMInitArgs arguments{.version = JNI_VERSION_1_8,
                           .nOptions = static_cast<jint>(options.size()),
                           .options = options.data()};
  JavaVM* vm = nullptr;
  void* env = nullptr;
  return JNI_CreateJavaVM(&vm, &env, &arguments) == JNI_OK ? vm : nullptr;
}

}  // namespace standins
