#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

/// JSON as it travels to and from the servers. Servers differ on whether a number is quoted, so the readers convert
/// between numbers and their texts. Anything else, null and a number out of range included, throws.
namespace raxen::wire {

/// The "platform" of every request, whatever the game runs on.
inline constexpr const char* kPlatform = "android";

/// Compact, with the members in the order in which they were set.
std::string Write(const nlohmann::ordered_json& value);

double ToDouble(const nlohmann::json& value);
int64_t ToLong(const nlohmann::json& value);
int ToInt(const nlohmann::json& value);
std::string ToText(const nlohmann::json& value);

/// The member of an object; null when there is none, or when it is JSON null.
const nlohmann::json* Find(const nlohmann::json& object, const char* member);

/// What `read` makes of the member "data" of an answer; nothing when the text or a conversion fails.
template <class T>
std::optional<T> ReadData(std::string_view answer, T (*read)(const nlohmann::json& data)) {
  try {
    return read(nlohmann::json::parse(answer).at("data"));
  } catch (const std::exception&) {
    return std::nullopt;  // The message may quote the answer, and so a token: it is not logged.
  }
}

}  // namespace raxen::wire
