#include "content/arena.h"

#include <array>
#include <string>

#include "content/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "game/effects/uv_scroll.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Thick enough that the fastest body (a dash, about 4.2 a physics step) never gets past a wall's middle
// in one step: contacts push a body out on the nearer side, which would then be the far one.
constexpr float kWallThickness = 40.0f;
constexpr float kArenaDepth = 30.0f;  // along x, around the fight plane

// Each map's backdrop behind the fight plane, so the seven arenas look apart.
const std::array<Color, kMapCount> kBackdrops = {{
    Color::FromBytes(40, 60, 110),    // dusk city
    Color::FromBytes(150, 90, 50),    // canyon
    Color::FromBytes(30, 90, 70),     // jungle
    Color::FromBytes(70, 30, 80),     // void
    Color::FromBytes(170, 200, 230),  // glacier
    Color::FromBytes(110, 30, 30),    // volcano
    Color::FromBytes(20, 20, 35),     // orbit
}};

// Texture widths a second: a cloud crosses the screen in about half a minute.
constexpr float kCloudDrift = 0.01f;

void BuildMarkers(Arena& arena) {
  GameObject* maps = Node("Maps", nullptr);
  for (int i = 0; i < kMapCount; ++i) {
    GameObject* marker =
        Node("Map" + std::to_string(i), maps->transform(), {-kMapSpacing * static_cast<float>(i), 0, 0});
    GameObject* backdrop = Shape("Backdrop", marker->transform(), engine::PrimitiveType::Cube,
                                 PatternedMaterial("Backdrop" + std::to_string(i),
                                                   kBackdrops[static_cast<size_t>(i)], "clouds", {4, 2}),
                                 {-60.0f, 0.5f * (kFloorHeight + kCeilingHeight), 0},
                                 {1.0f, 2.0f * kCeilingHeight, 2.0f * kArenaHalfWidth + 120.0f});
    backdrop->AddComponent<game::UvScroll>()->scrollSpeed = kCloudDrift;
    arena.markers.emplace_back(marker->transform());
  }
}

// A static wall: pushes the fighters' root colliders back and tells a body box it touched a wall. It faces
// `inward`, into the ring, with its up along +x, the fight plane's normal: a stunned fighter's rebound
// turns about that up, so it stays in the plane the fighters move in. `span` is its length in that plane.
void Wall(const char* name, Transform* parent, const std::shared_ptr<engine::Material>& material,
          Vector3 centre, Vector3 inward, float span) {
  GameObject* wall =
      Shape(name, parent, engine::PrimitiveType::Cube, material, centre, {span, kArenaDepth, kWallThickness});
  wall->transform()->SetLocalRotation(engine::Quaternion::LookRotation(inward, Vector3::right()));
  wall->tag = "Wall";
  wall->AddComponent<engine::BoxCollider>();  // unit box on the scaled wall
}

}  // namespace

Arena BuildArena() {
  Arena arena;
  BuildMarkers(arena);

  arena.defaultColor = Color::FromBytes(40, 120, 255) * 0.6f;
  arena.defaultColor.a = 1.0f;
  arena.material = SolidMaterial("MapGameplay", Color::FromBytes(90, 95, 110));
  arena.material->SetColor("_EmissionColor", arena.defaultColor);

  GameObject* root = Node("MapGameplay", nullptr);
  arena.root = root;
  Transform* t = root->transform();
  const float w = 2.0f * kArenaHalfWidth + 2.0f * kWallThickness;
  const float wallHeight = kCeilingHeight - kFloorHeight;
  const float middle = 0.5f * (kFloorHeight + kCeilingHeight);
  // A dying fighter hides these three to fly out of the ring; it lands on "Bot".
  Wall("Top", t, arena.material, {0, kCeilingHeight + 0.5f * kWallThickness, 0}, Vector3::down(), w);
  Wall("Left", t, arena.material, {0, middle, -kArenaHalfWidth - 0.5f * kWallThickness}, Vector3::forward(),
       wallHeight);
  Wall("Right", t, arena.material, {0, middle, kArenaHalfWidth + 0.5f * kWallThickness}, Vector3::back(),
       wallHeight);
  Wall("Bot", t, arena.material, {0, kFloorHeight - 0.5f * kWallThickness, 0}, Vector3::up(), w + 200.0f);

  // Spawn markers travel with the arena; each faces the other along z.
  arena.positionPlayer1 =
      Node("PositionPlayer1", t, {0, kSpawnHeight, -kSpawnHalfDistance}, {0, 0, 0})->transform();
  arena.positionPlayer2 =
      Node("PositionPlayer2", t, {0, kSpawnHeight, kSpawnHalfDistance}, {0, 180.0f, 0})->transform();
  return arena;
}

}  // namespace content
