/*
 * Keeps a surface's colours and texture placements in two maps keyed by property name. Setters
 * create a missing entry, while getters only look up and fall back to a default, so reading never
 * adds a property.
 */
#include "engine/render/material.h"

#include <utility>

namespace engine {

// Creates both main entries up front, so HasProperty finds them on a fresh material and the main
// colour reads white, not the black fallback.
Material::Material(std::string n) : name(std::move(n)) {
  colors_["_Color"] = Color::white();
  textures_["_MainTex"] = {};
}

bool Material::HasProperty(const std::string& property) const {
  return colors_.contains(property) || textures_.contains(property);
}

void Material::SetColor(const std::string& property, Color value) { colors_[property] = value; }

Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::black() : it->second;
}

const Material::TextureSlot* Material::FindTexture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : &it->second;
}

// Changes only the name, so an offset or scale set earlier survives.
void Material::SetTexture(const std::string& property, std::string texture) {
  textures_[property].texture = std::move(texture);
}
std::string Material::GetTexture(const std::string& property) const {
  const TextureSlot* t = FindTexture(property);
  return t ? t->texture : std::string();
}

void Material::SetTextureOffset(const std::string& property, Vector2 offset) {
  // On a new property this also creates a slot with an empty texture name and scale (1, 1).
  textures_[property].offset = offset;
}
Vector2 Material::GetTextureOffset(const std::string& property) const {
  const TextureSlot* t = FindTexture(property);
  return t ? t->offset : Vector2::zero();
}

void Material::SetTextureScale(const std::string& property, Vector2 scale) {
  textures_[property].scale = scale;
}
Vector2 Material::GetTextureScale(const std::string& property) const {
  const TextureSlot* t = FindTexture(property);
  return t ? t->scale : Vector2::one();
}

}  // namespace engine
