/*
 * Checks playback in three ways. AudioTest follows what a source says of itself, on the engine's
 * clock, with a driver that works and with one that fails to open. AudioStreamTest lets SDL write
 * the mixed sound to a file in real time and compares the samples. The limiter is fed blocks of
 * samples directly, with no device at all.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/platform/resources.h"
#include "engine/platform/time.h"
#include "support/engine_test.h"
#include "support/silent_wav.h"
#include "support/temp_folder.h"

namespace raxen {
namespace {

/// The parameter is the audio driver: one that plays to nowhere, and one that does not exist.
class AudioTest : public EngineTest, public testing::WithParamInterface<std::string> {
 protected:
  AudioTest() {
    assets.Write("half.wav", SilentWav(0.5));
    assets.Write("broken.wav", "RIFF and then nonsense");
    Resources::SetAssetFolder(assets.Path());
    // SDL reads the variable when audio is opened, so it must be set first.
    setenv("SDL_AUDIODRIVER", GetParam().c_str(), true);
    EXPECT_EQ(AudioDevice::Open(), GetParam() == "dummy");
  }

  TempFolder assets;
  AudioSource& source = Spawn<AudioSource>();
};

TEST_P(AudioTest, PlaysForTheClipsLengthInUnscaledTimeAndNotDuringAPause) {
  // At a tenth of the speed, 0.55 seconds would count as 0.055 if the clip followed game time, and
  // it would still be playing at the end.
  Time::SetScale(0.1f);
  source.SetClip(AudioClip::TryLoad("half"));
  source.Play();
  RunSeconds(0.4);
  engine.SetPaused(true);
  RunSeconds(5);
  engine.SetPaused(false);
  RunFrames();
  // Of the clip's 0.5 seconds 0.4 are played, and the 5 seconds of pause do not count. Another
  // 0.15 go past its end.
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.15);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  source.Play();
  // Four times the length of the clip.
  RunSeconds(2);
  EXPECT_TRUE(source.IsPlaying());
  // Switching the object off stops even a looping source.
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioTest, ABrokenFileIsReportedOnce) {
  const auto clip = AudioClip::TryLoad("broken");
  source.PlayOneShot(clip);
  source.PlayOneShot(clip);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("broken.wav: ")));
}

// Each test runs once per driver and expects the same results, so the game may rely on IsPlaying
// on a machine without sound.
INSTANTIATE_TEST_SUITE_P(Drivers, AudioTest, testing::Values("dummy", "absent"));

class AudioStreamTest : public EngineTest {
 protected:
  /// What the mixer has put out so far, left and right in turn, from the first sound on.
  std::vector<float> Recording() const {
    const std::string bytes = folder.Read("mix.raw");
    // The file is read while it is still being written. The division drops a last sample that is
    // there only in part.
    std::vector<float> samples(bytes.size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    // Removes the silence before the music. A zero at the very start of the tune goes with it,
    // which does no harm, since the samples are only compared one lap apart.
    samples.erase(samples.begin(), std::ranges::find_if(samples, [](float sample) { return sample != 0; }));
    return samples;
  }

  TempFolder folder;
};

TEST_F(AudioStreamTest, LoopedMusicComesRoundWithoutAGapOrALostSample) {
  // Samples in one round of the tune: 11025 for each of two channels, a quarter of a second at
  // 44100.
  constexpr size_t kLap = 2 * 11025;
  const std::string makeTune =
      "sox -R -r 44100 -c 2 -n '" + (folder.Path() / "tune.ogg").string() + "' synth 11025s sine 200-900 vol 0.5";
  ASSERT_EQ(std::system(makeTune.c_str()), 0);
  Resources::SetAssetFolder(folder.Path());
  setenv("SDL_AUDIODRIVER", "disk", true);
  setenv("SDL_DISKAUDIOFILE", (folder.Path() / "mix.raw").c_str(), true);
  // Makes the disk driver wait a millisecond between blocks, so the four laps are written faster
  // than they would sound.
  setenv("SDL_DISKAUDIODELAY", "1", true);
  ASSERT_TRUE(AudioDevice::Open());

  auto& source = Spawn<AudioSource>();
  source.SetClip(AudioClip::TryLoad("tune"));
  EXPECT_DOUBLE_EQ(source.Clip()->Length(), 0.25);
  source.SetLoop(true);
  source.Play();
  std::vector<float> mix;
  // Waits on the real clock, because the mixer runs on a thread of its own. It gives up after 1000
  // rounds of 20 milliseconds.
  for (int tries = 0; tries < 1000 && mix.size() < 4 * kLap; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    mix = Recording();
  }

  ASSERT_GE(mix.size(), 4 * kLap);
  EXPECT_NEAR(std::ranges::max(mix), 0.5, 0.1);
  // Each sample must match the one a lap earlier. The tone glides from 200 to 900 Hz, so even one
  // lost or added sample at the seam would shift the rest and break the match.
  for (size_t i = kLap; i < 4 * kLap; ++i) ASSERT_NEAR(mix[i], mix[i - kLap], 1e-3) << "sample " << i;
}

TEST(LimiterTest, HoldsALoudMixUnderTheCeilingAndLetsAQuietOnePass) {
  constexpr int kRate = 8000;
  const auto second = [](float amplitude) {
    std::vector<float> samples(2 * kRate);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = amplitude * std::sin(0.1f * i);
    return samples;
  };
  Limiter limiter(kRate);
  std::vector<float> loud = second(8), recovering = second(0.5f), quiet = second(0.5f);
  // The limiter keeps its state from block to block, so the order matters. The middle block gives
  // it time to recover and is not checked itself.
  for (auto* samples : {&loud, &recovering, &quiet}) limiter.Process(*samples);

  EXPECT_NEAR(std::ranges::max(loud), Limiter::kCeiling, 1e-4);
  EXPECT_NEAR(std::ranges::min(loud), -Limiter::kCeiling, 1e-4);
  // Compared exactly: once recovered, the limiter must not touch a quiet sample at all.
  EXPECT_EQ(quiet, second(0.5f));
}

}  // namespace
}  // namespace raxen
