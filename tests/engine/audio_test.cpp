#include <cmath>
#include <cstdlib>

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
    setenv("SDL_AUDIODRIVER", GetParam().c_str(), true);
    EXPECT_EQ(AudioDevice::Open(), GetParam() == "dummy");
  }

  TempFolder assets;
  AudioSource& source = Spawn<AudioSource>();
};

TEST_P(AudioTest, PlaysForTheClipsLengthInUnscaledTimeAndNotDuringAPause) {
  Time::SetScale(0.1f);
  source.SetClip(AudioClip::TryLoad("half"));
  source.Play();
  RunSeconds(0.4);
  engine.SetPaused(true);
  RunSeconds(5);
  engine.SetPaused(false);
  RunFrames();
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.15);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  source.Play();
  RunSeconds(2);
  EXPECT_TRUE(source.IsPlaying());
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

INSTANTIATE_TEST_SUITE_P(Drivers, AudioTest, testing::Values("dummy", "absent"));

TEST(LimiterTest, HoldsALoudMixUnderTheCeilingAndLetsAQuietOnePass) {
  constexpr int kRate = 8000;
  const auto second = [](float amplitude) {
    std::vector<float> samples(2 * kRate);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = amplitude * std::sin(0.1f * i);
    return samples;
  };
  Limiter limiter(kRate);
  std::vector<float> loud = second(8), recovering = second(0.5f), quiet = second(0.5f);
  for (auto* samples : {&loud, &recovering, &quiet}) limiter.Process(*samples);

  EXPECT_NEAR(std::ranges::max(loud), Limiter::kCeiling, 1e-4);
  EXPECT_NEAR(std::ranges::min(loud), -Limiter::kCeiling, 1e-4);
  EXPECT_EQ(quiet, second(0.5f));
}

}  // namespace
}  // namespace raxen
