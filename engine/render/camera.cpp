/*
 * Picks the camera to view through by searching the current world afresh on every call.
 */
#include "engine/render/camera.h"

#include "engine/core/world.h"

namespace engine {

Camera* Camera::main() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  for (Camera* c : world->FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

}  // namespace engine
