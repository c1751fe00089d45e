// AI: the bot that drives the opponent's fighter through the same press interface as the buttons.
// A three-state machine (idle, move, attack) with five difficulty levels; the behaviour comes with the
// bot work, the record is here so every fighter template can carry one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"

namespace game {

class Player;

class AI : public engine::Behaviour<AI> {
 public:
  enum class Level { Level1 = 0, Level2 = 1, Level3 = 2, Level4 = 3, Level5 = 4 };
  enum class Status { Idle = 0, Move = 1, Attack = 2 };

  engine::Ref<Player> player;  // the driven fighter
  Level level = Level::Level1;
  Status status = Status::Idle;
  bool isMoveForward = false;
  bool isMoveBack = false;
  engine::Vector3 handle;  // last steering direction, world space
  bool onceTimeIdle = true;
  float timeIdle = 0.0f;
  float maxTimeIdle = 0.0f;
  bool onceTimeMove = false;
  float timeMove = 0.0f;
  float maxTimeMove = 0.0f;
  int typeMove = -1;  // 0 toward the opponent, 1 away
  float distance = 0.0f;
  float timeAttack = 0.0f;
  float maxTimeAttack = 0.0f;
  bool isGuard = false;
  float timeGuard = 0.0f;
  bool isTest = false;  // scene switch: the bot does nothing
  bool onceTime1 = false;
  bool onceTimeAttack = false;
  bool isGrab = false;
  bool isNearDistanceAttack = false;
  bool isDoneNearDistanceAttack = false;
  float timeDoneChooseAttack = 0.0f;
  bool isHandleDoneChooseAttack = false;
  bool isFarDistanceAttack = false;
  int firstIDSkill = 0;
  int idSkill = 0;  // the special chosen now, -1 for none
  int idUltimate = 0;
  bool onceTimeChooseSkill = false;
  int countOnceTimeChooseSkill = 0;
  float timeChooseSkill = 0.0f;
  float maxTimeChooseSkill = 0.0f;
  bool isEndAttack = false;
  float timeEndAttack = 0.0f;
  float timeGrabing = 0.0f;
  bool isPressGrabOK = false;  // set by the fighter when a grab press is accepted
  float timeChangeFarDistanceAttack = 0.0f;
  float minDistanceToAttack = 0.0f;
  int maxCountCombo = 0;
};

}  // namespace game
