#pragma once

#include <cstdint>

namespace raxen {

class AudioClip;

/// The loudspeakers. Until it is opened, and on a machine that has none, everything here does nothing and the game runs
/// silent. It pauses with the application and closes with the run. Game code plays through an AudioSource.
class AudioDevice {
 public:
  /// Names one playing of a clip. It stays harmless after that has ended; 0 is no voice.
  using Voice = std::uint64_t;

  /// The app calls this once. False when there is no device, which is no error.
  static bool Open();
  static bool IsOpen();

  /// There is one stream, so a streamed clip takes the place of the one before. An effect is dropped when every
  /// channel is busy. `volume` runs from 0 to 1.
  static Voice Play(const AudioClip& clip, float volume, bool loop);
  static void SetVolume(Voice voice, float volume);
  static void Stop(Voice voice);
};

}  // namespace raxen
