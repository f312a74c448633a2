/*
 * Plays clips through SDL_mixer and hands out a number for each playing. Open makes the per-run
 * Mixer once the device is open; Play, SetVolume and Stop go to it and do nothing without it.
 * Streamed clips use the one music slot, others a free channel and a decoded chunk kept by file
 * name. Voice numbers rise and are not reused within a Mixer, so an old number matches no later
 * sound. The mixed output passes through the limiter on the audio thread.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/engine.h"
#include "engine/platform/resources.h"

namespace raxen {
namespace {

using Voice = AudioDevice::Voice;

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;

struct Free {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// Clamps first, then scales to the mixer's whole steps: 0.5 of 128 gives 64, and 1.7 counts as 1.
int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

void ReportUnplayable(const AudioClip& clip) { Log::Error(fmt::format("{}: {}", clip.File(), Mix_GetError())); }

/// An open SDL_mixer. It mixes in floats, so that a loud sum reaches the limiter whole instead of clipped.
class Mixer {
 public:
  Mixer() {
    Mix_AllocateChannels(kChannelCount);
    Mix_SetPostMix(Limit, &_limiter);
  }

  ~Mixer() {
    // The order matters: the callback goes before the limiter it points to, and the sounds are
    // freed while the mixer is still open.
    Mix_SetPostMix(nullptr, nullptr);
    _stream.reset();
    _effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice PlayStream(const AudioClip& clip, float volume, bool loop) {
    // The new music is loaded before reset frees the old, which ends its playing. If loading
    // fails, the old one is gone all the same.
    _stream.reset(Mix_LoadMUS(Resources::AssetPath(clip.File()).c_str()));
    Mix_VolumeMusic(MixerVolume(volume));
    const bool started = _stream && Mix_PlayMusic(_stream.get(), loop ? -1 : 1) == 0;
    if (!started) ReportUnplayable(clip);
    return _streamVoice = started ? ++_lastVoice : 0;
  }

  Voice PlayEffect(const AudioClip& clip, float volume, bool loop) {
    // A failed load leaves a null entry, so the file is reported once and not tried again.
    const auto [entry, isNew] = _effects.try_emplace(clip.File());
    if (isNew) {
      entry->second.reset(Mix_LoadWAV(Resources::AssetPath(clip.File()).c_str()));
      if (!entry->second) ReportUnplayable(clip);
    }
    const int channel = Mix_GroupAvailable(-1);
    if (!entry->second || channel < 0) return 0;

    Mix_Volume(channel, MixerVolume(volume));
    // The last argument counts repeats, so 0 plays once, where Mix_PlayMusic takes 1 for that.
    Mix_PlayChannel(channel, entry->second.get(), loop ? -1 : 0);
    // Overwriting the entry retires the voice that had this channel before.
    return _channelVoices[channel] = ++_lastVoice;
  }

  void SetVolume(Voice voice, float volume) {
    if (voice == _streamVoice) Mix_VolumeMusic(MixerVolume(volume));
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
  }

  void Stop(Voice voice) {
    if (voice == _streamVoice) _stream.reset();
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
  }

  static void SetPaused(bool isPaused) {
    (isPaused ? Mix_Pause : Mix_Resume)(-1);
    (isPaused ? Mix_PauseMusic : Mix_ResumeMusic)();
  }

 private:
  /// Runs on the audio thread, the only one that touches the limiter.
  static void Limit(void* limiter, Uint8* bytes, int size) {
    static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  }

  int ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(_channelVoices, voice);
    return found != _channelVoices.end() ? static_cast<int>(found - _channelVoices.begin()) : -1;
  }

  Limiter _limiter{kSampleRate};
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, Free>> _effects;
  std::unique_ptr<Mix_Music, Free> _stream;
  std::array<Voice, kChannelCount> _channelVoices{};
  Voice _streamVoice = 0;
  Voice _lastVoice = 0;
};

std::unique_ptr<Mixer>& OpenMixer() { return PerRun<std::unique_ptr<Mixer>>(); }

}  // namespace

bool AudioDevice::Open() {
  if (IsOpen()) return true;
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // No change of format is allowed: SDL converts behind the limiter if the hardware wants another.
  if (!hasDriver || Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    Log::Info(fmt::format("no audio device: {}", SDL_GetError()));
    // Gives back the subsystem that was started above, when just the device failed to open.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  OpenMixer() = std::make_unique<Mixer>();
  Engine::OnPause().Add(Mixer::SetPaused);
  return true;
}

bool AudioDevice::IsOpen() { return OpenMixer() != nullptr; }

Voice AudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
  if (!IsOpen()) return 0;
  const Voice voice =
      clip.IsStreamed() ? OpenMixer()->PlayStream(clip, volume, loop) : OpenMixer()->PlayEffect(clip, volume, loop);
  // A sound started during a pause would play at once, so the pause is applied again.
  if (Engine::IsPaused()) Mixer::SetPaused(true);
  return voice;
}

void AudioDevice::SetVolume(Voice voice, float volume) {
  // 0 has to be kept out here: it would match _streamVoice after a failed start, and channels not
  // yet used.
  if (voice != 0 && IsOpen()) OpenMixer()->SetVolume(voice, volume);
}

void AudioDevice::Stop(Voice voice) {
  if (voice != 0 && IsOpen()) OpenMixer()->Stop(voice);
}

}  // namespace raxen
