// Null-safe walks down the object tree, for the scene layouts the fight code reaches by child index.
#pragma once

#include <initializer_list>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

// Follows child indices from `from` ({1, 0} is child 0 of child 1); null if any step is missing.
engine::Transform* ChildAt(engine::Transform* from, std::initializer_list<int> path);

// The component T on the object at `path` below `from`, or null.
template <class T>
T* ComponentAt(engine::Transform* from, std::initializer_list<int> path) {
  engine::Transform* t = ChildAt(from, path);
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace game
