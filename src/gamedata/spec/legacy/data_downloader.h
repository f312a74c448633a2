#pragma once

#include <functional>
#include <string>

#include "framework/singleton_behaviour.h"

namespace raxen {

/// Loads a text from a file or from a web address.
class DataDownloader final : public SingletonBehaviour<DataDownloader> {
 public:
  using Callback = std::function<void(const std::string&)>;

  /// A plain path or a "file://" address of this machine is read, any other address with "://" in it is fetched. The
  /// callback gets the empty text, and the log the reason, when there is nothing to be had.
  void DownloadDataFromPath(std::string filePath, Callback callback);
};

}  // namespace raxen
