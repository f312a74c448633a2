#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace raxen {

/// Plays one clip at a time, and any number of one-shots beside it; hiding its object silences all of them. Whether it
/// is playing goes by the engine's unscaled time, so the game behaves the same with and without a device.
class AudioSource final : public Component {
 public:
  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }

  /// Stops the clip that was playing.
  void SetClip(std::shared_ptr<AudioClip> clip);

  /// From 0 to 1. The clip follows at once; a one-shot keeps the volume it started with.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  /// Holds from the next Play.
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

  /// Starts the clip from its beginning.
  void Play();
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip);

  /// Ends the clip and the one-shots.
  void Stop();
  bool IsPlaying() const;

 protected:
  void OnDeactivate() override { Stop(); }

 private:
  struct Playing {
    bool IsOver() const;

    AudioDevice::Voice voice = 0;
    double end = 0;
  };

  Playing Start(const AudioClip* clip, bool loop) const;
  void StopClip();

  std::shared_ptr<AudioClip> _clip;
  float _volume = 1;
  bool _loop = false;
  Playing _playing;
  std::vector<Playing> _oneShots;
};

}  // namespace raxen
