// The settings store: `set pref` typed as the store keeps the key, `expect pref KEY VALUE` and `expect pref
// KEY absent`.
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/prefs/prefs.h"
#include "platform/scenario/scenario_command.h"
#include "platform/scenario/scenario_numbers.h"

namespace platform {
namespace {

// The type a setting is stored with: a stored int or float ignores the default it is read with.
enum class StoredType { None, Int, Float, String };

StoredType TypeOf(const Prefs& prefs, std::string_view key) {
  if (!prefs.HasKey(key)) return StoredType::None;
  if (prefs.GetInt(key, 0) == prefs.GetInt(key, 1)) return StoredType::Int;
  if (prefs.GetFloat(key, 0) == prefs.GetFloat(key, 1)) return StoredType::Float;
  return StoredType::String;
}

bool ParseInt32(const std::string& text, std::int32_t& out) {
  double value = 0;
  if (!ParseNumber(text, true, value)) return false;
  const std::optional<std::int32_t> fits = CheckedCast<std::int32_t>(value);
  if (fits) out = *fits;
  return fits.has_value();
}

bool ParseFloat(const std::string& text, float& out) {
  double value = 0;
  if (!ParseNumber(text, false, value)) return false;
  out = static_cast<float>(value);
  return std::isfinite(out);
}

// A stored key keeps its type; a new one is an int, else a float, else a string by its text.
std::string SetPref(const ScenarioCall& c) {
  Prefs& prefs = Prefs::Of(c.session.engine());
  const std::string& key = c.args[0];
  const std::string& value = c.args[1];
  const StoredType type = TypeOf(prefs, key);
  std::int32_t i = 0;
  float f = 0;
  if ((type == StoredType::Int || type == StoredType::None) && ParseInt32(value, i)) {
    prefs.SetInt(key, i);
  } else if ((type == StoredType::Float || type == StoredType::None) && ParseFloat(value, f)) {
    prefs.SetFloat(key, f);
  } else if (type == StoredType::String || type == StoredType::None) {
    prefs.SetString(key, value);
  } else {
    return "setting '" + key + "' holds " + (type == StoredType::Int ? "an integer" : "a number") + "; '" +
           value + "' is not one";
  }
  return {};
}

std::string ExpectPref(const ScenarioCall& c) {
  const std::string& key = c.args[0];
  const std::string& value = c.args[1];
  const std::optional<std::string> stored = Prefs::Of(c.session.engine()).ValueText(key);
  if (value == "absent") {
    return stored ? "expected setting '" + key + "' to be absent, it is '" + *stored + "'" : std::string{};
  }
  if (!stored) return "expected setting '" + key + "' = '" + value + "', it is not set";
  if (*stored != value) return "expected setting '" + key + "' = '" + value + "', it is '" + *stored + "'";
  return {};
}

constexpr ScenarioForm kForms[] = {
    {"set pref", "ws", SetPref},
    {"expect pref", "ww", ExpectPref},
};

}  // namespace

std::span<const ScenarioForm> SaveForms() {
  return kForms;
}

}  // namespace platform
