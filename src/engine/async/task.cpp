/*
 * Hands out memory for coroutine frames and keeps freed blocks on one linked list per size class,
 * to be reused by a later frame of that class. The link is written into the freed block itself.
 */
#include "engine/async/task.h"

#include <new>

namespace raxen::detail {
namespace {

struct FreeFrame {
  FreeFrame* next;
};

constexpr size_t kSizeStep = 64;
#ifdef __SANITIZE_ADDRESS__
constexpr size_t kRecycledSizes = 1;  // None in effect: a recycled frame would hide a use after its end.
#else
constexpr size_t kRecycledSizes = 32;
#endif

FreeFrame* freeFrames[kRecycledSizes];

// Rounds up to steps of 64: 64 bytes give class 1, and 65 give class 2, a block of 128.
size_t SizeClass(size_t size) { return (size + kSizeStep - 1) / kSizeStep; }

}  // namespace

void* PromiseBase::operator new(size_t size) {
  const size_t sizeClass = SizeClass(size);
  if (sizeClass >= kRecycledSizes || freeFrames[sizeClass] == nullptr) return ::operator new(sizeClass* kSizeStep);
  return std::exchange(freeFrames[sizeClass], freeFrames[sizeClass]->next);
}

void PromiseBase::operator delete(void* frame, size_t size) {
  const size_t sizeClass = SizeClass(size);
  if (sizeClass >= kRecycledSizes) return ::operator delete(frame);
  freeFrames[sizeClass] = ::new (frame) FreeFrame{freeFrames[sizeClass]};
}

}  // namespace raxen::detail
