#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace raxen {

/// The texts of one enumeration's values. They are read from the compiler's own spelling of a template argument, so
/// no list of names is kept by hand. Names are found for -1 to 63, and for the flags and full masks up to 16 bits.
class EnumNameTable {
 public:
  struct Entry {
    int value;
    std::string name;
    std::string lowerName;
  };

  static constexpr std::size_t kProbeCount = 84;

  /// The values that are tried, in ascending order: -1, 0 ... 63, 64, 127, 128, 255 ... 32767, 32768.
  static constexpr int ProbedValue(std::size_t probe) {
    if (probe <= 65) return static_cast<int>(probe) - 1;
    const int step = static_cast<int>(probe) - 66;
    return (128 << (step / 2)) - (step % 2 == 0 ? 1 : 0);
  }

  /// `signatures` holds, for each probed value, the signature of a function that has it as its template argument.
  explicit EnumNameTable(std::span<const char* const, kProbeCount> signatures);

  std::span<const Entry> Entries() const { return _entries; }

  /// The value's name, or its number when it has none.
  std::string Name(int value) const;
  std::string LowerName(int value) const;
  std::optional<int> Parse(std::string_view name) const;

 private:
  const Entry* Find(int value) const;

  std::vector<Entry> _entries;
};

/// The name table of `T`, built at first use.
template <class T>
requires std::is_enum_v<T>
class EnumStringCache {
 public:
  static const EnumNameTable& Dict() {
    static const EnumNameTable table(Signatures(std::make_index_sequence<EnumNameTable::kProbeCount>()));
    return table;
  }

 private:
  template <T Value>
  static consteval const char* Signature() {
    return __PRETTY_FUNCTION__;
  }

  template <std::size_t... Probe>
  static consteval std::array<const char*, sizeof...(Probe)> Signatures(std::index_sequence<Probe...>) {
    return {Signature<static_cast<T>(EnumNameTable::ProbedValue(Probe))>()...};
  }
};

/// Enumeration values as texts and back: storage keys, analytics names, text keys.
class EnumUtils {
 public:
  /// The value's name, or its number in decimal when it has none.
  template <class T>
  static std::string GetEnumString(T value) {
    return EnumStringCache<T>::Dict().Name(static_cast<int>(value));
  }

  template <class T>
  static std::string ToEnumString(T value) {
    return GetEnumString(value);
  }

  template <class T>
  static std::string ToEnumStringToLower(T value) {
    return EnumStringCache<T>::Dict().LowerName(static_cast<int>(value));
  }

  /// The value of exactly this name.
  template <class T>
  static std::optional<T> TryParse(std::string_view name) {
    const std::optional<int> value = EnumStringCache<T>::Dict().Parse(name);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
  }

  /// Every named value in ascending order, `Count` and the like included.
  template <class T>
  static std::vector<T> GetValues() {
    std::vector<T> values;
    for (const auto& entry : EnumStringCache<T>::Dict().Entries()) values.push_back(static_cast<T>(entry.value));
    return values;
  }
};

}  // namespace raxen
