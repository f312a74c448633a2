/*
 * Keeps settings as plain text on one shelf of the current store. Integers go through the string
 * calls in both directions, and each write returns what the store reports.
 */
#include "engine/storage/preferences.h"

#include <charconv>

#include "engine/storage/store.h"

namespace raxen {
namespace {

constexpr std::string_view kShelf = "preferences";

}  // namespace

bool Preferences::HasKey(std::string_view key) { return Store::Current().Find(kShelf, key) != nullptr; }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Store::Current().Find(kShelf, key);
  return value ? *value : std::string(fallback);
}

// An absent key reads as empty text, which fails to parse and so gives the fallback. The whole
// text must be a number: "12px" stops at the "p" and gives the fallback too, as does a value too
// large for an int.
int Preferences::GetInt(std::string_view key, int fallback) {
  const std::string text = GetString(key);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
  return Store::Current().Put(kShelf, key, std::string(value));
}

bool Preferences::SetInt(std::string_view key, int value) { return SetString(key, std::to_string(value)); }

bool Preferences::DeleteKey(std::string_view key) { return Store::Current().Put(kShelf, key, std::nullopt); }

bool Preferences::DeleteAll() { return Store::Current().ClearShelf(kShelf); }

}  // namespace raxen
