/*
 * Completes start-up at once, setting the flag first so that the callback already finds the
 * service initialised.
 */
#include "engine/platform/social_service.h"

#include "engine/core/per_run.h"

namespace raxen {

SocialService& SocialService::Current() { return PerRun<SocialService>(); }

void SocialService::Initialize(const std::function<void()>& onComplete) {
  _isInitialized = true;
  if (onComplete) onComplete();
}

}  // namespace raxen
