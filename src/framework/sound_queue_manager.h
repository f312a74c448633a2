#pragma once

#include <memory>
#include <vector>

#include "framework/singleton_behaviour.h"

namespace raxen {

class AudioClip;
class AudioSource;

struct AudioData {
  std::shared_ptr<AudioClip> audioClip;
  float volume = 1;
};

/// The other way for effects: requests wait in two short queues and are played in batches, so that a burst of hits
/// sounds as a few. What does not fit into a queue or a batch is dropped.
class SoundQueueManager final : public SingletonBehaviour<SoundQueueManager> {
 public:
  int MAX_QUEUE_SIZE = 10;

  /// How many entries of one clip a queue may hold.
  int MAX_DUPLICATE_COUNT = 2;

  /// How many entries of both queues together one batch plays.
  int MAX_PLAY_COUNT = 10;

  /// The fixed steps that pass between two batches.
  int CONSUME_PERIOD = 3;

  void EnqueueAudio(const std::shared_ptr<AudioClip>& clip, float value, bool isPriority);

  /// 0 while the queue is too short for the limit to matter.
  int GetDuplicateCount(const std::shared_ptr<AudioClip>& clip, bool isPriority) const;

  void TryConsumeAudioQueue();

 protected:
  void OnAttach() override;

 private:
  void OnFixedStep() override { TryConsumeAudioQueue(); }

  std::vector<AudioData> _audioQueue;
  std::vector<AudioData> _priorityAudioQueue;
  AudioSource* _audioSource = nullptr;
  int _consumeCounter = 0;
};

}  // namespace raxen
