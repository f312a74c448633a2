#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace raxen::EFG::String {

/// Small operations on texts: versions, paths, colours and numbers.
class StringExtension {
 public:
  static constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

  static bool IsNullOrEmpty(std::string_view s, bool trim = false) { return (trim ? Trim(s) : s).empty(); }
  static bool IsNullOrEmpty(const char* s, bool trim = false) { return !s || IsNullOrEmpty(std::string_view(s), trim); }

  /// Whether the dotted version `s` is older than `version`. Throws std::invalid_argument when they differ in length.
  static bool VersionIsMinorThan(std::string_view s, std::string_view version);

  /// The last name of a path, without its extension.
  static std::string FileOrDirectoryName(std::string_view path);

  /// The position of the last "/", else of the last backslash, else -1.
  static int LastIndexOfAnySlash(std::string_view str);

  /// Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without a leading "#".
  static Color HexToColor(std::string_view hex);

  /// The value of a hexadecimal digit; 0 for any other character.
  static int HexToInt(char hexVal);

  static std::string_view Trim(std::string_view s, std::string_view characters = kWhiteSpace);

  /// The pieces between separators, empty ones included. They view `s`.
  static std::vector<std::string_view> Split(std::string_view s, char separator);

  /// Reads a whole text as a number, with "." as the decimal point; white space around it is allowed. Throws
  /// std::invalid_argument when it is no number and std::out_of_range when it does not fit `T`.
  template <class T>
  static T Parse(std::string_view s);
};

}  // namespace raxen::EFG::String
