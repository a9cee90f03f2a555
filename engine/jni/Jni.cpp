/*
 * Calls Java methods from C++ and carries texts both ways. Each call gets the thread's JNIEnv,
 * builds an Invocation that turns the arguments into Java values and spells the method signature
 * from their types, looks the method up, calls it and clears whatever it threw. Failures come back
 * as false or an empty object, with no Java exception left pending. SetVm has to come first, since
 * without a VM there is no JNIEnv.
 */
#include "engine/jni/Jni.h"

#include <glib.h>

#include <atomic>
#include <memory>

#include "engine/platform/Log.h"

namespace engine::jni {
namespace {

constexpr jint kVersion = JNI_VERSION_1_6;
constexpr std::string_view kStringType = "Ljava/lang/String;";
constexpr char32_t kReplacement = 0xFFFD;

std::atomic<JavaVM*> g_vm = nullptr;

// A thread that we attached has to be detached before it ends.
struct Attachment {
  // Null until GetEnv attaches the thread.
  JavaVM* vm = nullptr;
  ~Attachment() {
    // Skipped when the VM has been unset or replaced since.
    if (vm && vm == g_vm) vm->DetachCurrentThread();
  }
};

template <class T>
using GlibPtr = std::unique_ptr<T, decltype([](T* memory) { g_free(memory); })>;

bool IsHighSurrogate(char32_t unit) { return (unit & 0xFC00) == 0xD800; }
bool IsLowSurrogate(char32_t unit) { return (unit & 0xFC00) == 0xDC00; }

// A missing class gives null, and its exception is cleared because few JNI functions may be called
// while one is pending.
LocalRef<jclass> FindClass(JNIEnv* env, const char* name) {
  LocalRef<jclass> found(env, env->FindClass(name));
  env->ExceptionClear();
  return found;
}

// One call: the arguments in Java's form, the signature they spell, and the method it names.
class Invocation {
 public:
  // The signature grows along with the values: an int32_t and a text with result type "V" give
  // "(ILjava/lang/String;)V". The lookup needs an exact match, so the C++ type of an argument
  // decides which Java overload is found.
  Invocation(JNIEnv* env, detail::Arguments arguments, std::string_view result_type) : env_(env) {
    for (const Argument& argument : arguments) {
      std::visit([this](auto value) { Add(value); }, argument);
    }
    signature_.append(")").append(result_type);
  }

  // Null when the method is missing. That is for the caller to report, so nothing is logged.
  jmethodID Find(const Object& object, const char* name) {
    class_ = {env_, env_->GetObjectClass(object.Get())};
    return Found(env_->GetMethodID(class_.Get(), name, signature_.c_str()));
  }
  jmethodID FindStatic(const char* class_name, const char* name) {
    // Kept in the member because the static call needs the class again, through GetClass.
    class_ = FindClass(env_, class_name);
    if (!class_) return nullptr;
    return Found(env_->GetStaticMethodID(class_.Get(), name, signature_.c_str()));
  }

  jclass GetClass() const { return class_.Get(); }
  const jvalue* GetValues() const { return values_.data(); }

 private:
  // Clears the exception of a failed lookup. A method that was found is still refused when an
  // argument could not be converted, so Java never gets null in place of a lost text.
  jmethodID Found(jmethodID method) {
    env_->ExceptionClear();
    return converted_ ? method : nullptr;
  }

  void Add(bool value) { Push("Z", {.z = value}); }
  void Add(int32_t value) { Push("I", {.i = value}); }
  void Add(int64_t value) { Push("J", {.j = value}); }
  void Add(float value) { Push("F", {.f = value}); }
  void Add(double value) { Push("D", {.d = value}); }
  void Add(std::string_view text) { PushObject(kStringType, NewString(env_, text)); }
  // A null that the caller asked for, so unlike a failed conversion it does not block the call.
  void Add(NullString) { Push(kStringType, {.l = nullptr}); }
  void Add(std::span<const std::string> texts) {
    // Together with the element type this spells "[Ljava/lang/String;".
    signature_ += '[';
    PushObject(kStringType, NewStringArray(env_, texts));
  }

