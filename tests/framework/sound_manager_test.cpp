/*
 * Plays silent one-second clips through the sound manager and checks which sources are running,
 * and how loudly, as options change and time passes. Effects share a fixed set of sources, music
 * has its own, and with the queue switched on effects wait there for their step.
 */
#include "framework/sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/resources.h"
#include "framework/ports/option_port.h"
#include "framework/sound_queue_manager.h"
#include "support/engine_test.h"
#include "support/silent_wav.h"
#include "support/temp_folder.h"

namespace raxen {
namespace {

using testing::ElementsAre;

class SoundManagerTest : public EngineTest {
 protected:
  struct Options : OptionPort {
    Option CurrentOption() const override { return option; }
    Option option;
  };

  // The clips must be written and the folder set before a test first asks for the manager, which
  // happens only in the test bodies.
  SoundManagerTest() {
    for (const char* name : {"music/stage", "music/boss", "effects/hit"}) {
      assets.Write(std::string("sounds/") + name + ".wav", SilentWav(1));
    }
    Resources::SetAssetFolder(assets.Path());
  }

  static SoundManager& Sounds() { return SoundManager::Instance(); }
  static AudioSource& Source(const char* name) { return *Sounds().Object().Find(name)->GetComponent<AudioSource>(); }
  static auto Playing() {
    return std::ranges::count_if(Sounds().Object().GetComponentsInChildren<AudioSource>(), &AudioSource::IsPlaying);
  }

  TempFolder assets;
  // Refers to the option inside the wired port, so a test changes a setting just by assigning to
  // it.
  Option& option = Port<OptionPort>::Wire<Options>().option;
};

TEST_F(SoundManagerTest, EffectsShareTheSourcesAndObeyTheOptions) {
  option.SFXVolume = 0.5f;
  // One more than the 24 sources. The first effect's volume is 0.5 * 0.5 = 0.25, and it would read
  // 0.5 had the last effect taken over that source.
  for (int i = 0; i < 25; ++i) Sounds().PlaySound("hit", i == 0 ? 0.5f : 1);
  EXPECT_EQ(Playing(), 24);
  EXPECT_EQ(Source("AudioSource_1").Volume(), 0.25f);

  Sounds().PlaySound("nothing");
  EXPECT_THAT(TakeErrors(), ElementsAre("[효과음] nothing이 없습니다."));
  // After 1.3 seconds the one-second effects are over and only the delayed one is heard.
  Sounds().PlaySoundDelay(1.2f, "hit");
  RunSeconds(1.3);
  EXPECT_EQ(Playing(), 1);

  option.SFX = false;
  Sounds().PlaySound("hit");
  Sounds().PlaySound("nothing");
  // Switching effects off blocks new ones but does not cut off the one already playing.
  EXPECT_EQ(Playing(), 1);
}

TEST_F(SoundManagerTest, MusicRestartsOnlyWhenItHasToAndPlaysMutedWhenOff) {
  AudioSource& music = Source("BackgroundMusic");
  option.BGM = false;
  Sounds().PlayBackground("stage", false);
  RunSeconds(0.6);
  // Asking for the running tune again must not restart it. It ends after one second in all, so it
  // is silent at 1.2, where a restarted one would play until 1.6.
  Sounds().PlayBackground("stage", false);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Volume(), 0);
  RunSeconds(0.6);
  EXPECT_FALSE(music.IsPlaying());

  option.BGM = true;
  // A changed option reaches the music source through this call.
  Sounds().SetBGMVolume();
  EXPECT_EQ(music.Volume(), 1);

  // One boss after another: the first one's death stopped the tune that the second asks for.
  Sounds().PlayBackground("boss");
  Sounds().StopBGM();
  Sounds().PlayBackground("boss");
  EXPECT_EQ(music.Clip()->Name(), "boss");
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(SoundManagerTest, TheQueueLimitsDuplicatesAndPlaysEveryFourthStep) {
  Sounds().UseSoundQueue = true;
  for (int i = 0; i < 3; ++i) Sounds().PlaySound("hit");
  SoundQueueManager& queue = SoundQueueManager::Instance();
  const AudioSource& source = *queue.Object().GetComponentInChildren<AudioSource>();
  // The third request for the same clip is dropped.
  EXPECT_EQ(queue.GetDuplicateCount(Sounds().m_SFXAudioClipList[0], false), 2);

  // The steps are taken by hand and no frame runs in between, so exactly the fourth one plays. It
  // uses up both entries at once.
  for (int step = 0; step < 3; ++step) queue.TryConsumeAudioQueue();
  EXPECT_FALSE(source.IsPlaying());
  queue.TryConsumeAudioQueue();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(queue.GetDuplicateCount(Sounds().m_SFXAudioClipList[0], false), 0);
}

}  // namespace
}  // namespace raxen
