#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/record_file.h"

namespace raxen {

/// Turns a record's text into its stored bytes and back: one byte that names the encoding, then the text, gzipped
/// and then sealed with AES-256-GCM as the options ask.
class RecordCodec {
 public:
  explicit RecordCodec(std::string_view password);

  /// `identity` is sealed in with an encrypted record, so that its bytes do not pass for another record's.
  std::string Encode(std::string_view text, RecordOptions options, std::string_view identity) const;

  /// Nothing for bytes that are damaged or were sealed under another password, and, where the reader asks for
  /// encryption, for bytes that were never sealed.
  std::optional<std::string> Decode(std::string_view bytes, std::string_view identity, bool isEncrypted) const;

 private:
  std::array<unsigned char, 32> _key{};
};

}  // namespace raxen
