/*
 * Writes and reads a part's JSON by running the same Describe list against one of two archives.
 * The writer appends text as the members come, while the reader parses the whole text first and
 * keeps a path of nodes down to the current value. SaveArchive's templates drive both, pairing
 * each successful enter with a Leave, so the top of the reader's path is the value being
 * transferred.
 */
#include "gamedata/save/save_archive.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "framework/date_time.h"
#include "framework/inhouse/plain_value_converter.h"

namespace raxen {
namespace {

/// Appends straight to the text: a save runs inside a frame, and building a tree first would be most of its cost.
class Writer final : public SaveArchive {
 public:
  std::string Run(const Describer& describe) {
    BeginObject();
    describe(*this);
    EndObject();
    return std::move(_text);
  }

  bool IsReading() const override { return false; }

 private:
  bool EnterMember(const char* name) override {
    // No comma straight after an opening brace, which marks the first member. Run opens the root
    // object first, so the text is not empty here.
    if (_text.back() != '{') _text += ',';
    _text.append("\"").append(name).append("\":");
    return true;
  }
  void EnterElement(std::size_t index) override {
    if (index > 0) _text += ',';
  }
  void Leave() override {}

  void BeginObject() override { _text += '{'; }
  void EndObject() override { _text += '}'; }
  std::size_t BeginList(std::size_t size) override {
    _text += '[';
    return size;
  }
  void EndList() override { _text += ']'; }

  void Transfer(int& value) override { AppendNumber(value); }
  void Transfer(float& value) override { AppendReal(value); }
  void Transfer(double& value) override { AppendReal(value); }
  void Transfer(bool& value) override { _text += value ? "true" : "false"; }
  void Transfer(DateTime& value) override { _text.append("\"").append(value.ToIsoString()).append("\""); }

  /// The shortest text that reads back as the same value.
  template <class T>
  void AppendNumber(T value) {
    // Enough room: the longest shortest-form double takes 24 characters.
    char digits[32];
    _text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
  }

  template <class T>
  void AppendReal(T value) {
    constexpr T kLargest = std::numeric_limits<T>::max();
    const std::size_t start = _text.size();
    // JSON has no NaN or infinity: NaN becomes 0, and an infinity the largest finite value of its
    // sign.
    AppendNumber(std::isnan(value) ? T{} : std::clamp(value, -kLargest, kLargest));
    // Keeps a whole real recognisable as a real: 5 is written as 5.0, while 1e+20 stays. The
    // search begins at this number, so earlier ones do not count.
    if (_text.find_first_of(".e", start) == std::string::npos) _text += ".0";
  }

  std::string _text;
};

class Reader final : public SaveArchive {
 public:
  void Run(std::string_view text, const Describer& describe) {
    try {
      const nlohmann::json root = nlohmann::json::parse(text);
      // The path points into the local root, so it is of use only during this call.
      _path = {{&root, nullptr}};
      BeginObject();
      describe(*this);
    } catch (const std::exception& error) {
      // A throw skips the Leave calls, so the path still leads to the failing member, as in
      // "DailyProgress: not a list".
      throw MalformedSave(MemberNames() + error.what());
    }
  }

  bool IsReading() const override { return true; }

 private:
  struct Step {
    const nlohmann::json* value;
    const char* name;  ///< Null for the root and for an element of a list.
  };

  const nlohmann::json& Current() const { return *_path.back().value; }

  std::string MemberNames() const {
    std::string names;
    for (const Step& step : _path) {
      if (step.name) names.append(step.name).append(": ");
    }
    return names;
  }

  bool EnterMember(const char* name) override {
    const auto member = Current().find(name);
    // Nothing is pushed on false, because Member then returns without calling Leave.
    if (member == Current().end() || member->is_null()) return false;
    _path.push_back({&*member, name});
    return true;
  }
  void EnterElement(std::size_t index) override { _path.push_back({&Current().at(index), nullptr}); }
  void Leave() override { _path.pop_back(); }

  void BeginObject() override {
    // Without this check, find() on a value of another shape would report each member as absent,
    // and the damage would go unnoticed.
    if (!Current().is_object()) throw MalformedSave("not an object");
  }
  std::size_t BeginList(std::size_t /*size*/) override {
    if (!Current().is_array()) throw MalformedSave("not a list");
    // The caller resizes its list to this, so a stored list of 3 replaces one of 10. Padding to
    // the table's rows therefore has to follow the read.
    return Current().size();
  }

  void Transfer(int& value) override { ReadPlain(value); }
  void Transfer(float& value) override { ReadPlain(value); }
  void Transfer(double& value) override { ReadPlain(value); }
  void Transfer(bool& value) override { ReadPlain(value); }
  void Transfer(DateTime& value) override {
    // get_ref throws if the value is not a string; Run turns that into MalformedSave as well.
    const std::optional<DateTime> date = DateTime::TryParseIso(Current().get_ref<const std::string&>());
    if (!date) throw MalformedSave("not a date");
    value = *date;
  }

  template <class T>
  void ReadPlain(T& value) const {
    // If the converter yields nothing, the value stays as it was, which for a newly added list
    // element is its default.
    value = PlainValueConverter::ReadJson<T>(Current()).value_or(value);
  }

  std::vector<Step> _path;
};

}  // namespace

std::string SaveArchive::Write(const Describer& describe) { return Writer().Run(describe); }

void SaveArchive::Read(std::string_view text, const Describer& describe) { Reader().Run(text, describe); }

}  // namespace raxen
