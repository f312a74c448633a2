/*
 * Finds sound files by extension and works out their length from the bytes alone, without
 * decoding. Length reads the file at the first call, lets OggLength or WavLength parse it, and
 * keeps the answer. The parsers read numbers through NumberAt and give no value for a file they
 * cannot follow.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <cstdint>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace raxen {
namespace {

constexpr std::string_view kExtensions[] = {".wav", ".ogg"};

/// The little-endian number of `size` bytes at `offset`; 0 past the end.
std::uint64_t NumberAt(std::string_view bytes, std::size_t offset, std::size_t size) {
  // Compared by subtraction, because offset + size could wrap around.
  if (offset > bytes.size() || size > bytes.size() - offset) return 0;
  std::uint64_t number = 0;
  // Goes from the last byte to the first: 44 AC 00 00 becomes 0xAC44, which is 44100.
  for (std::size_t i = size; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return number;
}

/// The size of the "data" chunk over the bytes a second that the "fmt " chunk gives.
std::optional<double> WavLength(std::string_view bytes) {
  constexpr std::size_t kFirstChunk = 12, kChunkHeader = 8, kByteRateInFormat = 8;
  if (!bytes.starts_with("RIFF")) return std::nullopt;

  std::uint64_t byteRate = 0;
  for (std::size_t chunk = kFirstChunk; chunk + kChunkHeader <= bytes.size();) {
    const std::string_view id = bytes.substr(chunk, 4);
    const std::uint64_t size = NumberAt(bytes, chunk + 4, 4);
    const std::size_t body = chunk + kChunkHeader;
    if (id == "fmt ") byteRate = NumberAt(bytes, body + kByteRateInFormat, 4);
    // substr cuts the size to the bytes that are there, so a truncated file counts what it has.
    // 352800 bytes at 176400 a second give 2 seconds.
    if (id == "data" && byteRate > 0) return static_cast<double>(bytes.substr(body, size).size()) / byteRate;
    // Chunks start at even offsets, so a body of 5 bytes is followed by a pad byte and 6 are
    // skipped.
    chunk = body + size + size % 2;
  }
  return std::nullopt;
}

/// The sample position of the last page over the sample rate in the first packet.
std::optional<double> OggLength(std::string_view bytes) {
  constexpr std::size_t kRateInPacket = 12, kPositionInPage = 6;
  const std::size_t firstPacket = bytes.find("\x01vorbis");
  const std::size_t lastPage = bytes.rfind("OggS");
  if (firstPacket == bytes.npos || lastPage == bytes.npos) return std::nullopt;

  const std::uint64_t rate = NumberAt(bytes, firstPacket + kRateInPacket, 4);
  if (rate == 0) return std::nullopt;
  return static_cast<double>(NumberAt(bytes, lastPage + kPositionInPage, 8)) / rate;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::TryLoad(std::string_view path) {
  // The .wav is tried first and wins when both exist.
  for (std::string_view extension : kExtensions) {
    const std::string file = fmt::format("{}{}", path, extension);
    if (Resources::Exists(file)) return std::make_shared<AudioClip>(file);
  }
  return nullptr;
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadFolder(std::string_view folder) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (std::string_view extension : kExtensions) {
    for (const std::string& name : Resources::List(folder, extension)) {
      clips.push_back(std::make_shared<AudioClip>(fmt::format("{}/{}{}", folder, name, extension)));
    }
  }
  return clips;
}

// _name is made from _file, as the parameter has been moved from by then; this needs _file
// declared before _name.
AudioClip::AudioClip(std::string file) : _file(std::move(file)), _name(std::filesystem::path(_file).stem()) {}

double AudioClip::Length() const {
  if (!_length) {
    const std::optional<std::string> bytes = Resources::Read(_file);
    if (bytes) _length = IsStreamed() ? OggLength(*bytes) : WavLength(*bytes);
    if (!_length) Log::Error(fmt::format("{}: {}", _file, bytes ? "not a WAV or Ogg Vorbis sound" : "cannot be read"));
    // A failure is kept as 0, so the file is neither read nor reported again.
    _length = _length.value_or(0);
  }
  return *_length;
}

}  // namespace raxen
