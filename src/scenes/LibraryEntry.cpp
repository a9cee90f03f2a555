// Where the library is entered: when Java loads it, and whenever the app has a new GL surface.
#include <memory>

#include "engine/core/Director.h"
#include "engine/jni/Jni.h"
#include "scenes/SvApplication.h"

extern "C" {

// The analytics and support bridges share the engine's JNI support, so this serves them too.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  engine::jni::SetVm(vm);
  return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_sarvoth_engine_Renderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                   jint height) {
  engine::Director& director = engine::Director::Get();
  if (director.HasLaunched()) return director.ReloadGraphics();
  director.GetViewport().SetFrameSize({width, height});
  director.Launch(std::make_unique<SvApplication>());
}

}  // extern "C"