  void Push(std::string_view type, jvalue value) {
    signature_ += type;
    values_.push_back(value);
  }
  void PushObject(std::string_view type, Object object) {
    if (!object) converted_ = false;
    Push(type, {.l = object.Get()});
    // The jvalue is a bare handle; the reference behind it has to live until the call is over.
    objects_.push_back(std::move(object));
  }

  JNIEnv* env_;
  LocalRef<jclass> class_;
  std::string signature_ = "(";
  std::vector<jvalue> values_;
  std::vector<Object> objects_;
  bool converted_ = true;
};

// Returns false after an exception. A null result counts as success but leaves `text` as it was,
// so callers can put a default there.
bool TakeString(JNIEnv* env, jobject returned, std::string& text) {
  const Object result(env, returned);
  if (ClearException(env)) return false;
  if (result) text = ToString(env, static_cast<jstring>(result.Get()));
  return true;
}

}  // namespace

void SetVm(JavaVM* vm) { g_vm = vm; }

JavaVM* GetVm() { return g_vm; }

JNIEnv* GetEnv() {
  JavaVM* vm = g_vm;
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  const auto slot = reinterpret_cast<void**>(&env);
  // Only a detached thread is attached. One that already belongs to the VM gets its env as it is
  // and is not detached by us. A daemon thread does not hold up the VM's shutdown.
  if (vm->GetEnv(slot, kVersion) == JNI_EDETACHED &&
      vm->AttachCurrentThreadAsDaemon(slot, nullptr) == JNI_OK) {
    // Created only on threads that get here; its destructor runs when the thread ends.
    thread_local Attachment attachment;
    attachment.vm = vm;
  }
  return env;
}

// JNI's own UTF functions speak modified UTF-8, which mangles everything beyond the basic plane, so
// texts cross as UTF-16.
std::string ToString(JNIEnv* env, jstring text) {
  if (!text) return {};
  // The length counts UTF-16 units, not characters.
  std::vector<jchar> units(static_cast<size_t>(env->GetStringLength(text)));
  env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

  std::string utf8;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    if (IsHighSurrogate(code) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      // Joins a pair and steps over its second half: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200
      // = 0x1F600.
      code = 0x10000 + ((code & 0x3FF) << 10) + (units[++i] & 0x3FF);
    } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
      // Half a pair has no valid UTF-8 form.
      code = kReplacement;
    }
    // g_unichar_to_utf8 may need six bytes and writes no terminator, so its return value sets the
    // length.
    char bytes[6];
    utf8.append(bytes, static_cast<size_t>(g_unichar_to_utf8(code, bytes)));
  }
  return utf8;
}

// A null array gives no strings, and a null element gives an empty one.
std::vector<std::string> ToStrings(JNIEnv* env, jobjectArray texts) {
  std::vector<std::string> result;
  const jsize count = texts ? env->GetArrayLength(texts) : 0;
  for (jsize i = 0; i < count; ++i) {
    const Object text(env, env->GetObjectArrayElement(texts, i));
    result.push_back(ToString(env, static_cast<jstring>(text.Get())));
  }
  return result;
}

LocalRef<jstring> NewString(JNIEnv* env, std::string_view text) {
  // Invalid bytes are replaced first, since g_utf8_to_utf16 fails on them. The view need not be
  // terminated, but this copy is, which allows the -1 below. An empty view may have a null data
  // pointer, hence the "".
  const GlibPtr<gchar> valid(
      g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size())));
  glong length = 0;
  const GlibPtr<gunichar2> units(g_utf8_to_utf16(valid.get(), -1, nullptr, &length, nullptr));
  LocalRef<jstring> result(env, env->NewString(units.get(), static_cast<jsize>(length)));
  ClearException(env);
  return result;
}

