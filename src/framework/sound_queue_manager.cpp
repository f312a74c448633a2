/*
 * Collects effect requests in a priority and an ordinary queue, and on a fixed-step countdown
 * plays a batch through one source. Both queues are emptied after each batch, so a request waits
 * for one batch at most.
 */
#include "framework/sound_queue_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/numeric.h"

namespace raxen {

void SoundQueueManager::OnAttach() {
  _audioSource = &Object().CreateChild("SoundQueueSource").AddComponent<AudioSource>();
}

void SoundQueueManager::EnqueueAudio(const std::shared_ptr<AudioClip>& clip, float value, bool isPriority) {
  if (GetDuplicateCount(clip, isPriority) >= MAX_DUPLICATE_COUNT) return;
  std::vector<AudioData>& queue = isPriority ? _priorityAudioQueue : _audioQueue;
  if (CountOf(queue) < MAX_QUEUE_SIZE) queue.push_back({clip, value});
}

int SoundQueueManager::GetDuplicateCount(const std::shared_ptr<AudioClip>& clip, bool isPriority) const {
  const std::vector<AudioData>& queue = isPriority ? _priorityAudioQueue : _audioQueue;
  if (CountOf(queue) < MAX_DUPLICATE_COUNT) return 0;
  return static_cast<int>(std::ranges::count(queue, clip, &AudioData::audioClip));
}

void SoundQueueManager::TryConsumeAudioQueue() {
  // With a period of 3, three calls only count and the fourth plays.
  if (_consumeCounter < CONSUME_PERIOD) {
    ++_consumeCounter;
    return;
  }
  _consumeCounter = 0;

  int played = 0;
  for (std::vector<AudioData>* queue : {&_priorityAudioQueue, &_audioQueue}) {
    for (const AudioData& entry : *queue) {
      // The count runs on across both queues, priority first: 7 priority entries leave room for 3
      // ordinary ones when the limit is 10.
      if (played++ >= MAX_PLAY_COUNT) break;
      _audioSource->SetVolume(entry.volume);
      _audioSource->PlayOneShot(entry.audioClip);
    }
    queue->clear();
  }
}

}  // namespace raxen
