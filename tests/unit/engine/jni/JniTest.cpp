/*
 * Calls into a Java virtual machine through the engine's helpers and checks how text is converted,
 * how failed calls are reported and how native threads are attached. The class java.lang.Thread
 * serves as the partner, since its name can be set and read back and its methods can be made to
 * fail.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/jni/Jni.h"
#include "standins/desktop/JavaSide.h"
#include "support/LogWatch.h"
#include "support/Paths.h"

namespace engine::jni {
namespace {

constexpr char kThread[] = "java/lang/Thread";

Object CurrentThread() { return GetStaticObject(kThread, "currentThread", kThread); }

// The text after a trip to Java and back.
std::string Echo(std::string_view text) {
  // Renames the calling thread. The starting text would show up if the name were never read.
  const Object thread = CurrentThread();
  std::string echoed = "not called";
  EXPECT_TRUE(Call(thread, "setName", text));
  EXPECT_TRUE(GetString(thread, "getName", echoed));
  return echoed;
}

class JniTest : public ::testing::Test {
 protected:
  JniTest() { standins::java_side::Start(profile.path(), /*check_jni=*/true); }

  support::TemporaryDirectory profile;
  support::LogWatch log;
};

TEST_F(JniTest, TextsCrossAsRealUtf8) {
  EXPECT_EQ(Echo("a한😀"), "a한😀");
  EXPECT_EQ(Echo({}), "");
  // A byte that is not UTF-8 comes back as the replacement character, and so does half a surrogate
  // pair below.
  EXPECT_EQ(Echo("a\xFFz"), "a\uFFFDz");

  JNIEnv* env = GetEnv();
  // Java counts UTF-16 units, and this character takes two.
  EXPECT_EQ(env->GetStringLength(NewString(env, "😀").Get()), 2);
  const jchar half_a_pair[] = {'a', 0xD83D};
  EXPECT_EQ(ToString(env, LocalRef(env, env->NewString(half_a_pair, 2)).Get()), "a\uFFFD");
  // JNI guarantees room for only 16 local references, so a hundred texts test that conversion does
  // not hold on to one per element.
  const std::vector<std::string> texts(100, "😀");
  EXPECT_EQ(ToStrings(env, NewStringArray(env, texts).Get()), texts);
}

TEST_F(JniTest, ACallThatFailsSaysSoAndLeavesNoExceptionPending) {
  const Object thread = CurrentThread();
  // Four ways to fail: no such class, no such method, no overload for the argument, and a method
  // that throws.
  EXPECT_FALSE(CallStatic("no/such/Class", "run"));
  EXPECT_FALSE(Call(thread, "noSuchMethod", "text"));
  EXPECT_FALSE(Call(thread, "setName", 5));
  EXPECT_FALSE(CallStatic(kThread, "sleep", int64_t{-1}));
  EXPECT_TRUE(log.Has("Java threw java.lang.IllegalArgumentException"));
  // Most JNI calls are not allowed while an exception is pending, so a failed call has to clear
  // it.
  EXPECT_FALSE(GetEnv()->ExceptionCheck());
  EXPECT_TRUE(CallStatic(kThread, "sleep", int64_t{0}, 0));
}

TEST_F(JniTest, ANativeThreadIsAttachedUntilItEnds) {
  jobject worker = nullptr;
  std::jthread([&worker] {
    EXPECT_EQ(Echo("worker"), "worker");
    // A global reference, because local ones end with the thread's attachment.
    worker = GetEnv()->NewGlobalRef(CurrentThread().Get());
  }).join();

  JNIEnv* env = GetEnv();
  const LocalRef type(env, env->FindClass(kThread));
  // Java sees the thread as ended only if it was detached on its way out.
  EXPECT_FALSE(env->CallBooleanMethod(worker, env->GetMethodID(type.Get(), "isAlive", "()Z")));
  EXPECT_FALSE(ClearException(env));
  env->DeleteGlobalRef(worker);
}

TEST(JniWithoutVmTest, NothingIsCalled) {
  JavaVM* vm = GetVm();
  // The VM is shared by the whole process, so it is put back at the end for later tests.
  SetVm(nullptr);
  std::string text = "kept";
  EXPECT_FALSE(CallStatic(kThread, "yield"));
  EXPECT_FALSE(Call(CurrentThread(), "setName", "text"));
  EXPECT_FALSE(GetString(CurrentThread(), "getName", text));
  // A failed read leaves the caller's text as it was.
  EXPECT_EQ(text, "kept");
  SetVm(vm);
}

}  // namespace
}  // namespace engine::jni
