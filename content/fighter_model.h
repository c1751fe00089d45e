// The drawn body of a fighter: limbs as primitive shapes in the character's colours and proportions.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

struct FighterLook;

// Builds the body under `model` (the animated model) facing its local +z, feet at its origin. Returns
// the body node: the first child of `model`, holding every shape (what the flash hides), whose own
// first child is the chest node the fight camera sways with.
engine::GameObject* BuildFighterBody(engine::Transform* model, const FighterLook& look, int id);

}  // namespace content
