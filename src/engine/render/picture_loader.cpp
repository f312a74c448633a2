#include "engine/render/picture_loader.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace raxen {
namespace {

/// Each pixel of the next level is the mean of the two by two below it. Colours are premultiplied, so averaging them
/// weighs each by its opacity, as it should. As the levels' sizes round down, an odd last row or column is left out.
Picture::Level HalveLevel(const Picture::Level& level) {
  Picture::Level half{std::max(level.width / 2, 1), std::max(level.height / 2, 1)};
  auto pixels = std::make_shared<std::vector<uint8_t>>(size_t{4} * half.width * half.height);
  half.pixels = pixels->data();
  half.storage = pixels;
  const auto at = [&](int x, int y) {
    return &level.pixels[(static_cast<size_t>(std::min(y, level.height - 1)) * level.width +
                          std::min(x, level.width - 1)) *
                         4];
  };
  uint8_t* to = pixels->data();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const uint8_t* corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                  at(2 * x + 1, 2 * y + 1)};
      for (int channel = 0; channel < 4; ++channel) {
        int sum = 2;  // rounds to nearest
        for (const uint8_t* corner : corners) sum += corner[channel];
        *to++ = static_cast<uint8_t>(sum / 4);
      }
    }
  }
  return half;
}

/// Four bytes a pixel, alpha last, leave no gap at a row's end.
bool IsOpaque(const SDL_Surface& image) {
  const auto* pixels = static_cast<const uint8_t*>(image.pixels);
  const size_t bytes = size_t{4} * image.w * image.h;
  for (size_t alpha = 3; alpha < bytes; alpha += 4) {
    if (pixels[alpha] != 255) return false;
  }
  return true;
}

}  // namespace

Picture Picture::Read(const std::string& path, bool withSmallerLevels) {
  std::shared_ptr<SDL_Surface> image(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
    image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  }
  Picture picture;
  if (!image) {
    picture.error = IMG_GetError();
    return picture;
  }
  // An opaque picture, such as the start-up screen's backdrop, stays as it is, and looking costs less. SDL offers
  // this for ARGB only, which has its alpha in the same byte and treats the other three alike.
  if (!IsOpaque(*image)) {
    SDL_PremultiplyAlpha(image->w, image->h, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch);
  }
  picture.levels.push_back({image->w, image->h, static_cast<const uint8_t*>(image->pixels), image});
  while (withSmallerLevels && (picture.levels.back().width > 1 || picture.levels.back().height > 1)) {
    Level half = HalveLevel(picture.levels.back());
    picture.levels.push_back(std::move(half));
  }
  return picture;
}

PictureLoader::PictureLoader() {
  // Done here, once, as the readers would otherwise race to do it.
  IMG_Init(IMG_INIT_PNG);
  _worker = std::thread([this] { Work(); });
}

PictureLoader::~PictureLoader() {
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
    _orders.clear();
  }
  _changed.notify_all();
  _worker.join();
}

uint64_t PictureLoader::Request(std::string path, bool withSmallerLevels) {
  uint64_t request = 0;
  {
    const std::lock_guard lock(_mutex);
    request = ++_lastRequest;
    _orders.push_back({request, std::move(path), withSmallerLevels});
  }
  _changed.notify_one();
  return request;
}

void PictureLoader::Cancel(uint64_t request) {
  const std::lock_guard lock(_mutex);
  std::erase_if(_orders, [&](const Order& order) { return order.request == request; });
}

std::vector<PictureLoader::Finished> PictureLoader::TakeFinished() {
  std::vector<Finished> finished;
  {
    const std::lock_guard lock(_mutex);
    finished.swap(_finished);
  }
  _changed.notify_all();
  return finished;
}

void PictureLoader::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [&] { return _isStopping || (!_orders.empty() && _finished.empty()); });
    if (_isStopping) return;
    const Order order = std::move(_orders.front());
    _orders.pop_front();
    lock.unlock();
    Picture picture = Picture::Read(order.path, order.withSmallerLevels);
    lock.lock();
    _finished.push_back({order.request, std::move(picture)});
  }
}

}  // namespace raxen
