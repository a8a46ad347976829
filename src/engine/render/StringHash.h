#pragma once
// A hash for string-keyed maps that can be searched with a std::string_view without building a
// std::string (per-frame lookups stay allocation-free).
#include <functional>
#include <string_view>

namespace engine {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace engine
