// The natives of the app's own Java classes. Any thread may call them, so each either queues its
// work for the main thread or answers from the snapshot.
#include "engine/jni/Jni.h"
#include "platform-bridge/FacebookManager.h"
#include "platform-bridge/JavaSnapshot.h"
#include "platform-bridge/SvExternCallBackFunctionBinder.h"

namespace {

namespace jni = engine::jni;
using Binder = SvExternCallBackFunctionBinder;

// A jlong makes the product 64 bits wide even if the seconds are a smaller integer: 3,000,000
// seconds give 3,000,000,000, more than a jint holds.
constexpr jlong kMillisPerSecond = 1000;

// Returns a local reference for the native to hand to Java, or null, with the exception cleared,
// if the class, the constructor or the object could not be had.
jobject NewAlarmParam(JNIEnv* env, const Alarm& alarm) {
  // FindClass searches with the class loader of the Java method that called the native. On a
  // thread attached from native code it would not find the app's own classes.
  const jni::LocalRef<jclass> type(env, env->FindClass("com/orlemo/PXSARVOTH/AlarmParam"));
  // JNI forbids most calls while an exception is pending, so each lookup is checked before the
  // next step.
  if (jni::ClearException(env)) return nullptr;
  // Two strings and a long, in the order passed to NewObject below. Its arguments are variadic, so
  // nothing converts a wrong type or width.
  const jmethodID constructor =
      env->GetMethodID(type.Get(), "<init>", "(Ljava/lang/String;Ljava/lang/String;J)V");
  if (jni::ClearException(env)) return nullptr;

  const auto title = jni::NewString(env, alarm.title);
  const auto message = jni::NewString(env, alarm.message);
  const jobject param = env->NewObject(type.Get(), constructor, title.Get(), message.Get(),
                                       alarm.seconds * kMillisPerSecond);
  return jni::ClearException(env) ? nullptr : param;
}

}  // namespace

extern "C" {

// Java finds a native by this name, built from package, class and method, so a rename must be made
// on both sides.
JNIEXPORT void JNICALL Java_com_orlemo_PXSARVOTH_Sarvoth_nativeSoundResume(JNIEnv*, jobject) {
  Binder::CallFunction(&Binder::Call_Sound_Resume);
}

JNIEXPORT void JNICALL Java_com_orlemo_PXSARVOTH_Sarvoth_nativeSoundPause(JNIEnv*, jobject) {
  Binder::CallFunction(&Binder::Call_Sound_Pause);
}

JNIEXPORT jobject JNICALL Java_com_orlemo_PXSARVOTH_Sarvoth_nativeGetAlarm(JNIEnv* env, jobject) {
  const std::optional<Alarm> alarm = JavaSnapshot::NextAlarm();
  // Java gets null both when there is no next alarm and when the object could not be made.
  return alarm ? NewAlarmParam(env, *alarm) : nullptr;
}

JNIEXPORT void JNICALL Java_com_orlemo_PXSARVOTH_NotiBrowser_nativeCloseNotiWeb(
    JNIEnv* env, jobject, jstring page_id, jboolean for_one_day) {
  // The jstring is valid only during this call and on this thread, so its text is copied before
  // the call is queued.
  Binder::CallFunction(&Binder::Call_Noti_WebView_CloseForOneDay, jni::ToString(env, page_id),
                       for_one_day != JNI_FALSE);
}

JNIEXPORT jint JNICALL Java_com_orlemo_PXSARVOTH_SvMoviePlayer_nativeIsBGM(JNIEnv*, jobject) {
  return JavaSnapshot::IsBgmOn() ? 1 : 0;
}

JNIEXPORT jint JNICALL Java_com_orlemo_PXSARVOTH_SvMoviePlayer_nativeIsEffect(JNIEnv*, jobject) {
  return 1;
}

// Underscores separate the parts of the name, so this native belongs to the class CopyPaste in the
// package clipboardtest.Main, not to the game's package.
JNIEXPORT void JNICALL Java_clipboardtest_Main_CopyPaste_NativePaste(JNIEnv* env, jobject,
                                                                     jstring text) {
  Binder::CallFunction(&Binder::Call_Clipboard_Paste, jni::ToString(env, text));
}

JNIEXPORT void JNICALL Java_com_orlemo_PXSARVOTH_SvFacebook_nativeLoginSuccess(JNIEnv*, jobject) {
  Binder::CallFunction(&Binder::Call_Facebook_LoginSuccess);
}

JNIEXPORT void JNICALL Java_com_orlemo_PXSARVOTH_SvFacebook_nativeEndTry(JNIEnv*, jobject) {
  Binder::CallFunction(&Binder::Call_Facebook_EndTry);
}

JNIEXPORT void JNICALL Java_com_orlemo_PXSARVOTH_SvFacebook_nativeEndSend(JNIEnv*, jobject,
                                                                          jboolean sent) {
  Binder::CallFunction(&Binder::Call_Facebook_EndSend, sent != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_orlemo_PXSARVOTH_SvFacebook_nativeFriendListSet(
    JNIEnv* env, jobject, jboolean invitable, jstring id, jstring name, jstring picture_address) {
  // One call for each friend. The texts are copied here, and the picture stays null.
  Binder::CallFunction(&Binder::Call_Facebook_FriendListSet, invitable != JNI_FALSE,
                       fbFriend{.id = jni::ToString(env, id),
                                .name = jni::ToString(env, name),
                                .picture_address = jni::ToString(env, picture_address)});
}

}  // extern "C"
