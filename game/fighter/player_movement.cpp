// Player physics step, second half: face the enemy, be carried along by its rush, and move by the held
// keys or the joystick in the camera's right / up plane. Rushes, knock-backs, dashes and flashes set
// the velocity themselves; while one runs this step neither stops nor steers the fighter.
#include <cmath>

#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/fighter/follow_player.h"
#include "game/fighter/player.h"

namespace game {

namespace {

using engine::Vector3;

constexpr float kCarriedReleaseDistance = 8.0f;
constexpr float kRestSqrMagnitude = 1e-10f;
constexpr float kSameSideDistance = 1e-3f;

// Without a camera, the fight plane's own axes: right along world +z, up along +y.
Vector3 CameraRight(const Player& p) {
  return p.camera ? p.camera->transform()->right() : Vector3::forward();
}
Vector3 CameraUp(const Player& p) { return p.camera ? p.camera->transform()->up() : Vector3::up(); }

Vector3 FollowerPosition(const Player& p) { return p.followPlayer->transform()->localPosition(); }

void Face(Player& p) {
  const Player& enemy = *p.enemyScript;
  if (p.followPlayer && enemy.followPlayer) {
    // Equal places count as the enemy standing to the left.
    p.direction = FollowerPosition(p).x - FollowerPosition(enemy).x < 0.0f ? 1 : -1;
    p.myTransform->SetLocalScale({static_cast<float>(p.direction), 1.0f, 1.0f});
  }
  if (!p.bodyBox || !enemy.bodyBox) return;
  engine::Transform* box = p.bodyBox->transform();
  // With the enemy straight above, below or on the fighter across the fight plane (the camera's right is
  // world z), the look has no side of its own: a stray sliver across the plane would turn the fighter
  // out of it, and its knock-backs would push along nothing. It keeps facing as before.
  const float across = enemy.bodyBox->transform()->position().z - box->position().z;
  if (std::fabs(across) < kSameSideDistance) return;
  box->LookAt(*enemy.bodyBox->transform());
  const float yaw = box->localEulerAngles().y;
  box->SetLocalEulerAngles({0.0f, yaw, 0.0f});
  if (p.myTransform->childCount() == 0) return;
  // The model turns by as much as the body box has turned since start.
  engine::Transform* model = p.myTransform->GetChild(0);
  const Vector3 e = model->localEulerAngles();
  model->SetLocalEulerAngles({e.x, p.firstLocalEulerAngleChar - (p.firstLocalEulerAngleCube - yaw), e.z});
}

void CarryOrStop(Player& p) {
  const Player& enemy = *p.enemyScript;
  if (p.isFollowEnemy) {
    if (enemy.rig) p.rig->velocity = enemy.rig->velocity;
    if (!enemy.isRush) p.isFollowEnemy = false;
    if (p.followPlayer && enemy.followPlayer &&
        Vector3::Distance(FollowerPosition(p), FollowerPosition(enemy)) > kCarriedReleaseDistance)
      p.isFollowEnemy = false;
    return;
  }
  if (!(p.isMoveForward || p.isMoveBack || p.isMoveUp || p.isMoveDown || p.isRush || p.isStun || p.isDash ||
        p.isFlash))
    p.rig->velocity = Vector3::zero();
}

// Each held direction overwrites the last; they name screen sides, whatever the facing.
void HeldDirections(Player& p) {
  if (p.isMoveForward) p.rig->velocity = CameraRight(p) * p.speedMove;
  if (p.isMoveBack) p.rig->velocity = CameraRight(p) * -p.speedMove;
  if (p.isMoveUp) p.rig->velocity = CameraUp(p) * p.speedMove;
  if (p.isMoveDown) p.rig->velocity = CameraUp(p) * -p.speedMove;
}

bool CanSteerByJoystick(const Player& p) {
  return p.isCanControlMove && !(p.isDash || p.isFlash || p.isRush || p.isStun || p.isGuarding ||
                                 p.isDamageNormal || p.isDamageStun || p.isPowerUping);
}

// The camera's right turned about world x towards the push: full speed whatever the deflection.
Vector3 JoystickVelocity(const Player& p) {
  const engine::Vector2 d = p.directionMove;
  const float u = Vector3::Angle({d.x, d.y, 0.0f}, Vector3::right());
  const float s = (d.y <= 0.0f ? u : -u) * engine::Mathf::Deg2Rad;
  const Vector3 r = CameraRight(p);
  const float c = std::cos(s);
  const float n = std::sin(s);
  return Vector3{r.x, r.y * c - r.z * n, r.y * n + r.z * c} * p.speedMove;
}

}  // namespace

void Player::MovementStep() {
  if (!enemyScript || !rig || !myTransform) return;
  Face(*this);
  // A hit's knock-back owns the velocity until it has run its course.
  if (IsKnockedBack()) return;
  CarryOrStop(*this);
  HeldDirections(*this);
  if (CanSteerByJoystick(*this)) {
    if (directionMove.sqrMagnitude() < kRestSqrMagnitude) return;
    rig->velocity = JoystickVelocity(*this);
    onceTimeMove = true;
    return;
  }
  // Losing control after joystick steering stops the fighter once instead of letting it drift.
  if (onceTimeMove) {
    rig->velocity = Vector3::zero();
    onceTimeMove = false;
  }
}

}  // namespace game
