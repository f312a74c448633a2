#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace raxen {

/// A skeleton file by name. Holding one costs nothing: the file is read when its data is first asked for.
class SkeletonDataAsset {
 public:
  explicit SkeletonDataAsset(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }

  /// A missing or malformed file is logged once, and gives a skeleton with nothing in it.
  const SkeletonData& Data() const;

 private:
  std::string _name;
  mutable std::optional<SkeletonData> _data;
};

/// The skeletons of the run. One name always gives the same asset, so assets can be compared by address.
class SkeletonLibrary {
 public:
  /// Never null.
  static const SkeletonDataAsset* Find(std::string_view name);

  /// One of the lists of assets/skeletons/cast.json: "costumes", "monsters" or "bosses". A missing one is logged and
  /// is empty.
  static std::vector<const SkeletonDataAsset*> List(std::string_view name);
};

}  // namespace raxen
