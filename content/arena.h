// The arena: seven map markers ("IDMap" 0..6), and the fight area the match controller moves onto the
// chosen one: floor and walls tagged "Wall" ("Top", "Left", "Right" and the bottom "Bot"), the shared
// map material with its "_EmissionColor", and the two spawn markers.
//
// The fight plane is world y–z at the arena's x: fighters keep their x, z runs left to right on
// screen and y up. The markers differ in x only, so every arena sits under the camera's fixed height.
// Each wall faces into the ring with its up along +x, the fight plane's normal, which a stunned
// fighter's rebound turns about.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace content {

inline constexpr int kMapCount = 7;
inline constexpr float kMapSpacing = 400.0f;      // along x, beyond the camera's depth range
inline constexpr float kArenaHalfWidth = 110.0f;  // walls "Left" and "Right" at z = ∓ this
inline constexpr float kFloorHeight = 32.0f;      // top of "Bot"
inline constexpr float kCeilingHeight = 88.0f;    // underside of "Top"
inline constexpr float kSpawnHeight = 46.0f;      // feet; fighters start airborne, mid-screen
inline constexpr float kSpawnHalfDistance = 20.0f;

struct Arena {
  std::vector<engine::Ref<engine::Transform>> markers;  // listPositionMap, by "IDMap"
  engine::Ref<engine::GameObject> root;                 // mapTransform and mapGameplay
  std::shared_ptr<engine::Material> material;           // mapMaterial
  engine::Color defaultColor;                           // mapDefaultColor
  engine::Ref<engine::Transform> positionPlayer1;       // left, facing +z
  engine::Ref<engine::Transform> positionPlayer2;       // right, facing −z
};

Arena BuildArena();

}  // namespace content
