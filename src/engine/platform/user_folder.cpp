/*
 * Asks SDL for the user's data folder and returns a copy of the path.
 */
#include "engine/platform/user_folder.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace raxen {

std::string UserDataFolder(const std::string& maker, const std::string& application) {
  // SDL allocates the string, so it has to be released with SDL_free, not delete.
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(maker.c_str(), application.c_str()), &SDL_free);
  if (!path) throw std::runtime_error(std::string("There is no folder for the game's data: ") + SDL_GetError());
  return path.get();
}

}  // namespace raxen
