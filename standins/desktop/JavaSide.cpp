#include "standins/desktop/JavaSide.h"

#include <jni.h>

#include <stdexcept>
#include <vector>

#include "engine/jni/Jni.h"
#include "standins/desktop/BuildPaths.h"

namespace standins::java_side {
namespace {

JavaVM* CreateVm(bool check_jni) {
  std::vector<std::string> flags = {
      "-Djava.class.path=" + LibraryDirectory() + "/sarvoth.jar",
      "-Djava.library.path=" + LibraryDirectory(),
      "-Xint",  // The stand-ins run too little for a compiler to pay off.
      "-Xrs",   // Leaves Ctrl-C to the launcher.
      "-Xmx64m",
      "-Xss8m",  // Also limits the main thread, on which the game runs.
      "-XX:+UseSerialGC",
      "-XX:-UsePerfData",
  };
  if (check_jni) flags.emplace_back("-Xcheck:jni");

  std::vector<JavaVMOption> options;
  options.reserve(flags.size());
  for (std::string& flag : flags) options.push_back({.optionString = flag.data()});
  JavaVMInitArgs arguments{.version = JNI_VERSION_1_8,
                           .nOptions = static_cast<jint>(options.size()),
                           .options = options.data()};
  JavaVM* vm = nullptr;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) {
    throw std::runtime_error("the Java virtual machine did not start");
  }
  return vm;
}

}  // namespace

void Start(const std::string& profile_directory, bool check_jni) {
  static JavaVM* const vm = CreateVm(check_jni);

  // The library's own JNI support is of no use yet: it learns of the machine through this call.
  JNIEnv* env = nullptr;
  vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
  const engine::jni::LocalRef<jclass> app(env, env->FindClass(kApp));
  if (app) {
    jmethodID start = env->GetStaticMethodID(app.Get(), "start", "(Ljava/lang/String;)V");
    env->CallStaticVoidMethod(app.Get(), start,
                              engine::jni::NewString(env, profile_directory).Get());
  }
  if (engine::jni::ClearException(env)) throw std::runtime_error("Java could not load the library");
}

void Settle() { engine::jni::CallStatic(kApp, "settle"); }

}  // namespace standins::java_side
