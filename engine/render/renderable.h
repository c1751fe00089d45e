// Renderable: draws a primitive shape at its object's transform with a material.
//
// Copies made by Instantiate share the template's material (one tint reaches every copy) unless the
// template sets copyMaterialOnInstantiate, which gives each copy its own copy of the material.
// material() gives this renderable a private material on first use, leaving the shared one alone.
// Turning the component off (SetEnabled(false)) hides the shape.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/enabled_registry.h"
#include "engine/render/material.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Quad, Plane };

class Renderable : public Behaviour<Renderable> {
 public:
  Renderable() = default;
  Renderable(const Renderable& other);

  PrimitiveType shape = PrimitiveType::Cube;
  std::shared_ptr<Material> sharedMaterial;
  bool copyMaterialOnInstantiate = false;

  // This renderable's own material: copies the shared one the first time (or makes a default one).
  const std::shared_ptr<Material>& material();

  // Listed for the renderer while enabled and shown (enabled_registry.h).
  void OnEnable() override { EnabledRegistry<Renderable>::Add(this); }
  void OnDisable() override { EnabledRegistry<Renderable>::Remove(this); }
  ~Renderable() override { EnabledRegistry<Renderable>::Remove(this); }

 private:
  std::shared_ptr<Material> owned_;  // the private copy, while sharedMaterial still points at it
};

}  // namespace engine
