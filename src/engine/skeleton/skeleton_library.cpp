/*
 * Maps skeleton names to assets that read their JSON on first use and keep it for the run.
 */
#include "engine/skeleton/skeleton_library.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/per_run.h"
#include "engine/platform/resources.h"

namespace raxen {
namespace {

struct KnownSkeletons {
  std::map<std::string, SkeletonDataAsset> byName;
};

}  // namespace

const SkeletonData& SkeletonDataAsset::Data() const {
  if (!_data) {
    // An empty skeleton goes in before the read, so a read that never reaches the assignment still
    // leaves something to return, and later calls don't try the file again.
    _data.emplace();
    Resources::ReadJson("skeletons/" + _name + ".json",
                        [this](const nlohmann::json& document) { _data = SkeletonData::Parse(document); });
  }
  return *_data;
}

const SkeletonDataAsset* SkeletonLibrary::Find(std::string_view name) {
  const std::string key(name);
  // An existing entry is left alone, and map nodes don't move as others are added, so the pointer
  // stays good.
  return &PerRun<KnownSkeletons>().byName.try_emplace(key, key).first->second;
}

std::vector<const SkeletonDataAsset*> SkeletonLibrary::List(std::string_view name) {
  std::vector<const SkeletonDataAsset*> list;
  Resources::ReadJson("skeleton_lists.json", [&](const nlohmann::json& lists) {
    for (const nlohmann::json& member : lists.at(std::string(name))) list.push_back(Find(member.get<std::string>()));
  });
  return list;
}

}  // namespace raxen
