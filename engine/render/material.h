// Material: how a surface looks. Renderables share one by std::shared_ptr, so tinting the arena's
// material tints every renderable that uses it. Colours and texture placements are named properties;
// "_Color" is the main colour and "_MainTex" the main texture, both present on every material.
#pragma once

#include <map>
#include <string>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"

namespace engine {

class Material {
 public:
  explicit Material(std::string name = "");

  std::string name;
  std::string shader = "Standard";

  Color color() const { return GetColor("_Color"); }
  void SetColor(Color value) { SetColor("_Color", value); }

  bool HasProperty(const std::string& property) const;
  // Setting a property the material lacks adds it.
  void SetColor(const std::string& property, Color value);
  // Black when the material has no such colour.
  Color GetColor(const std::string& property) const;

  // Texture by name for a texture property; empty when unset.
  void SetTexture(const std::string& property, std::string texture);
  std::string GetTexture(const std::string& property) const;
  // Placement of a texture property: offset (0, 0) and scale (1, 1) when unset.
  void SetTextureOffset(const std::string& property, Vector2 offset);
  Vector2 GetTextureOffset(const std::string& property) const;
  void SetTextureScale(const std::string& property, Vector2 scale);
  Vector2 GetTextureScale(const std::string& property) const;

 private:
  struct TextureSlot {
    std::string texture;
    Vector2 offset;
    Vector2 scale{1.0f, 1.0f};
  };
  const TextureSlot* FindTexture(const std::string& property) const;

  std::map<std::string, Color> colors_;
  std::map<std::string, TextureSlot> textures_;
};

}  // namespace engine
