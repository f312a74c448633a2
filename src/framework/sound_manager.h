#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton_behaviour.h"

namespace raxen {

class AudioClip;
class AudioSource;

/// Plays the music and the effects by name, as the player's options allow. The clips are the files in the asset
/// folders sounds/music and sounds/effects. An unknown name is logged.
class SoundManager final : public SingletonBehaviour<SoundManager> {
 public:
  using Clips = std::vector<std::shared_ptr<AudioClip>>;

  static constexpr int AUDIO_SOURCE_COUNT = 24;

  /// Sends the effects through the SoundQueueManager instead of the sources here.
  bool UseSoundQueue = false;

  Clips m_BackgroundClipList;
  Clips m_SFXAudioClipList;

  bool IsMusicOn() const;
  bool IsSfxOn() const;

  /// Makes the sources and indexes the clips, once.
  void Init();

  /// The effect is dropped when every source is busy.
  void PlaySound(std::string_view soundName, float volumeFactor = 1);

  /// The delay is in game time.
  void PlaySoundDelay(float delayTime, std::string_view soundName, float volumeFactor = 1);

  /// The clip that is playing already goes on undisturbed. With the music off, it plays at volume 0.
  void PlayBackground(std::string_view soundName, bool loop = true);
  void StopBGM();

  /// Applies the music option, and starts the current clip again.
  void SetBGMVolume();

  void PlayPopupOpen() { PlaySound("raxen_sfx_popup"); }
  void PlayClose() { PlaySound("raxen_sfx_close"); }
  void PlayButtonClickSound() { PlaySound("raxen_sfx_click"); }
  void OnBossMonsterDeath();
  void OnNormalMonsterDeath();

 protected:
  void OnAttach() override;
  void OnCreate() override;

 private:
  using ClipsByName = std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>;

  Task<> PlayAfter(float delayTime, std::string soundName, float volumeFactor);

  AudioSource* _bgmAudioSource = nullptr;
  std::vector<AudioSource*> _sfxAudioSources;
  ClipsByName m_BackgoundClips;
  ClipsByName m_SFXClips;
};

}  // namespace raxen
