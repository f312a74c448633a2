#pragma once

#include <string_view>
#include <vector>

#include "gamedata/spec/spec_data_manager.h"

namespace raxen {

/// Sets a spec document made of the given tables, on top of those that earlier calls of this run gave:
///
///   LoadSpec(R"({"SpecEXP": [{}, {"exp": 10}, {"exp": 20}]})");
///
/// A row without a `fieldID` is numbered by its position, a quest by its position within its kind.
void LoadSpec(std::string_view tables);

/// Sets a text document of `{key, Korean, English}` rows. Without one every key reads as itself.
void LoadTexts(std::vector<LocalizationData> rows);

/// The tables that the game ships with.
ServerSpecData ShippedTables();

/// Sets the tables and texts that the game ships with. Tests of rules use numbers of their own instead.
void LoadShippedContent();

}  // namespace raxen
