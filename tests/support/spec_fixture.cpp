/*
 * Fills SpecDataManager either from JSON that a test writes or from the files in the content
 * folder. Both ways go through ServerSpecDataContainer::Parse, so test tables are read like
 * shipped ones.
 */
#include "support/spec_fixture.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/per_run.h"
#include "engine/platform/resources.h"

namespace raxen {
namespace {

using nlohmann::json;

struct GivenTables {
  json tables = json::object();
};

// A file that can't be opened gives an empty string, which json::parse rejects by throwing.
std::string ReadContentFile(const std::string& name) {
  std::ostringstream text;
  text << std::ifstream(Resources::ContentFolder() + "/" + name).rdbuf();
  return text.str();
}

}  // namespace

void LoadSpec(std::string_view tables) {
  json& given = PerRun<GivenTables>().tables;
  // Replaces a table of the same name whole; its rows are not merged.
  given.update(json::parse(tables));
  for (json& rows : given) {
    std::map<int, int> positions;
    // emplace leaves an existing `fieldID` alone, yet the row still uses up a position. Quests of
    // types 1, 1, 2 get 0, 1, 0.
    for (json& row : rows) row.emplace("fieldID", positions[row.value("questType", 0)]++);
  }
  SpecDataManager::Instance().SetSpecData(ServerSpecDataContainer::Parse(json{{"spec_data", given}}.dump()));
}

void LoadTexts(std::vector<LocalizationData> rows) {
  SpecDataManager::Instance().SetLocalization({std::move(rows), std::vector<LocalizationData>()});
}

ServerSpecData ShippedTables() {
  const json versions = json::parse(ReadContentFile("versions.json"));
  return ServerSpecDataContainer::Parse(ReadContentFile(fmt::format("spec_data_{}.json", versions.value("spec", 0))))
      .spec_data;
}

void LoadShippedContent() {
  const json versions = json::parse(ReadContentFile("versions.json"));
  const std::string texts = ReadContentFile(fmt::format("spec_language_{}.json", versions.value("language", 0)));
  SpecDataManager::Instance().SetSpecData({ShippedTables()});
  SpecDataManager::Instance().SetLocalization(ServerLocalizationContainer::Parse(texts));
}

}  // namespace raxen
