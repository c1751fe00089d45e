// AI: the bot that drives a fighter through the same press interface as the buttons, plus the steering
// vector `directionMove`. A three-state machine (idle, move, attack) with five difficulty levels.
//
// Files by concern: ai_start.cpp (difficulty, removing itself), ai.cpp (frame start, idle, move,
// steering), ai_attack.cpp (the attack phase), ai_rules.h (the per-level table, the stage ladder and the
// special moves).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"
#include "game/fighter/fighter_controller.h"

namespace game {

class Player;
struct BotLevelRules;

// The hooks its fighter writes (onceTimeChooseSkill, isPressGrabOK) are its FighterController part.
class AI : public engine::Behaviour<AI, FighterController> {
 public:
  enum class Level { Level1 = 0, Level2 = 1, Level3 = 2, Level4 = 3, Level5 = 4 };
  enum class Status { Idle = 0, Move = 1, Attack = 2 };

  engine::Ref<Player> player;  // the driven fighter
  Level level = Level::Level1;
  Status status = Status::Idle;
  bool isMoveForward = false;  // steering intent: toward the opponent
  bool isMoveBack = false;     // steering intent: away from it
  engine::Vector3 handle;      // last steering direction, world space
  bool onceTimeIdle = true;
  float timeIdle = 0.0f;
  float maxTimeIdle = 0.0f;
  bool onceTimeMove = false;
  float timeMove = 0.0f;
  float maxTimeMove = 0.0f;
  int typeMove = -1;  // 0 toward the opponent, 1 away
  float distance = 0.0f;
  float timeAttack = 0.0f;
  float maxTimeAttack = 0.0f;  // not read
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
  int idSkill = -1;    // the special chosen now, -1 for none: 0 flash, 1 dash, 2 fire, 3 skill, 4 ultimate
  int idUltimate = 0;  // not read
  int countOnceTimeChooseSkill = 0;
  float timeChooseSkill = 0.0f;
  float maxTimeChooseSkill = 0.0f;
  bool isEndAttack = false;
  float timeEndAttack = 0.0f;
  float timeGrabing = 0.0f;
  float timeChangeFarDistanceAttack = 0.0f;
  float minDistanceToAttack = 0.0f;
  int maxCountCombo = 0;
  // Also drive the user's fighter, at `level` as set (headless play, soak tests, balance work, and the
  // attract mode's bouts). A fight never sets it.
  bool isAutopilot = false;

  // Takes the fighter on its own object; leaves the user's fighter and Training; picks the difficulty.
  void Start() override;
  // The frame, only while the match is Playing: the checks that come first, the phase, the steering.
  void Update() override;
  // Switched off (its fighter is frozen): the stick goes back to rest.
  void OnDisable() override;

 private:
  void StopSteering();
  void IdleStep(Player& me, const Player& enemy);
  void MoveStep();
  void ResetAttack();
  void AttackStep(Player& me, const Player& enemy);
  void SetUpAttack(Player& me, const BotLevelRules& rules);
  void Approach(const Player& enemy, const BotLevelRules& rules);
  void AttackTick(Player& me, const BotLevelRules& rules);
  void ChooseSpecial(const Player& me);
  void ReleaseSpecial(Player& me);
  void EndConditions(const Player& me, const BotLevelRules& rules);
  void Steer(Player& me, const Player& enemy);
};

// The bot driving `fighter`, or null.
AI* BotOf(const Player& fighter);

}  // namespace game
