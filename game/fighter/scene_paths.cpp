/*
 * Walks down the object tree by child index, checking each step; an empty path returns `from`.
 */
#include "game/fighter/scene_paths.h"

namespace game {

engine::Transform* ChildAt(engine::Transform* from, std::initializer_list<int> path) {
  for (int index : path) {
    if (from == nullptr || index < 0 || index >= from->childCount()) return nullptr;
    from = from->GetChild(index);
  }
  return from;
}

}  // namespace game
