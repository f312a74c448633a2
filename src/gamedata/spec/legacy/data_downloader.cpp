/*
 * Sorts an address into local file or web request and hands the text to a callback. Files are read
 * on the spot, so their callback runs before DownloadDataFromPath returns; a fetch runs as a
 * coroutine and answers in a later frame if the request is still under way. A failure arrives as
 * an empty text, which a caller can't tell from an empty file.
 */
#include "gamedata/spec/legacy/data_downloader.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/async/waits.h"
#include "engine/http/http.h"
#include "framework/debug.h"
#include "framework/string_extension.h"

namespace raxen {
namespace {

using EFG::String::StringExtension;

constexpr std::string_view kFileScheme = "file://";

bool IsFileAddress(std::string_view url) {
  if (url.size() < kFileScheme.size()) return false;
  for (std::size_t i = 0; i < kFileScheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != kFileScheme[i]) return false;
  }
  return true;
}

/// The path that a "file://" address names on this machine, its escapes decoded; nothing when the address names
/// another host or hides a NUL.
std::optional<std::string> LocalPath(std::string_view url) {
  // Relies on IsFileAddress having matched, since removing more than the view holds is undefined.
  url.remove_prefix(kFileScheme.size());
  const std::size_t slash = url.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  if (const std::string_view host = url.substr(0, slash); !host.empty() && host != "localhost") return std::nullopt;

  const auto isHex = [&](std::size_t i) { return i < url.size() && std::isxdigit(static_cast<unsigned char>(url[i])); };
  std::string path;
  for (std::size_t i = slash; i < url.size(); ++i) {
    // "%20" becomes a space, while a '%' without two hex digits after it, as in "50%", is kept as
    // it stands.
    if (url[i] == '%' && isHex(i + 1) && isHex(i + 2)) {
      path.push_back(
          static_cast<char>(16 * StringExtension::HexToInt(url[i + 1]) + StringExtension::HexToInt(url[i + 2])));
      i += 2;
    } else {
      path.push_back(url[i]);
    }
  }
  // Checked after decoding, because "%00" turns into a NUL only there. A file call that takes a C
  // string would end the path at it.
  if (path.find('\0') != std::string::npos) return std::nullopt;
  return path;
}

// Takes its arguments by value, because the coroutine outlives the call that started it.
Task<> Fetch(std::string url, DataDownloader::Callback callback) {
  std::shared_ptr<HttpOperation> request;
  try {
    request = Http::Send({.url = url});
  } catch (const std::invalid_argument& fault) {
    Debug::LogError(std::string("Cannot fetch : ") + fault.what());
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
  // A file address is this machine's own, as a plain path is: it comes from the caller, never from a peer.
  if (IsFileAddress(filePath)) {
    if (const std::optional<std::string> path = LocalPath(filePath)) {
      callback(ReadFile(*path));
    } else {
      Debug::LogError("Cannot read : " + filePath + " names no file of this machine");
      callback({});
    }
  } else if (filePath.find("://") != std::string::npos) {
    StartRoutine(Fetch(std::move(filePath), std::move(callback)));
  } else {
    callback(ReadFile(filePath));
  }
}

}  // namespace raxen
