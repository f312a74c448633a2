/*
 * Packs a record as an encoding byte followed by its payload, and unpacks it by following that
 * byte. An encrypted payload is preceded by its nonce and tag. The key is derived once, in the
 * constructor, and serves both directions. Failing to encrypt throws, while bytes that don't
 * decode give an empty optional.
 */
#include "engine/storage/record_codec.h"

#define ZLIB_CONST
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace raxen {
namespace {

// Bits of the stored encoding byte, so a record that is both compressed and encrypted starts with
// 3. Existing records depend on these values.
constexpr char kEncrypted = 1;
constexpr char kCompressed = 2;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
// The rounds and the salt both shape the key: change either, and records encrypted before no
// longer open.
constexpr int kKeyRounds = 1000;
constexpr std::string_view kKeySalt = "raxen file store";
// Adding 16 to the window bits makes zlib write and expect a gzip wrapper instead of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr size_t kMaxTextBytes = 256 * 1024 * 1024;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Compress(std::string_view text) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
  // The bound covers the worst case, so a single deflate call can finish the stream; the surplus
  // is cut off afterwards.
  std::string packed(deflateBound(&stream, text.size()), '\0');
  stream.next_in = Bytes(text);
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = Writable(packed);
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

std::optional<std::string> Expand(std::string_view packed) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) return std::nullopt;
  stream.next_in = Bytes(packed);
  stream.avail_in = static_cast<uInt>(packed.size());
  std::string text;
  int result = Z_OK;
  while (result == Z_OK && text.size() < kMaxTextBytes) {
    // Grows from 0 to 4096, 12288, 28672 and so on. Resizing may move the buffer, so the output
    // pointer is worked out again from the bytes written so far.
    text.resize(text.size() * 2 + 4096);
    stream.next_out = Writable(text) + stream.total_out;
    stream.avail_out = static_cast<uInt>(text.size() - stream.total_out);
    result = inflate(&stream, Z_NO_FLUSH);
  }
  text.resize(stream.total_out);
  inflateEnd(&stream);
  // Only a stream that reached its end counts. Input that is cut short, corrupt, or still
  // unfinished when the loop hits its size limit is refused whole.
  if (result != Z_STREAM_END) return std::nullopt;
  return text;
}

// The values are passed to OpenSSL as its encrypt flag, so they must stay 0 and 1.
enum class Direction { Open = 0, Seal = 1 };

/// Runs AES-GCM over `text` in place. Sealing fills `tag`; opening checks it.
bool RunCipher(Direction direction, const unsigned char* key, std::string_view nonce, std::string_view identity,
               std::string& text, std::string& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              &EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  const bool seals = direction == Direction::Seal;
  int length = 0;
  // The order matters: the identity goes in before the text, with no output buffer, as data that
  // is authenticated but not stored. Opening must set the expected tag before the final call,
  // which checks it; sealing can read the tag only after that call.
  return cipher &&
         EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key, Bytes(nonce), static_cast<int>(direction)) &&
         EVP_CipherUpdate(cipher, nullptr, &length, Bytes(identity), static_cast<int>(identity.size())) &&
         EVP_CipherUpdate(cipher, Writable(text), &length, Bytes(text), static_cast<int>(text.size())) &&
         (seals || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data())) &&
         EVP_CipherFinal_ex(cipher, Writable(text) + text.size(), &length) > 0 &&
         (!seals || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()));
}

}  // namespace

RecordCodec::RecordCodec(std::string_view password) {
  if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(kKeySalt), kKeySalt.size(),
                         kKeyRounds, EVP_sha256(), static_cast<int>(_key.size()), _key.data())) {
    throw std::runtime_error("the file store's key could not be derived");
  }
}

std::string RecordCodec::Encode(std::string_view text, RecordOptions options, std::string_view identity) const {
  const char encoding =
      static_cast<char>((options.encrypted ? kEncrypted : 0) | (options.compressed ? kCompressed : 0));
  // Compression comes first because encrypted bytes hardly shrink.
  std::string payload = options.compressed ? Compress(text) : std::string(text);
  if (!options.encrypted) return encoding + payload;

  // GCM must not repeat a nonce under one key, so each record draws a new one and carries it
  // along. With the encoding byte and tag, encryption adds 1 + 12 + 16 = 29 bytes.
  std::string nonce(kNonceBytes, '\0');
  std::string tag(kTagBytes, '\0');
  if (RAND_bytes(Writable(nonce), kNonceBytes) != 1 ||
      !RunCipher(Direction::Seal, _key.data(), nonce, identity, payload, tag)) {
    throw std::runtime_error("a record could not be encrypted");
  }
  return encoding + nonce + tag + payload;
}

std::optional<std::string> RecordCodec::Decode(std::string_view bytes, std::string_view identity,
                                               bool isEncrypted) const {
  if (bytes.empty()) return std::nullopt;
  const char encoding = bytes.front();
  // Anybody can write a plain record; only the password seals one.
  if (isEncrypted && !(encoding & kEncrypted)) return std::nullopt;
  bytes.remove_prefix(1);

  std::string payload;
  if (encoding & kEncrypted) {
    // Keeps the cuts below within range. Exactly 28 bytes is still valid: an empty payload.
    if (bytes.size() < kNonceBytes + kTagBytes) return std::nullopt;
    std::string tag(bytes.substr(kNonceBytes, kTagBytes));
    payload = bytes.substr(kNonceBytes + kTagBytes);
    if (!RunCipher(Direction::Open, _key.data(), bytes.substr(0, kNonceBytes), identity, payload, tag))
      return std::nullopt;
  } else {
    payload = bytes;
  }
  if (encoding & kCompressed) return Expand(payload);
  return payload;
}

}  // namespace raxen
