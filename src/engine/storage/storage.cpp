/*
 * Forwards each call to the current store, the one preferences and record files also use, so one
 * transaction can cover writes to both.
 */
#include "engine/storage/storage.h"

#include "engine/storage/store.h"

namespace raxen {

Storage::OpenResult Storage::Open(const std::filesystem::path& dataFolder) { return Store::Current().Open(dataFolder); }

bool Storage::Transaction(const std::function<void()>& writes) { return Store::Current().Transaction(writes); }

void Storage::SetPassword(std::string password) { Store::Current().SetPassword(password); }

void Storage::SimulateWriteFailure(bool fail) { Store::Current().SimulateWriteFailure(fail); }

}  // namespace raxen
