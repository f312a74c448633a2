#include "gamedata/spec/legacy/data_downloader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/async/waits.h"
#include "engine/http/http.h"
#include "framework/debug.h"

namespace raxen {
namespace {

Task<> Fetch(std::string url, DataDownloader::Callback callback) {
  std::shared_ptr<HttpOperation> request;
  try {
    request = Http::Send({.url = url});
  } catch (const std::invalid_argument&) {
    callback({});
    co_return;
  }
  while (!request->IsDone()) co_await NextFrame();
  callback(request->Response().succeeded ? request->Response().body : std::string());
}

std::string ReadFile(const std::string& path) {
  std::ostringstream text;
  if (const std::ifstream file{path, std::ios::binary}) {
    text << file.rdbuf();
  } else {
    Debug::LogError("File not found : " + path);
  }
  return text.str();
}

}  // namespace

void DataDownloader::DownloadDataFromPath(std::string filePath, Callback callback) {
  if (filePath.find("://") != std::string::npos) {
    StartRoutine(Fetch(std::move(filePath), std::move(callback)));
  } else {
    callback(ReadFile(filePath));
  }
}

}  // namespace raxen
