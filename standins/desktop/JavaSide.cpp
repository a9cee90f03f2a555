#include "standins/desktop/JavaSide.h"

#include <jni.h>

#include <stdexcept>
#include <vector>

#include "engine/jni/Jni.h"
#include "standins/desktop/BuildPaths.h"
#include "standins/desktop/CreateVm.h"

namespace standins::java_side {
namespace {

JavaVM* StartVm(bool check_jni) {
  std::vector<std::string> flags = {"-Djava.class.path=" + LibraryDirectory() + "/sarvoth.jar",
                                    "-Djava.library.path=" + LibraryDirectory()};
  if (check_jni) flags.emplace_back("-Xcheck:jni");
  JavaVM* vm = CreateVm(flags);
  if (!vm) throw std::runtime_error("the Java virtual machine did not start");
  return vm;
}

}  // namespace

void Start(const std::string& profile_directory, bool check_jni) {
  static JavaVM* const vm = StartVm(check_jni);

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

void Forget() {
  Settle();
  engine::jni::CallStatic(kCalls, "forget");
}

}  // namespace standins::java_side
