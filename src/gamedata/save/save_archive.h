#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Inside `Describe(SaveArchive& archive)`: stores a member under its own name. In reading, false when it is absent.
#define STORED(member) archive.Member(#member, member)

namespace raxen {

class DateTime;

/// A stored text that is not the JSON of its part.
class MalformedSave : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Carries a save part to its JSON text or back. A part lists its stored members once, and that list both writes
/// and reads it:
///
///     void StageData::Describe(SaveArchive& archive) {
///       STORED(StageLevel);
///       STORED(HighestStageLevel);
///     }
///
/// A member is an int, float, double, bool, date or enumeration, an object with a `Describe` of its own, or a vector
/// of any of these. In reading, a member that is absent or null keeps its value and an unknown one is ignored; one of
/// the wrong shape throws MalformedSave.
class SaveArchive {
 public:
  using Describer = std::function<void(SaveArchive&)>;

  /// The JSON object of the members that `describe` lists. A number that JSON cannot hold is written as the nearest
  /// one that it can, so that what was written can always be read.
  static std::string Write(const Describer& describe);
  static void Read(std::string_view text, const Describer& describe);

  virtual ~SaveArchive() = default;

  virtual bool IsReading() const = 0;

  /// False, and the value untouched, when there is nothing to read.
  template <class T>
  bool Member(const char* name, T& value) {
    if (!EnterMember(name)) return false;
    Transfer(value);
    Leave();
    return true;
  }

 protected:
  /// Moves into a member of the current object; false, and no move, when there is nothing to read.
  virtual bool EnterMember(const char* name) = 0;
  virtual void EnterElement(std::size_t index) = 0;
  virtual void Leave() = 0;

  virtual void BeginObject() = 0;
  virtual void EndObject() {}
  /// Returns how many elements the list is to have.
  virtual std::size_t BeginList(std::size_t size) = 0;
  virtual void EndList() {}

  virtual void Transfer(int& value) = 0;
  virtual void Transfer(float& value) = 0;
  virtual void Transfer(double& value) = 0;
  virtual void Transfer(bool& value) = 0;
  virtual void Transfer(DateTime& value) = 0;

  template <class T>
  requires std::is_enum_v<T>
  void Transfer(T& value) {
    int number = static_cast<int>(value);
    Transfer(number);
    value = static_cast<T>(number);
  }

  template <class T>
  requires requires(T& object, SaveArchive& archive) { object.Describe(archive); }
  void Transfer(T& object) {
    BeginObject();
    object.Describe(*this);
    EndObject();
  }

  template <class T>
  void Transfer(std::vector<T>& list) {
    list.resize(BeginList(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
      EnterElement(i);
      if constexpr (std::is_same_v<T, bool>) {
        bool flag = list[i];  // A vector of flags hands out no references.
        Transfer(flag);
        list[i] = flag;
      } else {
        Transfer(list[i]);
      }
      Leave();
    }
    EndList();
  }
};

}  // namespace raxen
