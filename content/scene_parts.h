// Small builders shared by the templates and the arena: placed nodes, shapes, materials, particles.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderable.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace content {

// A child of `parent` (a scene root when null) at a local pose given in degrees.
engine::GameObject* Node(std::string name, engine::Transform* parent, engine::Vector3 position = {},
                         engine::Vector3 eulerDegrees = {}, engine::Vector3 scale = engine::Vector3::one());

// A node that draws `shape`; its scale is the shape's size (unit primitives: a cube of side 1, a sphere
// of diameter 1, capsules and cylinders 1 across and 2 tall).
engine::GameObject* Shape(std::string name, engine::Transform* parent, engine::PrimitiveType shape,
                          const std::shared_ptr<engine::Material>& material, engine::Vector3 position,
                          engine::Vector3 size, engine::Vector3 eulerDegrees = {});

std::shared_ptr<engine::Material> SolidMaterial(std::string name, engine::Color color);
// A colour with a main texture the client paints as a pattern ("clouds" or "energy"), tiled `tiling`
// times across the shape; a UvScroll on the object makes it flow.
std::shared_ptr<engine::Material> PatternedMaterial(std::string name, engine::Color color,
                                                    std::string texture, engine::Vector2 tiling);

struct ParticleLook {
  engine::Color color = engine::Color::white();
  float size = 1.0f;
  float speed = 5.0f;
  float lifetime = 0.5f;
  float rate = 20.0f;
  float duration = 1.0f;
  bool loop = false;
  engine::ParticleRenderMode mode = engine::ParticleRenderMode::Billboard;
  float lengthScale = 2.0f;
  engine::ParticleShape shape = engine::ParticleShape::Sphere;
  float shapeAngle = 25.0f;
  engine::ParticleSimulationSpace space = engine::ParticleSimulationSpace::World;
};
engine::ParticleSystem* AddParticles(engine::GameObject* go, const ParticleLook& look);

}  // namespace content
