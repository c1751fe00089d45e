// What watches the fight plane (world y–z): the fight camera, the screen effects it is seen through, and
// the two followers that stand for the fighters when they decide which way they face.
//
// Both look along world −x (yaw −90), so their local x runs along world +z, left to right on screen.
// The followers sit under one parent turned that way: a follower copies its body box's world position,
// and its local x is then the fighter's place along the screen, which is what the facing sign reads.
#pragma once

#include "engine/core/math/vector.h"
#include "engine/core/object.h"

namespace engine {
class PostProfile;
}

namespace game {
class CameraFollow;
class FollowPlayer;
}  // namespace game

namespace content {

inline constexpr float kFightPlaneYaw = -90.0f;
inline constexpr float kCameraHeight = 52.0f;  // the camera's default height limits hold it here

// "Main Camera": orthographic, tagged "MainCamera", with its CameraFollow and that one's limits.
engine::Ref<game::CameraFollow> BuildFightCamera();

// "PostVolume": the scene's one post-processing volume, holding every screen effect the quality levels
// switch (the client draws each as far as the level allows), in focus on the fighters' plane.
engine::PostProfile* BuildPostVolume();

struct Followers {
  engine::Ref<game::FollowPlayer> player1;
  engine::Ref<game::FollowPlayer> player2;
};
// "FollowPlayers" → "FollowPlayer1", "FollowPlayer2", the parent at `origin`: only the difference of the
// followers' places is read for facing, so where their local space starts is the scene's to choose.
Followers BuildFollowers(engine::Vector3 origin = {});

}  // namespace content
