#include "gamedata/save/save_data_base.h"

#include "engine/storage/preferences.h"
#include "gamedata/save/save_archive.h"

namespace raxen {

std::string SaveDataBase::ToJson() const {
  // Describe also serves reading, so it is not const; writing changes nothing.
  return SaveArchive::Write([this](SaveArchive& archive) { const_cast<SaveDataBase*>(this)->Describe(archive); });
}

void SaveDataBase::FromJson(std::string_view text) {
  try {
    SaveArchive::Read(text, [this](SaveArchive& archive) { Describe(archive); });
  } catch (const MalformedSave& error) {
    throw MalformedSave(ToStorageKey(DataType()) + ": " + error.what());
  }
}

bool SaveDataBase::LocalSave() const { return Preferences::SetString(ToStorageKey(DataType()), ToJson()); }

}  // namespace raxen
