/*
 * Registers the systems by type in one fixed sequence; a new system has to be placed by what it
 * reads and what reads it, not simply appended.
 */
#include "engine/runtime/standard_systems.h"

#include "engine/anim/animator_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/store/saved_state.h"
#include "engine/ui/ui_system.h"

namespace engine {

void AddStandardSystems(Engine& engine) {
  engine.AddSystem<InputSystem>();
  engine.AddSystem<UISystem>();
  engine.AddSystem<PhysicsWorld>();
  engine.AddSystem<AnimatorSystem>();
  engine.AddSystem<AudioSystem>();
  engine.AddSystem<SavedStateSystem>();
}

}  // namespace engine
