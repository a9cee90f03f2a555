#include "standins/desktop/JavaSide.h"

#include <jni.h>

#include <future>
#include <stdexcept>
#include <vector>

#include "engine/jni/Jni.h"
#include "standins/desktop/BuildPaths.h"
#include "standins/desktop/CreateVm.h"

namespace standins::java_side {
namespace {

JavaVM* StartVm(bool check_jni) {
  std::vector<std::string> flags = {"-Djava.class.path=" + LibraryDirectory() + "/java",
                                    "-Djava.library.path=" + LibraryDirectory()};
  if (check_jni) flags.emplace_back("-Xcheck:jni");
  JavaVM* vm = CreateVm(flags);
  if (!vm) throw std::runtime_error("the Java virtual machine did not start");
  return vm;
}

// Calls a static method of the app's class that takes `arguments`; false when it throws.
template <class... Arguments>
bool CallApp(JNIEnv* env, const char* method, const char* signature, Arguments... arguments) {
  const engine::jni::LocalRef<jclass> app(env, env->FindClass(kApp));
  if (app) {
    if (const jmethodID id = env->GetStaticMethodID(app.Get(), method, signature)) {
      env->CallStaticVoidMethod(app.Get(), id, arguments...);
    }
  }
  return !engine::jni::ClearException(env);
}

// Has Java load the library, which runs its JNI_OnLoad, on the machine's own thread: neither needs
// the caller, which meanwhile opens its window.
JavaVM* StartVmWithLibrary(bool check_jni) {
  JavaVM* vm = StartVm(check_jni);
  JNIEnv* env = nullptr;
  vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
  const bool loaded = CallApp(env, "load", "()V");
  // The thread that made the machine ends here; whoever calls Java attaches itself.
  vm->DetachCurrentThread();
  if (!loaded) throw std::runtime_error("Java could not load the library");
  return vm;
}

const std::shared_future<JavaVM*>& Machine(bool check_jni) {
  static const std::shared_future<JavaVM*> machine =
      std::async(std::launch::async, StartVmWithLibrary, check_jni).share();
  return machine;
}

}  // namespace

void StartAhead(bool check_jni) { Machine(check_jni); }

void Start(const std::string& profile_directory, bool check_jni, bool opens_pages) {
  JavaVM* const vm = Machine(check_jni).get();

  // The library's own JNI support is of no use yet: it learns of the machine through JNI_OnLoad.
  JNIEnv* env = nullptr;
  if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    throw std::runtime_error("this thread cannot call Java");
  }
  if (!CallApp(env, "start", "(Ljava/lang/String;Z)V",
               engine::jni::NewString(env, profile_directory).Get(),
               static_cast<jboolean>(opens_pages))) {
    throw std::runtime_error("Java could not start the app");
  }
}

void Settle() { engine::jni::CallStatic(kApp, "settle"); }

void Forget() {
  Settle();
  engine::jni::CallStatic(kCalls, "forget");
}

}  // namespace standins::java_side
