/*
 * Owns the design tables and the texts, and hands out pointers to their rows. Each set of tables
 * lives in a Document together with the filtered views built from it on demand, so a view and its
 * rows share one lifetime. Setting new tables adds a Document and redirects the getters to it,
 * while the older ones stay. Texts are indexed by key separately, and the index points into a
 * container that is held for it.
 */
#include "gamedata/spec/spec_data_manager.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace raxen {
namespace {

// Keeps table order. The view holds addresses of elements, so `rows` must outlive it and must not
// grow or shrink.
template <class Row, class Predicate>
SpecView<Row> Select(const std::vector<Row>& rows, Predicate matches) {
  SpecView<Row> view;
  for (const Row& row : rows) {
    if (matches(row)) view.push_back(&row);
  }
  return view;
}

/// The view cached under `key`, which `build` makes on first use.
template <class Key, class Row, class Build>
const SpecView<Row>& Cached(std::map<Key, SpecView<Row>>& cache, Key key, Build build) {
  const auto found = cache.find(key);
  // A std::map never moves its elements, so the returned reference survives later insertions. An
  // empty view is cached like any other.
  return found != cache.end() ? found->second : cache.emplace(key, build()).first->second;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

struct SpecDataManager::Document {
  const SpecView<SpecSkill>& Skills(bool isPassive) {
    return Cached(skills, isPassive, [&] {
      return Select(container.spec_data.SpecSkill, [&](const SpecSkill& row) { return row.isPassive == isPassive; });
    });
  }

  ServerSpecDataContainer container;
  std::map<int, SpecView<SpecQuest>> quests;
  std::map<bool, SpecView<SpecSkill>> skills;
  std::map<Enum_EquipmentType, SpecView<SpecEquipment>> equipment;
};

// The empty document guarantees that `_tables` and `_documents.back()` are valid before real
// tables arrive.
SpecDataManager::SpecDataManager() { SetSpecData({}); }

// Defined here because destroying the unique_ptrs needs the complete Document, which the header
// only declares.
SpecDataManager::~SpecDataManager() = default;

void SpecDataManager::SetSpecData(ServerSpecDataContainer specDataContainer) {
  // The vector holds pointers, so its growth does not move the documents that rows and views point
  // into.
  Document& document = *_documents.emplace_back(std::make_unique<Document>());
  document.container = std::move(specDataContainer);
  _tables = &document.container.spec_data;
}

void SpecDataManager::SetLocalization(ServerLocalizationContainer localizationContainer) {
  // Must come before `_indexedTexts` is replaced: the keys are string views into the old
  // container, which may be freed then.
  _localizeDataDictionary.clear();
  SetLocalizationContainer(std::move(localizationContainer));
  // A second owner keeps the indexed rows alive when SetLocalizationContainer later replaces the
  // other pointer alone.
  _indexedTexts = _localizationContainer;
  for (const auto* rows : {&_indexedTexts->Localize, &_indexedTexts->Tutorial}) {
    if (!*rows) throw MalformedDocument("the text document needs both its Localize and its Tutorial list");
    for (const LocalizationData& row : **rows) {
      if (!row.key) throw MalformedDocument("a row of the text document has no key");
      // `emplace` ignores a key that is already there, so a key in both lists answers from
      // Localize, which is read first.
      _localizeDataDictionary.emplace(*row.key, &row);
    }
  }
}

void SpecDataManager::SetLocalizationContainer(ServerLocalizationContainer container) {
  _localizationContainer = std::make_shared<const ServerLocalizationContainer>(std::move(container));
}

const ServerSpecDataContainer* SpecDataManager::SpecDataContainer() const {
  // A single document is the constructor's empty one, which counts as not set.
  return _documents.size() > 1 ? &_documents.back()->container : nullptr;
}

SpecView<SpecQuest> SpecDataManager::GetSpecQuest(int questType) const {
  return Select(Tables().SpecQuest, [questType](const SpecQuest& row) { return row.questType == questType; });
}

const SpecView<SpecQuest>* SpecDataManager::GetSpecQuest(Enum_QuestType type) const {
  // The table has no monthly quests, so its numbers are not the enumeration's.
  static constexpr Enum_QuestType kByRowValue[] = {Enum_QuestType::Daily, Enum_QuestType::Weekly, Enum_QuestType::Loop};
  const auto found = std::ranges::find(kByRowValue, type);
  if (found == std::end(kByRowValue)) return nullptr;
  // The position in the array is the column's value: Daily gives 0, Weekly 1 and Loop 2.
  const int rowValue = static_cast<int>(found - kByRowValue);
  return &Cached(_documents.back()->quests, rowValue, [&] { return GetSpecQuest(rowValue); });
}

const SpecView<SpecSkill>& SpecDataManager::GetSpecSkillActive() const { return _documents.back()->Skills(false); }

const SpecView<SpecSkill>& SpecDataManager::GetSpecSkillPassive() const { return _documents.back()->Skills(true); }

const SpecView<SpecEquipment>& SpecDataManager::GetEquipmentTypeSpecData(Enum_EquipmentType type) const {
  return Cached(_documents.back()->equipment, type, [&] {
    auto items = Select(GetSpecEquipment(), [type](const SpecEquipment& row) { return row.equipmentType == type; });
    // Items with equal `fieldID` stay in table order, which keeps their positions, and so the item
    // indices, well defined.
    std::ranges::stable_sort(items, {}, &SpecEquipment::fieldID);
    return items;
  });
}

SpecView<SpecDialogue> SpecDataManager::GetDialogueData(std::string_view dialougeID) const {
  return Select(GetSpecDialogue(), [&](const auto& row) { return EqualsIgnoringCase(row.dialogueID, dialougeID); });
}

const LocalizationData* SpecDataManager::GetLocalizedText(std::string_view key) const {
  const auto found = _localizeDataDictionary.find(key);
  return found != _localizeDataDictionary.end() ? found->second : nullptr;
}

Enum_ItemGrade SpecDataManager::GetItemGrade(Enum_RewardType rewardType, int index) const {
  // For a skill the index is a position in the whole skill table, not in the active or passive
  // view.
  if (rewardType == Enum_RewardType::Skill) return GetSpecSkill().at(index).grade;
  if (rewardType < Enum_RewardType::Weapon || rewardType > Enum_RewardType::Gauntlet) return Enum_ItemGrade::D;
  // Equipment types are numbered one below their reward types, hence the subtraction. The range
  // check above must hold before this cast.
  return GetEquipmentTypeSpecData(static_cast<Enum_EquipmentType>(static_cast<int>(rewardType) - 1)).at(index)->grade;
}

}  // namespace raxen
