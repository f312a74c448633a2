#pragma once

#include <cstdint>
#include <string>

namespace raxen {

/// The bytes of a WAV file that holds `seconds` of silence.
inline std::string SilentWav(double seconds) {
  constexpr uint32_t kRate = 8000;
  const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
  const auto size = static_cast<uint32_t>(seconds * kRate);
  const std::string monoPcm = word(1 << 16 | 1), oneByteFrames = word(8 << 16 | 1);
  return "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + monoPcm + word(kRate) + word(kRate) + oneByteFrames +
         "data" + word(size) + std::string(size, '\x80');
}

}  // namespace raxen
