#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "gamedata/save/data_type.h"
#include "gamedata/save/stat.h"

namespace raxen {

class SaveArchive;

/// One of the fourteen parts of the player's progress. A part is stored as one JSON object under its flag's name,
/// and the same text goes to the game server.
class SaveDataBase {
 public:
  virtual ~SaveDataBase() = default;

  /// Runs once, after the part was loaded or created: pads its lists to the spec tables and registers its ticks.
  virtual void Initialize() {}
  virtual void OnNextDay() {}

  /// Lists the stored members; see SaveArchive.
  virtual void Describe(SaveArchive& archive) = 0;

  std::string ToJson() const;
  /// Throws MalformedSave, and may then leave the part half read.
  void FromJson(std::string_view text);

  /// Writes the part to the preference store; false when it did not reach the disk.
  bool LocalSave() const;

 protected:
  virtual eDataType DataType() const = 0;
};

/// A part that contributes a sheet of its own to the player's final stats.
class StatDataBase : public SaveDataBase {
 public:
  /// Recomputes `Stat` from the part's data, and ends with NotifyStatCalculated.
  virtual void CalculateStat() = 0;

  class Stat Stat;
  std::function<void()> OnStatCalculate;

 protected:
  void NotifyStatCalculated() const {
    if (OnStatCalculate) OnStatCalculate();
  }
};

}  // namespace raxen
