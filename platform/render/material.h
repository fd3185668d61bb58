// Material: a shader name and the named colour, float and main-texture properties a renderer draws with.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/types.h"

namespace platform {

class Material {
 public:
  // A material of the default shader has "_Color" white; other shaders start with no properties.
  explicit Material(std::string shader = std::string(kDefaultShader));

  static constexpr std::string_view kDefaultShader = "Standard";
  static constexpr std::string_view kMainTexture = "_MainTex";

  std::string shader;

  // Setting a property that does not exist adds it. Reading a missing one is a logged error and gives
  // transparent black (colours) or 0 (floats).
  void SetColor(std::string_view property, Color value);
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  // Colours, floats and "_MainTex" once a main texture is set.
  bool HasProperty(std::string_view property) const;

  // "_Color".
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color value) { SetColor("_Color", value); }

  // Lit surfaces also read "_Emission" (0 lit by the room .. 1 glowing in its own colour, for lamp shades
  // and screens) and "_Glossiness" (0 matt .. 1 shiny highlight); both 0 when absent.
  float GetFloatOr(std::string_view property, float fallback) const;

  // The main texture by name (empty: none; the renderers know the procedural ones of
  // platform/render/procedural_texture.h), and where it is sampled from (UV x scale + offset).
  std::string mainTexture;
  Vec2 mainTextureOffset{0, 0};
  Vec2 mainTextureScale{1, 1};

  // The colour a flat renderer draws: "_Color", else "_TintColor", else white.
  Color DrawColor() const;

 private:
  std::vector<std::pair<std::string, Color>> colors_;
  std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace platform
