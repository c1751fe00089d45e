/*
 * Looks up the main camera by tag among the enabled ones.
 */
#include "engine/render/camera.h"

#include "engine/core/world.h"

namespace engine {

Camera* Camera::main() {
  // Without a world, no listed pointer is dereferenced.
  if (!World::CurrentOrNull()) return nullptr;
  for (Camera* c : EnabledRegistry<Camera>::All())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

}  // namespace engine
