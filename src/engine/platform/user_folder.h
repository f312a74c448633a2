#pragma once

#include <string>

namespace raxen {

/// The folder in which this user's data for an application belongs. Throws std::runtime_error when there is none.
std::string UserDataFolder(const std::string& maker, const std::string& application);

}  // namespace raxen
