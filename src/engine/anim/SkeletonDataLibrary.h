#pragma once
// Skeleton data by the game's resource paths ("Hero/hero_7/hero_7_SkeletonData"). The file
// skeletons/index.json maps each path (or a numbered family of paths) to one or more rig files
// under skeletons/rigs/ plus overrides; data is built on first use and shared afterwards. The cache
// is emptied with the game statics, so each test starts from the files.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

class SkeletonDataLibrary {
 public:
  // The data at `path`; nullptr, with one error line per path, when the index does not name it
  // or its rig cannot be read.
  static std::shared_ptr<const SkeletonData> Load(std::string_view path);
  static bool Has(std::string_view path);
  // Every path the index names, in index order.
  static std::vector<std::string> Paths();
};

}  // namespace engine
