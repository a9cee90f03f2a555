// Java may call the natives at any moment. The other journeys let it finish between frames, and the
// JVM's own locks would hide a race from the thread sanitizer, so here a bare thread does the
// calling. Its calls reach the game in the order made: the last one resumes the sound.
#include <jni.h>

#include <thread>

#include "Common/Navigation/SceneTags.h"
#include "support/Journey.h"

extern "C" {
void Java_com_orlemo_PXSARVOTH_Sarvoth_nativeSoundPause(JNIEnv*, jobject);
void Java_com_orlemo_PXSARVOTH_Sarvoth_nativeSoundResume(JNIEnv*, jobject);
jint Java_com_orlemo_PXSARVOTH_SvMoviePlayer_nativeIsBGM(JNIEnv*, jobject);
void Java_com_orlemo_PXSARVOTH_SvFacebook_nativeEndTry(JNIEnv*, jobject);
}

namespace {

using ThreadsJourney = support::Journey;

void CallNatives() {
  for (int i = 0; i < 200; ++i) {
    Java_com_orlemo_PXSARVOTH_Sarvoth_nativeSoundPause(nullptr, nullptr);
    Java_com_orlemo_PXSARVOTH_Sarvoth_nativeSoundResume(nullptr, nullptr);
    Java_com_orlemo_PXSARVOTH_SvMoviePlayer_nativeIsBGM(nullptr, nullptr);
    Java_com_orlemo_PXSARVOTH_SvFacebook_nativeEndTry(nullptr, nullptr);
    std::this_thread::yield();
  }
}

TEST_F(ThreadsJourney, NativesMayComeWhileTheGameStartsRunsAndEnds) {
  const std::function<void()> phases[] = {[this] { EnterCity(); },
                                          [this] { player.WaitFrames(10); },
                                          [this] { phone.Quit(); }, [this] { Launch(); }};
  int phase_number = 0;
  for (const auto& phase : phases) {
    SCOPED_TRACE(++phase_number);
    {
      const std::jthread java_thread(CallNatives);
      phase();
    }
    if (!phone.IsRunning()) continue;
    player.WaitFrames(2);
    EXPECT_FALSE(phone.speaker().music_paused);
    // The title is silent; the city has music of its own, which the pauses stopped.
    EXPECT_EQ(phone.speaker().music.empty(), SceneTag() != scene_tags::kCity.scene);
    EXPECT_EQ(Java_com_orlemo_PXSARVOTH_SvMoviePlayer_nativeIsBGM(nullptr, nullptr), 1);
  }
  EXPECT_TRUE(player.Sees(kTitlePrompt));
}

}  // namespace
