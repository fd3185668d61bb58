// Named properties of Material.
#include "platform/render/material.h"

#include "platform/core/log.h"

namespace platform {
namespace {

template <class T>
T* FindProperty(std::vector<std::pair<std::string, T>>& list, std::string_view name) {
  for (auto& [key, value] : list) {
    // The pointer leads into the list itself and lasts only until a property is added, which may
    // move the entries.
    if (key == name) return &value;
  }
  return nullptr;
}

template <class T>
const T* FindProperty(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
  for (const auto& [key, value] : list) {
    if (key == name) return &value;
  }
  return nullptr;
}

}  // namespace

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {
  // Tests the member because shaderName has already been moved from. With another shader, color()
  // logs an error until "_Color" is set.
  if (shader == kDefaultShader) colors_.emplace_back("_Color", Color::White());
}

void Material::SetColor(std::string_view property, Color value) {
  // Overwriting in place keeps each name in the list once, so the first match is the only one.
  if (Color* c = FindProperty(colors_, property)) {
    *c = value;
  } else {
    colors_.emplace_back(std::string(property), value);
  }
}

Color Material::GetColor(std::string_view property) const {
  // Colours and floats are separate lists: a float of the same name is not found here.
  if (const Color* c = FindProperty(colors_, property)) return *c;
  Log::Error("Material doesn't have a color property '" + std::string(property) + "'");
  return Color::Clear();
}

void Material::SetFloat(std::string_view property, float value) {
  if (float* f = FindProperty(floats_, property)) {
    *f = value;
  } else {
    floats_.emplace_back(std::string(property), value);
  }
}

float Material::GetFloat(std::string_view property) const {
  if (const float* f = FindProperty(floats_, property)) return *f;
  Log::Error("Material doesn't have a float property '" + std::string(property) + "'");
  return 0.0f;
}

float Material::GetFloatOr(std::string_view property, float fallback) const {
  // A missing property is an expected case here, so nothing is logged.
  const float* f = FindProperty(floats_, property);
  return f ? *f : fallback;
}

bool Material::HasProperty(std::string_view property) const {
  // Answered from mainTexture alone; a colour or float stored under this name does not count.
  if (property == kMainTexture) return !mainTexture.empty();
  return FindProperty(colors_, property) || FindProperty(floats_, property);
}

Color Material::DrawColor() const {
  // Searches directly instead of calling GetColor, which would log an error for each absent name.
  // "_Color" wins when both are set.
  if (const Color* c = FindProperty(colors_, "_Color")) return *c;
  if (const Color* c = FindProperty(colors_, "_TintColor")) return *c;
  return Color::White();
}

}  // namespace platform
