#include "content/fight_plane.h"

#include "content/scene_parts.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/post_profile.h"
#include "game/cameras/camera_follow.h"
#include "game/fighter/follow_player.h"

namespace content {

namespace {

// Half the arena's width seen at the close (17) and wide (28) zoom on a 16:9 screen, kept inside the
// walls: the camera stops where the wall reaches the screen edge.
constexpr float kCloseLimitZ = 72.0f;
constexpr float kWideLimitZ = 47.0f;

}  // namespace

engine::Ref<game::CameraFollow> BuildFightCamera() {
  engine::GameObject* go = Node("Main Camera", nullptr, {0, kCameraHeight, 0}, {0, kFightPlaneYaw, 0});
  go->tag = "MainCamera";
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 17.0f;
  // The camera rides on the fighters' own plane (their anchors cannot leave it, see the fighter
  // templates), so its view box reaches both ways along x.
  camera->nearClipPlane = -150.0f;
  camera->farClipPlane = 150.0f;
  camera->backgroundColor = engine::Color::FromBytes(15, 18, 30);
  go->AddComponent<engine::AudioListener>();

  auto* follow = go->AddComponent<game::CameraFollow>();
  follow->camera = camera;
  follow->myTransform = go->transform();
  follow->minLimitZ0 = -kCloseLimitZ;
  follow->maxLimitZ0 = kCloseLimitZ;
  follow->minLimitZ1 = -kWideLimitZ;
  follow->maxLimitZ1 = kWideLimitZ;
  return follow;
}

engine::PostProfile* BuildPostVolume() {
  auto* volume = engine::CreateGameObject("PostVolume")->AddComponent<engine::PostProfile>();
  // The grading stays neutral: the arenas carry their own colours.
  volume->Add<engine::ToneMapping>();
  volume->Add<engine::ShadowsMidtonesHighlights>();
  volume->Add<engine::WhiteBalance>();
  volume->Add<engine::SplitToning>();
  volume->Add<engine::Bloom>();
  volume->Add<engine::Vignette>();
  volume->Add<engine::MotionBlur>();
  // The cameras ride on the fighters' plane, so it lies at distance 0; at f/5.6 the backdrop, 60 units
  // behind, is soft and the walls' faces, 15 in front, nearly sharp.
  engine::DepthOfField& focus = volume->Add<engine::DepthOfField>();
  focus.focusDistance = 0.0f;
  focus.aperture = 5.6f;
  return volume;
}

Followers BuildFollowers(engine::Vector3 origin) {
  engine::GameObject* parent = Node("FollowPlayers", nullptr, origin, {0, kFightPlaneYaw, 0});
  auto follower = [&](const char* name) {
    return Node(name, parent->transform())->AddComponent<game::FollowPlayer>();
  };
  return {follower("FollowPlayer1"), follower("FollowPlayer2")};
}

}  // namespace content
