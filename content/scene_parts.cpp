/*
 * Builds scene objects in layers: a shape is a placed node with a renderable added, and a
 * patterned material is a solid one with a tiled texture added. The particle builder instead works
 * on an object that already exists. Each function returns what it made, so callers can go on to
 * add components or link it.
 */
#include "content/scene_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/material.h"

namespace content {

engine::GameObject* Node(std::string name, engine::Transform* parent, engine::Vector3 position,
                         engine::Vector3 eulerDegrees, engine::Vector3 scale) {
  engine::GameObject* go = engine::CreateGameObject(std::move(name), parent);
  engine::Transform* t = go->transform();
  t->SetLocalPosition(position);
  t->SetLocalEulerAngles(eulerDegrees);
  t->SetLocalScale(scale);
  return go;
}

engine::GameObject* Shape(std::string name, engine::Transform* parent, engine::PrimitiveType shape,
                          const std::shared_ptr<engine::Material>& material, engine::Vector3 position,
                          engine::Vector3 size, engine::Vector3 eulerDegrees) {
  // Shape takes size before rotation, Node rotation before scale. Both are Vector3, so the
  // compiler would not notice a swap.
  engine::GameObject* go = Node(std::move(name), parent, position, eulerDegrees, size);
  auto* r = go->AddComponent<engine::Renderable>();
  r->shape = shape;
  // The pointer is stored as given: shapes handed the same material share it, and a change to it
  // shows on all of them.
  r->sharedMaterial = material;
  return go;
}

std::shared_ptr<engine::Material> SolidMaterial(std::string name, engine::Color color) {
  auto m = std::make_shared<engine::Material>(std::move(name));
  m->SetColor(color);
  return m;
}

std::shared_ptr<engine::Material> PatternedMaterial(std::string name, engine::Color color,
                                                    std::string texture, engine::Vector2 tiling) {
  auto m = SolidMaterial(std::move(name), color);
  m->SetTexture("_MainTex", std::move(texture));
  m->SetTextureScale("_MainTex", tiling);
  return m;
}

// Copies the look value by value, so a temporary will do, but a field added to ParticleLook has no
// effect until it is assigned here.
engine::ParticleSystem* AddParticles(engine::GameObject* go, const ParticleLook& look) {
  auto* p = go->AddComponent<engine::ParticleSystem>();
  p->startColor = look.color;
  p->startSize = look.size;
  p->startSpeed = look.speed;
  p->startLifetime = look.lifetime;
  p->emissionRate = look.rate;
  p->duration = look.duration;
  p->loop = look.loop;
  p->renderMode = look.mode;
  p->lengthScale = look.lengthScale;
  p->shape = look.shape;
  p->shapeAngle = look.shapeAngle;
  p->simulationSpace = look.space;
  return p;
}

}  // namespace content
