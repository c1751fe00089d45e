/*
 * A material counts as private only while owned_ and sharedMaterial point at the same object.
 */
#include "engine/render/renderable.h"

namespace engine {

// On a plain copy owned_ stays null, so material() clones before the template's material can be
// changed.
Renderable::Renderable(const Renderable& other)
    : Behaviour(other),
      shape(other.shape),
      sharedMaterial(other.sharedMaterial),
      copyMaterialOnInstantiate(other.copyMaterialOnInstantiate) {
  if (copyMaterialOnInstantiate && sharedMaterial) {
    sharedMaterial = std::make_shared<Material>(*sharedMaterial);
    owned_ = sharedMaterial;
  }
}

const std::shared_ptr<Material>& Renderable::material() {
  if (!owned_ || owned_ != sharedMaterial) {
    sharedMaterial =
        sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    owned_ = sharedMaterial;
  }
  return sharedMaterial;
}

}  // namespace engine
