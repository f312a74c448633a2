/*
 * Reads and writes one named shelf of the current store, passing values through the store's codec.
 * Numbers travel as JSON and JSON as text, so each kind ends in the same encode and decode calls.
 */
#include "engine/storage/record_file.h"

#include <nlohmann/json.hpp>

#include "engine/storage/store.h"

namespace raxen {

// The prefix keeps a file's shelf apart from the one that holds preferences, even under the same
// name.
RecordFile::RecordFile(std::string_view name, RecordOptions options)
    : _shelf("file:" + std::string(name)), _options(options) {}

bool RecordFile::HasKey(std::string_view key) const { return Store::Current().Find(_shelf, key) != nullptr; }

std::optional<std::string> RecordFile::ReadText(std::string_view key) const {
  Store& store = Store::Current();
  const std::string* bytes = store.Find(_shelf, key);
  if (!bytes) return std::nullopt;
  // The identity must be built exactly as in WriteText, or encrypted records stop opening.
  return store.Codec().Decode(*bytes, _shelf + std::string(key), _options.encrypted);
}

nlohmann::json RecordFile::ReadJson(std::string_view key) const {
  // With exceptions off, absent or malformed text parses to a discarded value, which becomes null
  // here.
  nlohmann::json value = nlohmann::json::parse(ReadText(key).value_or(""), nullptr, false);
  return value.is_discarded() ? nlohmann::json() : value;
}

double RecordFile::ReadNumber(std::string_view key, double fallback) const {
  const nlohmann::json value = ReadJson(key);
  return value.is_number() ? value.get<double>() : fallback;
}

bool RecordFile::WriteText(std::string_view key, std::string_view text) const {
  Store& store = Store::Current();
  return store.Put(_shelf, key, store.Codec().Encode(text, _options, _shelf + std::string(key)));
}

bool RecordFile::WriteJson(std::string_view key, const nlohmann::json& value) const {
  // Invalid UTF-8 is replaced, where the default handler would throw.
  return WriteText(key, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool RecordFile::WriteNumber(std::string_view key, double number) const { return WriteJson(key, number); }

bool RecordFile::DeleteKey(std::string_view key) const { return Store::Current().Put(_shelf, key, std::nullopt); }

bool RecordFile::DeleteFile() const { return Store::Current().ClearShelf(_shelf); }

}  // namespace raxen
