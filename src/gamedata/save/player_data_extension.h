#pragma once

#include <memory>
#include <string_view>

#include "gamedata/save/save_data_base.h"

namespace raxen {

/// What is known of the class of one save part.
struct PartClass {
  eDataType type;
  std::unique_ptr<SaveDataBase> (*Create)();
  bool (*IsInstance)(const SaveDataBase& data);
};

/// Finds parts by name and by flag, for the save store and the user-data client.
class PlayerDataExtension {
 public:
  /// Reads a flag's name in any letter case; NONE and false when it names none.
  static bool TryGetToDataType(std::string_view src, eDataType& dataType);

  /// The class of a single flag. Any other value is logged.
  static bool TryGetTypeAsDataType(eDataType dataType, const PartClass*& type);

  /// `data` when it is of the flag's class, else null. A value that is no single flag is logged.
  static std::unique_ptr<SaveDataBase> ToCastPlayerData(eDataType dataType, std::unique_ptr<SaveDataBase> data);

  /// The part that `json` describes, not yet initialized. Null for an empty text, for JSON null and (logged) for a
  /// value that is no single flag. Throws MalformedSave.
  static std::unique_ptr<SaveDataBase> ParsePart(eDataType dataType, std::string_view json);
};

}  // namespace raxen
