/*
 * Keeps one document's text in a record file and its number in the preferences, both under one
 * key, and passes the text to the parser whether it is loaded or newly accepted.
 */
#include "online/boot/document_cache.h"

#include <stdexcept>

#include "engine/storage/preferences.h"

namespace raxen {

int DocumentCache::Version() const { return Preferences::GetInt(_key); }

void DocumentCache::SetVersion(int version) const { Preferences::SetInt(_key, version); }

void DocumentCache::Load() const {
  const std::optional<std::string> text = _file.ReadText(_key);
  if (!text) throw std::runtime_error(_loadError);
  _apply(*text);
}

void DocumentCache::Accept(std::string_view text) const {
  // Applying comes first: if it throws, the stored copy stays as it was.
  _apply(text);
  _file.WriteText(_key, text);
}

}  // namespace raxen
