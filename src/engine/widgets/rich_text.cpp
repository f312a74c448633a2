/*
 * Turns tagged UTF-8 into a flat list of characters that each carry their finished style. The
 * parser walks the source once: at an opening bracket it tries a tag, which changes the current
 * color, scale or weight or adds a character, and otherwise it decodes one character and stamps
 * the current style on it. Sprite names are views into the source, so the source must outlive the
 * list. Plain text comes from the same parse, encoded back to UTF-8.
 */
#include "engine/widgets/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace raxen {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kObjectCharacter = 0xFFFC;
constexpr float kMaxScale = 16;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"grey", "#808080"},   {"red", "#FF0000"},    {"green", "#00FF00"},
    {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"orange", "#FF8000"}, {"purple", "#A020F0"},
};

/// The values of the tags that are open, without allocating. Tags nested deeper than anyone writes are ignored.
template <class T>
class OpenTags {
 public:
  explicit OpenTags(T outside) { _values[0] = outside; }

  void Open(T value) {
    // The depth goes on counting past the array, so that each closing tag still pairs with its own
    // opening one. Slot 0 is the style outside all tags, which leaves seven levels; an eighth
    // shows the seventh's value.
    if (++_depth < _values.size()) _values[_depth] = value;
  }
  void Close() { _depth -= _depth > 0; }
  T Current() const { return _values[std::min(_depth, _values.size() - 1)]; }

 private:
  std::array<T, 8> _values{};
  size_t _depth = 0;
};

std::optional<Color> ReadColor(std::string_view value) {
  for (const auto& [name, code] : kNamedColors) {
    if (value == name) value = code;
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  if (std::from_chars(value.begin() + 1, value.end(), bits, 16).ptr != value.end()) return std::nullopt;
  // Six digits mean opaque: FF8000 becomes FF8000FF.
  if (value.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<float> ReadScale(std::string_view value, float baseSize) {
  const bool isPercentage = value.ends_with('%');
  if (isPercentage) value.remove_suffix(1);
  float size = 0;
  // An empty or out-of-range number leaves `size` at 0 and fails here, and the negated test turns
  // away NaN as well. With a base size of 28, "14" gives 0.5, and "80%" gives 0.8 whatever the
  // base.
  if (std::from_chars(value.begin(), value.end(), size).ptr != value.end() || !(size > 0)) return std::nullopt;
  return std::min(size / (isPercentage ? 100 : baseSize), kMaxScale);
}

// Encodes as UTF-8, the lead byte first and then six bits a byte: U+20AC becomes E2 82 AC.
void AppendCharacter(std::string& text, char32_t code) {
  constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  text += static_cast<char>(kLeads[following] | code >> 6 * following);
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

class Parser {
 public:
  Parser(float baseSize, std::vector<StyledCharacter>& characters) : _baseSize(baseSize), _characters(characters) {}

  void Parse(std::string_view source) {
    while (!source.empty()) {
      if (source.front() == '<') {
        // Stopping at a second '<' makes the first one plain text, so "<<b>" shows one bracket and
        // then turns bold. A refused tag loses only its '<' here, and the rest is read as ordinary
        // characters.
        const size_t end = source.find_first_of("<>", 1);
        if (end != std::string_view::npos && source[end] == '>' && Obey(source.substr(1, end - 1))) {
          source.remove_prefix(end + 1);
          continue;
        }
      }
      const char32_t code = TakeCharacter(source);
      // Dropping '\r' makes a CRLF a single line break.
      if (code != '\r') Add(code == '\t' ? U' ' : code);
    }
  }

 private:
  void Add(char32_t code, std::string_view sprite = {}) {
    _characters.push_back({code, sprite, _color.Current(), _scale.Current(), _bold.Current()});
  }

  /// False when `tag` is not a tag after all.
  bool Obey(std::string_view tag) {
    if (const size_t equals = tag.find('='); equals != std::string_view::npos) {
      return Obey(tag.substr(0, equals), tag.substr(equals + 1));
    }
    if (tag == "/color") {
      _color.Close();
    } else if (tag == "/size") {
      _scale.Close();
    } else if (tag == "b") {
      _bold.Open(true);
    } else if (tag == "/b") {
      _bold.Close();
    } else if (tag == "br") {
      Add('\n');
    } else {
      return false;
    }
    return true;
  }

  bool Obey(std::string_view name, std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (name == "color") {
      const std::optional<Color> color = ReadColor(value);
      if (color) _color.Open(color);
      return color.has_value();
    }
    if (name == "size") {
      const std::optional<float> scale = ReadScale(value, _baseSize);
      if (scale) _scale.Open(*scale);
      return scale.has_value();
    }
    // A nameless sprite is refused because an empty name is what marks an ordinary character.
    if (name != "sprite" || value.empty()) return false;
    Add(kObjectCharacter, value);
    return true;
  }

  float _baseSize;
  std::vector<StyledCharacter>& _characters;
  OpenTags<std::optional<Color>> _color{std::nullopt};
  OpenTags<float> _scale{1};
  OpenTags<bool> _bold{false};
};

}  // namespace

void ParseRichText(std::string_view source, float baseSize, std::vector<StyledCharacter>& characters) {
  characters.clear();
  Parser(baseSize, characters).Parse(source);
}

std::string StripTags(std::string_view source) {
  std::vector<StyledCharacter> characters;
  // The scales are thrown away, so any positive base size would do.
  ParseRichText(source, 1, characters);
  std::string plain;
  for (const StyledCharacter& character : characters) {
    if (character.sprite.empty()) AppendCharacter(plain, character.code);
  }
  return plain;
}

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // Keeps the payload bits of the lead byte: five, four or three of them for one, two or three
  // following bytes.
  char32_t code = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that breaks a sequence stays in `text`, so a tag right after a truncated character
    // is still seen.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Surrogates and codes past U+10FFFF can still get through the lead byte test.
  const bool isCharacter = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return isCharacter ? code : kReplacementCharacter;
}

}  // namespace raxen
