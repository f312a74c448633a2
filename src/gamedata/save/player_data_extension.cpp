/*
 * Ties each part flag to its class through one table, whose rows can create a part and recognize
 * one. The container uses it to fill its slots and to check what is assigned to them, and
 * ParsePart uses it to build a part from stored text. Lookups go by a single flag, and names are
 * first turned into flags.
 */
#include "gamedata/save/player_data_extension.h"

#include <algorithm>
#include <cctype>

#include "framework/debug.h"
#include "framework/format.h"
#include "gamedata/save/all_parts.h"

namespace raxen {
namespace {

template <class Part>
constexpr PartClass ClassOf(eDataType type) {
  // Lambdas without captures turn into plain function pointers, which lets the table be constant.
  // The dynamic_cast also accepts classes derived from Part.
  return {type, []() -> std::unique_ptr<SaveDataBase> { return std::make_unique<Part>(); },
          [](const SaveDataBase& data) { return dynamic_cast<const Part*>(&data) != nullptr; }};
}

// A flag without a row here gets no part in the container and cannot be parsed. The order is free,
// because FindClass searches by flag.
constexpr PartClass kPartClasses[] = {
    ClassOf<GoldGrowthData>(eDataType::GOLDGROWTH),
    ClassOf<StatGrowthData>(eDataType::STATGROWTH),
    ClassOf<UserData>(eDataType::USER),
    ClassOf<PromotionData>(eDataType::PROMOTION),
    ClassOf<EquipmentData>(eDataType::EQUIPMENT),
    ClassOf<RuneGrowthData>(eDataType::RUNEGROWTH),
    ClassOf<CostumeData>(eDataType::COSTUME),
    ClassOf<CurrencyData>(eDataType::CURRENCY),
    ClassOf<SkillData>(eDataType::SKILL),
    ClassOf<GuideData>(eDataType::GUIDE),
    ClassOf<StageData>(eDataType::STAGE),
    ClassOf<GachaData>(eDataType::GACHA),
    ClassOf<DungeonData>(eDataType::DUNGEON),
    ClassOf<QuestData>(eDataType::QUEST),
};

const PartClass* FindClass(eDataType type) {
  const auto* found = std::ranges::find(kPartClasses, type, &PartClass::type);
  return found == std::end(kPartClasses) ? nullptr : found;
}

// Trims blanks at both ends, so " null\n" counts as no value. The comparison is exact: "NULL" goes
// on to the parser.
bool HoldsNoValue(std::string_view json) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = json.find_first_not_of(kBlanks);
  // The test for npos must come first, since substr throws for a start beyond the end.
  return first == std::string_view::npos || json.substr(first, json.find_last_not_of(kBlanks) - first + 1) == "null";
}

}  // namespace

bool PlayerDataExtension::TryGetToDataType(std::string_view src, eDataType& dataType) {
  std::string name(src);
  // The flag names are matched in capitals. The cast to unsigned char is needed because toupper is
  // undefined for other negative values.
  for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const std::optional<eDataType> parsed = EnumUtils::TryParse<eDataType>(name);
  dataType = parsed.value_or(eDataType::NONE);
  return parsed.has_value();
}

bool PlayerDataExtension::TryGetTypeAsDataType(eDataType dataType, const PartClass*& type) {
  type = FindClass(dataType);
  if (!type) Debug::LogError(Format("NotFound or Invalid Type : {0}", ToFlagNames(dataType)));
  return type != nullptr;
}

std::unique_ptr<SaveDataBase> PlayerDataExtension::ToCastPlayerData(eDataType dataType,
                                                                    std::unique_ptr<SaveDataBase> data) {
  const PartClass* type = FindClass(dataType);
  if (!type) Debug::LogError(Format("ToCastPlayerData Failed : {0}", ToFlagNames(dataType)));
  // A missing object or one of the wrong class gives null without a log entry, and the rejected
  // object is destroyed on return.
  if (!type || !data || !type->IsInstance(*data)) return nullptr;
  return data;
}

std::unique_ptr<SaveDataBase> PlayerDataExtension::ParsePart(eDataType dataType, std::string_view json) {
  const PartClass* type = nullptr;
  // The flag is checked before the text, so an unknown flag is logged even when the text is blank.
  if (!TryGetTypeAsDataType(dataType, type) || HoldsNoValue(json)) return nullptr;
  std::unique_ptr<SaveDataBase> part = type->Create();
  // If this throws, the half-read part is destroyed with its pointer and the caller receives
  // nothing.
  part->FromJson(json);
  return part;
}

}  // namespace raxen
