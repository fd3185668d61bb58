// The settings store's in-memory cache: values by key, looked up with string_view without allocating.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace platform::prefs_detail {

// The variant index is also the type code stored beside each value in the database.
using PrefsValue = std::variant<std::int32_t, float, std::string>;
enum PrefsType : int { kInt = 0, kFloat = 1, kString = 2 };

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using PrefsCache = std::unordered_map<std::string, PrefsValue, KeyHash, std::equal_to<>>;

}  // namespace platform::prefs_detail
