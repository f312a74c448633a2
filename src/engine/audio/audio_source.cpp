/*
 * Plays one main clip and overlapping one-shots on the device, and tells from the unscaled clock
 * when they are over. Start gives the voice with its end time; Play replaces the main clip, while
 * PlayOneShot adds to a list. As the end comes from the clip's length, IsPlaying works with no
 * device too.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/platform/time.h"

namespace raxen {

bool AudioSource::Playing::IsOver() const { return Time::UnscaledNow() >= end; }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  StopClip();
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  // One-shots already playing keep the volume they started with.
  AudioDevice::SetVolume(_playing.voice, _volume);
}

void AudioSource::Play() {
  StopClip();
  _playing = Start(_clip.get(), _loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
  // Ended shots are cleared out here, so that the list does not grow for good.
  std::erase_if(_oneShots, [](const Playing& shot) { return shot.IsOver(); });
  _oneShots.push_back(Start(clip.get(), false));
}

void AudioSource::Stop() {
  StopClip();
  for (const Playing& shot : _oneShots) AudioDevice::Stop(shot.voice);
  _oneShots.clear();
}

bool AudioSource::IsPlaying() const { return !_playing.IsOver() || !std::ranges::all_of(_oneShots, &Playing::IsOver); }

AudioSource::Playing AudioSource::Start(const AudioClip* clip, bool loop) const {
  if (clip == nullptr || !IsActiveAndEnabled() || clip->Length() <= 0) return {};
  // A clip of 2.5 seconds started at 10 ends at 12.5; a looped one is not over until it is
  // stopped.
  const double end = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip->Length();
  return {AudioDevice::Play(*clip, _volume, loop), end};
}

void AudioSource::StopClip() {
  // The device starts up to a buffer later than the engine's clock, so a clip that is over by it is left to ring out.
  if (!_playing.IsOver()) AudioDevice::Stop(_playing.voice);
  _playing = {};
}

}  // namespace raxen