LocalRef<jobjectArray> NewStringArray(JNIEnv* env, std::span<const std::string> texts) {
  const LocalRef<jclass> string_class = FindClass(env, "java/lang/String");
  LocalRef<jobjectArray> array(
      env, env->NewObjectArray(static_cast<jsize>(texts.size()), string_class.Get(), nullptr));
  if (ClearException(env)) return {};
  for (jsize index = 0; const std::string& text : texts) {
    // The temporary string reference lasts until the end of this statement, by which time the
    // array holds the element.
    env->SetObjectArrayElement(array.Get(), index++, NewString(env, text).Get());
    if (ClearException(env)) return {};
  }
  return array;
}

// Returns whether something was thrown. It must run right after a call into Java, before the
// result is used or another JNI call is made.
bool ClearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  const Object exception(env, env->ExceptionOccurred());
  // The exception is fetched before this and cleared before the lookups below, which must not run
  // with one pending.
  env->ExceptionClear();

  // Only the class is logged: a message may quote an argument, and that may be a secret.
  const Object type(env, env->GetObjectClass(exception.Get()));
  Invocation get_name(env, {}, kStringType);
  // `type` is itself an object of java.lang.Class, so Find looks for getName there.
  const Object name(env, env->CallObjectMethod(type.Get(), get_name.Find(type, "getName")));
  // Cleared directly, as calling ClearException again could recurse without end.
  env->ExceptionClear();
  Log::Warning("Java threw %s", ToString(env, static_cast<jstring>(name.Get())));
  return true;
}

// False for a null object, a method that was not found, an argument that was not converted, or an
// exception. Only the exception is logged here.
bool detail::Call(const Object& object, const char* method, Arguments arguments) {
  if (!object) return false;
  JNIEnv* env = object.GetEnv();
  Invocation call(env, arguments, "V");
  const jmethodID id = call.Find(object, method);
  if (!id) return false;
  env->CallVoidMethodA(object.Get(), id, call.GetValues());
  return !ClearException(env);
}

bool detail::CallStatic(const char* class_name, const char* method, Arguments arguments) {
  JNIEnv* env = GetEnv();
  if (!env) return false;
  Invocation call(env, arguments, "V");
  const jmethodID id = call.FindStatic(class_name, method);
  if (!id) return false;
  env->CallStaticVoidMethodA(call.GetClass(), id, call.GetValues());
  return !ClearException(env);
}

Object GetStaticObject(const char* class_name, const char* method, std::string_view result_class) {
  JNIEnv* env = GetEnv();
  if (!env) return {};
  // `result_class` is written with slashes and without the wrapping: "android/app/Activity" gives
  // "()Landroid/app/Activity;".
  Invocation call(env, {}, "L" + std::string(result_class) + ";");
  const jmethodID id = call.FindStatic(class_name, method);
  if (!id) return {};
  // Owned before the exception check, as is done in TakeString.
  Object result(env, env->CallStaticObjectMethod(call.GetClass(), id));
  return ClearException(env) ? Object() : std::move(result);
}

bool GetString(const Object& object, const char* method, std::string& text) {
  if (!object) return false;
  JNIEnv* env = object.GetEnv();
  Invocation call(env, {}, kStringType);
  const jmethodID id = call.Find(object, method);
  // Without a method id nothing is called and `text` stays untouched.
  return id && TakeString(env, env->CallObjectMethod(object.Get(), id), text);
}

bool GetStaticString(const char* class_name, const char* method, std::string& text) {
  JNIEnv* env = GetEnv();
  if (!env) return false;
  Invocation call(env, {}, kStringType);
  const jmethodID id = call.FindStatic(class_name, method);
  return id && TakeString(env, env->CallStaticObjectMethod(call.GetClass(), id), text);
}

}  // namespace engine::jni
