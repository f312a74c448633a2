#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace raxen {

/// A PNG made ready for the device: premultiplied RGBA, and each smaller level of detail after the first if asked for.
struct Picture {
  struct Level {
    int width = 0;
    int height = 0;
    /// Rows of four bytes a pixel, top first, with no gaps; `storage` owns them.
    const uint8_t* pixels = nullptr;
    std::shared_ptr<const void> storage;
  };

  /// Empty when the file could not be read; `error` then says why.
  std::vector<Level> levels;
  std::string error;

  /// Reads and prepares a file on the calling thread.
  static Picture Read(const std::string& path, bool withSmallerLevels);
};

/// Reads pictures on a thread of its own, so that drawing never waits for a file. Requests are answered in the order
/// they came, each under the number it was given. It reads no further while a finished picture waits to be taken, so
/// that at most two are held at a time, however far behind the taker falls.
class PictureLoader {
 public:
  struct Finished {
    uint64_t request;
    Picture picture;
  };

  PictureLoader();
  /// Waits for the picture being read, and drops the ones not yet begun.
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  /// Returns the request's number, never 0.
  uint64_t Request(std::string path, bool withSmallerLevels);

  /// Drops a request that has not been begun. One that has is answered all the same.
  void Cancel(uint64_t request);

  /// What has been read since the last call.
  std::vector<Finished> TakeFinished();

 private:
  struct Order {
    uint64_t request;
    std::string path;
    bool withSmallerLevels;
  };

  void Work();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Order> _orders;
  std::vector<Finished> _finished;
  uint64_t _lastRequest = 0;
  bool _isStopping = false;
  std::thread _worker;
};

}  // namespace raxen
