/*
 * Looks clips up by name and plays them on audio sources that it creates as children of its own
 * object. Music has one source, which is reused for each track; effects take the first idle source
 * of a fixed set, or go to SoundQueueManager. Init must have run before a lookup, so both ways of
 * playing call it themselves. Options are read afresh at each use, not kept here.
 */
#include "framework/sound_manager.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/debug.h"
#include "framework/ports/option_port.h"
#include "framework/sound_queue_manager.h"
#include "framework/util_code.h"

namespace raxen {
namespace {

constexpr std::string_view kMusicTag = "[배경음] ";
constexpr std::string_view kEffectTag = "[효과음] ";

Option CurrentOption() { return Port<OptionPort>::Get().CurrentOption(); }

// Music that is switched off is silenced, not stopped, so its source can keep its clip and go on
// playing.
float MusicVolume() {
  const Option option = CurrentOption();
  return option.BGM ? option.BGMVolume : 0;
}

void IndexClips(auto& byName, const SoundManager::Clips& clips, std::string_view tag) {
  for (const auto& clip : clips) {
    // Empty entries are skipped. For two clips of one name the first stays in the index, and the
    // second is only logged.
    if (clip && !byName.emplace(clip->Name(), clip).second) Debug::LogErrorFormat("{0}{1} 중복!", tag, clip->Name());
  }
}

std::shared_ptr<AudioClip> FindClip(const auto& byName, std::string_view name, std::string_view tag) {
  if (const auto entry = byName.find(name); entry != byName.end()) return entry->second;
  Debug::LogErrorFormat("{0}{1}이 없습니다.", tag, name);
  return nullptr;
}

}  // namespace

void SoundManager::OnAttach() {
  // Init indexes these lists a single time, so clips added after it has run are not found by name.
  m_BackgroundClipList = AudioClip::LoadFolder("sounds/music");
  m_SFXAudioClipList = AudioClip::LoadFolder("sounds/effects");
}

void SoundManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  Init();
}

void SoundManager::Init() {
  // Whoever is created earlier in the scene may already want a sound, so playing comes through here too.
  if (_bgmAudioSource != nullptr) return;
  _bgmAudioSource = &Object().CreateChild("BackgroundMusic").AddComponent<AudioSource>();
  _bgmAudioSource->SetLoop(true);
  for (int number = 1; number <= AUDIO_SOURCE_COUNT; ++number) {
    _sfxAudioSources.push_back(&Object().CreateChild(Format("AudioSource_{0}", number)).AddComponent<AudioSource>());
  }
  IndexClips(m_BackgoundClips, m_BackgroundClipList, kMusicTag);
  IndexClips(m_SFXClips, m_SFXAudioClipList, kEffectTag);
}

bool SoundManager::IsMusicOn() const { return CurrentOption().BGM; }

bool SoundManager::IsSfxOn() const { return CurrentOption().SFX; }

void SoundManager::PlaySound(std::string_view soundName, float volumeFactor) {
  // Checked before Init, so with effects off a request neither creates sources nor logs an unknown
  // name.
  if (!IsSfxOn()) return;
  Init();
  const std::shared_ptr<AudioClip> clip = FindClip(m_SFXClips, soundName, kEffectTag);
  if (!clip) return;
  if (UseSoundQueue) return SoundQueueManager::Instance().EnqueueAudio(clip, volumeFactor, false);

  const auto idle = std::ranges::find_if_not(_sfxAudioSources, &AudioSource::IsPlaying);
  if (idle == _sfxAudioSources.end()) return;
  AudioSource& source = **idle;
  source.SetClip(clip);
  // The volume is fixed when the effect starts: an option of 0.5 and a factor of 0.5 give 0.25,
  // and a later change of the option leaves it as it is.
  source.SetVolume(CurrentOption().SFXVolume * volumeFactor);
  source.SetLoop(false);
  source.Play();
}

void SoundManager::PlaySoundDelay(float delayTime, std::string_view soundName, float volumeFactor) {
  // The name is copied into a string because the caller's view may be gone when the wait ends.
  // PlaySound checks the option again then, so effects switched off meanwhile stay silent.
  if (IsSfxOn()) StartRoutine(PlayAfter(delayTime, std::string(soundName), volumeFactor));
}

Task<> SoundManager::PlayAfter(float delayTime, std::string soundName, float volumeFactor) {
  co_await WaitSeconds(delayTime);
  PlaySound(soundName, volumeFactor);
}

void SoundManager::PlayBackground(std::string_view soundName, bool loop) {
  Init();
  const std::shared_ptr<AudioClip> clip = FindClip(m_BackgoundClips, soundName, kMusicTag);
  // For a clip that is already playing, the new `loop` value is ignored as well.
  if (!clip || (clip == _bgmAudioSource->Clip() && _bgmAudioSource->IsPlaying())) return;

  _bgmAudioSource->SetClip(clip);
  _bgmAudioSource->SetVolume(MusicVolume());
  _bgmAudioSource->SetLoop(loop);
  _bgmAudioSource->Play();
}

void SoundManager::StopBGM() {
  if (_bgmAudioSource != nullptr) _bgmAudioSource->Stop();
}

void SoundManager::SetBGMVolume() {
  // Before Init there is no source to adjust; PlayBackground reads the volume itself when music
  // starts.
  if (_bgmAudioSource == nullptr) return;
  _bgmAudioSource->SetVolume(MusicVolume());
  _bgmAudioSource->Play();
}

void SoundManager::OnBossMonsterDeath() {
  StopBGM();
  PlaySound("raxen_sfx_boss_death");
}

void SoundManager::OnNormalMonsterDeath() {
  PlaySound(UtilCode::GetChance(50) ? "raxen_sfx_monster_death_01" : "raxen_sfx_monster_death_02");
}

}  // namespace raxen
