#pragma once

#include <string>

#include "engine/storage/record_file.h"

namespace raxen {

/// The device's copy of one of the content server's documents, with the number that it was announced under.
class DocumentCache {
 public:
  /// Parses a document and puts it to use; throws when it is malformed.
  using Apply = void (*)(std::string_view text);

  /// `key` names both the record in the file and the preference that holds the number.
  DocumentCache(const char* file, const char* key, RecordOptions options, const char* loadError, Apply apply)
      : _file(file, options), _key(key), _loadError(loadError), _apply(apply) {}

  int Version() const;
  void SetVersion(int version) const;

  /// Applies the copy. Throws when there is none, or when it is unreadable.
  void Load() const;

  /// Applies a downloaded document and keeps it. Throws, keeping nothing, when it is malformed.
  void Accept(std::string_view text) const;

 private:
  RecordFile _file;
  const char* _key;
  const char* _loadError;
  Apply _apply;
};

}  // namespace raxen
