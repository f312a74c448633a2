/*
 * Makes one random change to a text by looking for its punctuation, without parsing it. A random
 * place leads to the next mark that can precede a value, `EndOfEntry` finds where that value ends,
 * and the piece is dropped, repeated or replaced.
 */
#include "fuzz/fuzz_target.h"

namespace raxen {
namespace {

// clang-format off
constexpr const char* kAwkwardValues[] = {
    "0", "-1", "1", "2", "7", "30", "100", "9999", "2147483647", "-2147483648", "2147483648",
    "3e38", "-3e38", "1e308", "-1e308", "1e-40", "0.5", "null", "true", "false", R"("")", "[]", "{}", "[null]",
    "9223372036854775807", "-9223372036854775808", R"("9999-12-31T23:59:59")", R"("0001-01-01T00:00:00")"};
// clang-format on

constexpr const char* kBeforeValue = ":,[=\n";
constexpr const char* kAfterValue = ",]}>\n";

/// Where the value or entry that starts at `begin` ends, with all that is nested in it.
size_t EndOfEntry(std::string_view text, size_t begin) {
  int depth = 0;
  for (size_t at = begin; at < text.size(); ++at) {
    // A closing bracket at depth 0 ends the entry before it is counted, so the depth never turns
    // negative. In [1,[2,3],4] the entry from place 3 ends at 8.
    if (depth == 0 && std::string_view(kAfterValue).find(text[at]) != std::string_view::npos) return at;
    depth += (text[at] == '[' || text[at] == '{') - (text[at] == ']' || text[at] == '}');
  }
  return text.size();
}

}  // namespace

void Mutate(std::string& text, std::minstd_rand& random) {
  if (text.empty()) return;
  const size_t anywhere = random() % text.size();
  const size_t mark = text.find_first_of(kBeforeValue, anywhere);
  const unsigned kind = random() % 8;
  if (mark == std::string::npos || kind == 0) {
    text[anywhere] = static_cast<char>(random());
    return;
  }
  const size_t end = EndOfEntry(text, mark + 1);
  // The comma goes with its entry: [1,2,3] becomes [1,3], or [1,2,2,3] when repeated.
  if (kind == 1 && text[mark] == ',') {
    text.erase(mark, end - mark);
  } else if (kind == 2 && text[mark] == ',') {
    text.insert(mark, text.substr(mark, end - mark));
  } else {
    const size_t colon = text.find(':', mark);
    // Keeps a member's name: in {"a":1,"b":2} the comma leads to only the 2 being replaced.
    const bool isMember = text[mark] == ',' && text[mark + 1] == '"' && colon < end;
    const size_t begin = (isMember ? colon : mark) + 1;
    text.replace(begin, end - begin, kAwkwardValues[random() % std::size(kAwkwardValues)]);
  }
}

}  // namespace raxen
