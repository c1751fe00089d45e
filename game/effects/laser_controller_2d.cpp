/*
 * Each frame gives the beam its free stretch, then casts a ray that may shorten it. A miss leaves
 * the stretch alone, so without that reset a cut beam would stay short.
 */
#include "game/effects/laser_controller_2d.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/particle_system.h"
#include "game/effects/beam_layers.h"

namespace game {

void LaserController2D::Awake() { ApplySize(); }

void LaserController2D::Update() {
  ApplySize();
  CastBeam();
}

void LaserController2D::ApplySize() {
  beam::ApplySize(trf_scaleController.get(), {laser_add.get(), laser_alpha.get()}, length, width,
                  OvarAll_Size);
}

void LaserController2D::CastBeam() {
  const engine::Transform* t = transform();
  const engine::Vector2 origin(t->position());
  // Normalised, so a beam tilted out of the plane still casts its full reach.
  const engine::Vector2 along = engine::Vector2(t->forward()).normalized();
  if (along == engine::Vector2::zero()) return;  // pointing straight out of the plane
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, along, length / 10.0f * OvarAll_Size);
  if (!hit) return;
  // With length 500, width 0.1 and size 1 the ray reaches 50 units; a hit at 20 cuts the stretch
  // from 500 to 200.
  beam::SetLengthScale({laser_add.get(), laser_alpha.get()},
                       beam::CutLengthScale(hit.distance, width, OvarAll_Size));
  if (hit_effect) spark_.ShowAt(*hit_effect, {hit.point.x, hit.point.y, 0.0f}, OvarAll_Size);
}

}  // namespace game
