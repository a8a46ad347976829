/*
 * Seven bought flags, false in a default-built record, are registered with the JSON field macros
 * as a list of fixed length seven.
 */
#pragma once
// Bought offer packages under "UnlockPackage": package 0 to 6.
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"

struct UnlockPackage_Save {
  static constexpr int kPackages = 7;

  std::vector<bool> package = std::vector<bool>(kPackages, false);

  UnlockPackage_Save() = default;
  explicit UnlockPackage_Save(std::vector<bool> package_) : package(std::move(package_)) {}
};
CATS_JSON_FIELDS(UnlockPackage_Save, CATS_FIXED(package, 7))
