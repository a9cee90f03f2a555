#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Sound/SvSoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "support/ResourceTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kCity[] = "Sound/BGM/BGM_City_Day.ogg";
constexpr char kStore[] = "Sound/BGM/BGM_Store.wav";
constexpr char kClick[] = "Sound/Effect/Button_OK.wav";

class SvSoundManagerTest : public support::ResourceTest {
 protected:
  SvSoundManagerTest() {
    for (const char* file : {kCity, "Sound/BGM/BGM_City_Day.wav", kStore, kClick})
      Write(Packaged(file));
    engine::Audio::SetDevice(device_);
  }
  ~SvSoundManagerTest() override { engine::Audio::SetDevice(nullptr); }

  void Play(BGM_TYPE type) {
    PlayMusic(type);
    sound_.Update(0);
  }

  const std::shared_ptr<engine::RecordingAudioDevice> device_ =
      std::make_shared<engine::RecordingAudioDevice>();
  SvClientUserDataManager settings_;
  SvPathGetter paths_;
  SvSoundManager sound_;
};

TEST_F(SvSoundManagerTest, AnEffectPlaysOnceAfterItsDelay) {
  PlayEffectSound(EFFECT_SOUND_TYPE::Click, 0.5f);
  PlayEffectSound(EFFECT_SOUND_TYPE::None);
  PlayEffectSound(EFFECT_SOUND_TYPE::Cancel);  // Its file is missing.
  sound_.Update(0.25f);
  EXPECT_THAT(device_->effects_started, IsEmpty());
  sound_.Update(0.25f);
  EXPECT_THAT(device_->effects_started, ElementsAre(kClick));
  sound_.Update(1);
  EXPECT_THAT(device_->effects_started, ElementsAre(kClick));
}

TEST_F(SvSoundManagerTest, MusicIsNotRestartedAndThePreviousPieceCanReturn) {
  Play(BGM_TYPE::City);
  Play(BGM_TYPE::City1);
  Play(BGM_TYPE::Store);
  sound_.PlayBackBGM();
  sound_.Update(0);
  EXPECT_THAT(device_->music_started, ElementsAre(kCity, kStore, kCity));
}

TEST_F(SvSoundManagerTest, TheSwitchesSilenceWaitingSoundsAndAreSaved) {
  Play(BGM_TYPE::City);
  PlayMusic(BGM_TYPE::Store);
  PlayEffectSound(EFFECT_SOUND_TYPE::Click);
  sound_.ToggleBGM();
  sound_.ToggleEffect();
  sound_.Update(0);
  EXPECT_EQ(device_->music, "");
  EXPECT_THAT(device_->effects_started, IsEmpty());

  sound_.ToggleBGM();
  sound_.Update(0);
  EXPECT_EQ(device_->music, kCity);

  ASSERT_TRUE(settings_.LoadClientData());
  const SvSoundManager next_launch;
  EXPECT_TRUE(next_launch.IsBgmOn());
  EXPECT_FALSE(next_launch.IsEffectOn());
}

TEST_F(SvSoundManagerTest, AfterTheBackgroundMusicWaitsForItsRestart) {
  Play(BGM_TYPE::City);
  sound_.Pause();
  sound_.ForceStop();
  EXPECT_EQ(device_->effects_volume, 0);
  sound_.Resume();
  Play(BGM_TYPE::City);
  EXPECT_EQ(device_->music, "");
  EXPECT_EQ(device_->music_volume, 0.5f);

  sound_.ForceReStart();
  sound_.ForceReStart();
  EXPECT_THAT(device_->music_started, ElementsAre(kCity, kCity));
}

}  // namespace
