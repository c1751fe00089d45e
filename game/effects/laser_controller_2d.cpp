#include "game/effects/laser_controller_2d.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/particle_system.h"

namespace game {

void LaserController2D::Awake() { ApplySize(); }

void LaserController2D::Update() {
  ApplySize();
  CastBeam();
}

void LaserController2D::ApplySize() {
  if (trf_scaleController) trf_scaleController->SetLocalScale(engine::Vector3::one() * OvarAll_Size);
  for (const auto& layer : {laser_add, laser_alpha})
    if (layer) layer->startSize = width;
  SetLengthScale(length / width / 10.0f);
}

void LaserController2D::SetLengthScale(float lengthScale) {
  for (const auto& layer : {laser_add, laser_alpha})
    if (layer) layer->lengthScale = lengthScale;
}

void LaserController2D::CastBeam() {
  const engine::Transform* t = transform();
  const engine::Vector2 origin(t->position());
  const engine::Vector2 along = engine::Vector2(t->forward()).normalized();
  if (along == engine::Vector2::zero()) return;  // pointing straight out of the plane
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, along, length / 10.0f * OvarAll_Size);
  if (!hit) return;
  SetLengthScale(hit.distance / width / OvarAll_Size);
  if (!hit_effect) return;
  engine::GameObject* fx =
      engine::Instantiate(*hit_effect, {hit.point.x, hit.point.y, 0.0f}, hit_effect->transform()->rotation());
  fx->transform()->SetLocalScale(hit_effect->transform()->localScale() * OvarAll_Size);
}

}  // namespace game
