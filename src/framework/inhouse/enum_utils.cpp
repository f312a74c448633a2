#include "framework/inhouse/enum_utils.h"

#include <algorithm>
#include <cctype>

namespace raxen {
namespace {

/// Picks "Ring" out of "... [with T Value = raxen::Kind::Ring; T = raxen::Kind]". A value without a name is spelled
/// as a cast, "(raxen::Kind)9", and gives an empty text.
std::string_view NameInSignature(std::string_view signature) {
  constexpr std::string_view kMarker = "Value = ";
  std::string_view argument = signature.substr(signature.rfind(kMarker) + kMarker.size());
  argument = argument.substr(0, argument.find_first_of(";]"));
  const std::string_view name = argument.substr(argument.find_last_of(":)") + 1);
  const bool isNumber = name.empty() || name.front() == '-' || std::isdigit(static_cast<unsigned char>(name.front()));
  return isNumber ? std::string_view() : name;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

EnumNameTable::EnumNameTable(std::span<const char* const, kProbeCount> signatures) {
  for (std::size_t probe = 0; probe < kProbeCount; ++probe) {
    const std::string_view name = NameInSignature(signatures[probe]);
    // A narrow enumeration wraps the large probes round to values that were already seen.
    if (!name.empty() && !Parse(name)) _entries.push_back({ProbedValue(probe), std::string(name), ToLower(name)});
  }
}

std::string EnumNameTable::Name(int value) const {
  const Entry* entry = Find(value);
  return entry ? entry->name : std::to_string(value);
}

std::string EnumNameTable::LowerName(int value) const {
  const Entry* entry = Find(value);
  return entry ? entry->lowerName : std::to_string(value);
}

std::optional<int> EnumNameTable::Parse(std::string_view name) const {
  const auto entry = std::ranges::find(_entries, name, &Entry::name);
  return entry != _entries.end() ? std::optional(entry->value) : std::nullopt;
}

const EnumNameTable::Entry* EnumNameTable::Find(int value) const {
  const auto entry = std::ranges::lower_bound(_entries, value, {}, &Entry::value);
  return entry != _entries.end() && entry->value == value ? &*entry : nullptr;
}

}  // namespace raxen
