// Calls into Java with the signature worked out from the C++ arguments. Every call says whether it
// was really made, leaves no exception pending and no reference behind, and is harmless with no VM.
//
//   const jni::Object activity = jni::GetStaticObject(kActivity, "getJavaActivity");
//   const bool called = jni::Call(activity, "Copy", text);  // (Ljava/lang/String;)V
#pragma once

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/jni/LocalRef.h"

namespace engine::jni {

// From JNI_OnLoad. Null forgets the VM.
void SetVm(JavaVM* vm);
JavaVM* GetVm();
// The calling thread's environment, or null without a VM. A native thread is attached on first
// use and detached when it ends.
JNIEnv* GetEnv();

// Real UTF-8 on our side: emoji survive, and invalid bytes become U+FFFD. A null string is empty.
std::string ToString(JNIEnv* env, jstring text);
std::vector<std::string> ToStrings(JNIEnv* env, jobjectArray texts);
LocalRef<jstring> NewString(JNIEnv* env, std::string_view text);
LocalRef<jobjectArray> NewStringArray(JNIEnv* env, std::span<const std::string> texts);

// Logs and clears a pending exception; true when there was one.
bool ClearException(JNIEnv* env);

using Object = LocalRef<jobject>;

// A String argument that is null.
struct NullString {};

// boolean, int, long, float, double, String or String[].
using Argument = std::variant<bool, int32_t, int64_t, float, double, std::string_view, NullString,
                              std::span<const std::string>>;

namespace detail {
using Arguments = std::initializer_list<Argument>;
bool Call(const Object& object, const char* method, Arguments arguments);
bool CallStatic(const char* class_name, const char* method, Arguments arguments);
}  // namespace detail

// Methods that return void. False when the VM, object, class or method is missing, or it threw.
template <class... Args>
bool Call(const Object& object, const char* method, const Args&... args) {
  return detail::Call(object, method, {Argument(args)...});
}
template <class... Args>
bool CallStatic(const char* class_name, const char* method, const Args&... args) {
  return detail::CallStatic(class_name, method, {Argument(args)...});
}

// A static method without arguments that returns a `result_class`. Null when the call failed.
Object GetStaticObject(const char* class_name, const char* method,
                       std::string_view result_class = "java/lang/Object");

// Methods without arguments that return a String. A null result leaves `text` as it was.
bool GetString(const Object& object, const char* method, std::string& text);
bool GetStaticString(const char* class_name, const char* method, std::string& text);

}  // namespace engine::jni
