// Player: the fighter. A large record of public state that the match controller, the bot, hit detection
// and animation events write directly, and that the fighter's own frame and physics steps consume. The
// fields are grouped by concern; the legend at the top of the class says how to read each flag family.
// The names are the game's own, odd spellings included (docs/architecture.md, "The fighter's names").
//
// Files by concern: player_setup.cpp (start-up), player_display.cpp (HP and energy bars),
// player_buttons.cpp (the ten on-screen buttons).
#pragma once

#include <array>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"
#include "engine/coro/scheduler.h"
#include "engine/coro/sequence.h"
#include "game/fighter/fire_projectile.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Rigidbody;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class FighterController;
class FollowPlayer;
class ProjectileMover;

class Player : public engine::Behaviour<Player> {
 public:
  // One fire projectile kind of `bombList`.
  using projectile = FireProjectile;

  // How to read the flag families below:
  //   isPress…Down / isPress…Up  one press or release, raised by the buttons, keys or the bot; the next
  //                              frame step takes it and clears it.
  //   isHandle…                  a hit or block this fighter took, raised by the attacker's body box; the
  //                              next frame step runs the reaction and clears it.
  //   isDisable… / timeDisable… / maxTimeDisable…
  //                              a move cooling down: set when played, cleared by the physics step once
  //                              the timer reaches its maximum (and the energy suffices).
  //   once…                      latches so an action runs once per change of state: raised when the
  //                              state changes, cleared by the action they let through.
  //   is…ing / is…               a move or reaction running now; set at its start, cleared at its end.
  //   …Coroutine / c…            the handle of the timed sequence that runs a move (see Restart).

  // --- Identity and links: set up by the match and the start-up ---------------------------------
  int id = 0;  // 0 for the user's fighter, 1 for the opponent (written by the match controller)
  bool isMainPlayer = false;
  int idSkill = 0;  // template: this character's entry in MatchLink::listSkill
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Rigidbody> rig;
  engine::Ref<FighterController> ai;  // the bot on this object, if any
  bool isAI = false;
  engine::Ref<engine::GameObject> skinGO;  // template: the visible model
  engine::Ref<FollowPlayer> followPlayer;
  engine::Ref<engine::GameObject> camera;  // the fight camera's object
  engine::Ref<engine::GameObject> target;  // the other fighter's root
  engine::Ref<Player> enemy;
  engine::Ref<Player> enemyScript;  // the other fighter; every read of the opponent goes through it
  engine::Ref<engine::GameObject> bodyBox;
  engine::Ref<engine::Transform> myTransform;
  engine::Ref<engine::Transform> spawnLocator;             // template
  engine::Ref<engine::Transform> spawnLocatorMuzzleFlare;  // template

  // --- Stats: from the progression store at start-up --------------------------------------------
  int level = 0;
  int cp = 0;
  int hp = 0;
  int maxHP = 0;
  int energy = 0;
  int maxEnergy = 0;
  int maxEnergyDefault = 0;
  int maxEnergyPowerUp = 0;
  int damage = 0;  // already scaled at start-up
  int defense = 0;
  int magic = 0;                     // already scaled at start-up
  float damageReductionRate = 0.0f;  // percent of incoming damage ignored

  // --- Panel widgets and button images ----------------------------------------------------------
  engine::Ref<engine::Slider> hpBar;
  engine::Ref<engine::Slider> subHPBar;  // the lagging damage bar behind hpBar
  engine::Ref<engine::Text> hpText;
  engine::Ref<engine::Slider> energyBar;
  engine::Ref<engine::Text> energyText;
  engine::SequenceHandle subHPCoroutine;
  float timeSubHP = 0.0f;
  engine::Ref<engine::Image> imageHandle;  // cooldown image of the button last updated
  // Each cooling button's image, found once: the physics step updates them every step.
  struct CooldownImageSlot {
    const engine::GameObject* button = nullptr;
    engine::Ref<engine::Image> image;
  };
  std::array<CooldownImageSlot, 6> cooldownImages{};

  // The effects turned with the fighter each frame (MagicFlash, EnergyEffect, Laser, Dust "Right").
  std::array<engine::Ref<engine::GameObject>, 4> mirroredEffects{};

  // --- Effect scales: each effect's local scale facing right, and mirrored -----------------------
  engine::Vector3 localScaleMagicFlashRight;
  engine::Vector3 localScaleMagicFlashLeft;
  engine::Vector3 localScaleEnergyEffectRight;
  engine::Vector3 localScaleEnergyEffectLeft;
  engine::Vector3 localScaleLaserRight;
  engine::Vector3 localScaleLaserLeft;
  engine::Vector3 localScaleDustRight;
  engine::Vector3 localScaleDustLeft;

  // --- Movement and facing ----------------------------------------------------------------------
  float speedMove = 30.0f;
  bool isMoveForward = false;
  bool isMoveBack = false;
  bool isMoveUp = false;
  bool isMoveDown = false;
  float firstLocalEulerAngleChar = -1.0f;
  float firstLocalEulerAngleCube = -1.0f;
  int direction = 0;              // +1 while the enemy stands at greater x, else -1
  engine::Vector2 directionMove;  // joystick direction, components in -1..1; the bot writes it too
  bool onceTimeMove = false;
  bool onceTimeJoystickUp = false;
  bool isCanControlMove = true;
  bool isFollowEnemy = false;  // carried along by the enemy's rush

  // --- Press interface: one press or release each, taken by the next frame step ------------------
  bool isPressAttackDown = false;
  bool isPressGuardDown = false;
  bool isPressGuardUp = false;
  bool isPressGrabDown = false;
  bool isPressFireDown = false;
  bool isPressFlashDown = false;
  bool isPressSkillDown = false;
  bool isPressUltimateDown = false;
  bool isPressDashDown = false;
  bool isPressPowerUpDown = false;
  bool isPressChargeDown = false;
  bool isPressChargeUp = false;
  bool isDelayButton = false;  // a special just started: the next presses wait a moment
  float timeDelayButton = 0.0f;

  // --- Cooldowns: a move is disabled until its timer reaches the maximum --------------------------
  bool isDisableFire = true;
  float timeDisableFire = 0.0f;
  float maxTimeDisableFire = 2.0f;
  bool isDisableFlash = true;
  bool isDisableSkill = true;
  float timeDisableSkill = 0.0f;
  float maxTimeDisableSkill = 4.0f;
  bool isDisableUltimate = true;
  float timeDisableUltimate = 0.0f;
  float maxTimeDisableUltimate = 6.0f;
  bool isDisableDash = true;
  float timeDisableDash = 0.0f;
  float maxTimeDisableDash = 4.0f;
  bool isDisablePowerUp = true;
  float timeDisablePowerUp = 0.0f;
  float maxTimeDisablePowerUp = 20.0f;
  // The user's buttons, shown once per change: 1 dims the button as cooling starts; 21 shows it ready,
  // 22 shows it disabled for lack of energy.
  bool onceTimeDisableDash1 = true;
  bool onceTimeDisableDash21 = true;
  bool onceTimeDisableDash22 = true;
  bool onceTimeDisableFlash1 = true;
  bool onceTimeDisableFlash2 = true;
  bool onceTimeDisablePowerUp1 = true;
  bool onceTimeDisablePowerUp21 = true;
  bool onceTimeDisablePowerUp22 = true;
  bool onceTimeDisableFire1 = true;
  bool onceTimeDisableFire21 = true;
  bool onceTimeDisableFire22 = true;
  bool onceTimeDisableSkill1 = true;
  bool onceTimeDisableSkill21 = true;
  bool onceTimeDisableSkill22 = true;
  bool onceTimeDisableUltimate1 = true;
  bool onceTimeDisableUltimate21 = true;
  bool onceTimeDisableUltimate22 = true;

  // --- Melee: the combo chain, the rush table and the attack state -------------------------------
  bool isAttacking = false;
  int countAttack = 0;
  bool isReadyAttack = false;  // the window for the next link of the chain is open
  int maxCountAttack = 4;
  bool isAttackSub = false;
  bool onceTimeSubAttack = false;
  int countComboAttack = 0;
  bool isStunAttack = false;
  bool isGuarding = false;
  bool onceTimeEventGuard = true;
  engine::AnimationCurve curveRush;  // template: blends a rush velocity towards standstill over 0..1
  engine::SequenceHandle cRush;
  bool isKnockBack = false;  // what cRush holds is a hit's or a block's knock-back, not an attack rush
  bool isRush = false;
  float maxTimeRush1 = 0.12f;
  float forceRush1 = 80.0f;
  float maxTimeRush2 = 0.12f;
  float forceRush2 = 60.0f;
  float maxTimeRush3 = 0.12f;
  float forceRush3 = 40.0f;
  float maxTimeRush4 = 0.12f;
  float forceRush4 = 20.0f;
  float maxTimeRush5 = 0.08f;
  float forceRush5 = 45.0f;
  float maxTimeRush6 = 0.12f;
  float forceRush6 = 20.0f;
  float maxTimeRush7 = 0.12f;
  float forceRush7 = 140.0f;

  // --- Hits taken: the reaction flags, raised by the attacker's body box, taken by the frame step ---
  bool isHandleDamageAttackNormal = false;
  bool isHandleDamageAttackStun = false;
  bool isHandleDamageSkillNormal = false;
  bool isHandleDamageSkillStun = false;
  bool isHandleDamageSubAttack = false;
  bool isHandleGuardAttackNormal = false;
  bool isHandleGuardAttackStun = false;
  bool isHandleGuardSkillNormal = false;
  bool isHandleGuardSkillStun = false;
  // The reactions running: normal hits and blocks in cRush, stuns and the death fall in cStun.
  float maxTimeDamage = 0.12f;
  float forceDamage = 60.0f;
  engine::SequenceHandle cStun;
  float maxTimeStunDamage = 0.12f;
  float forceStunDamage = 80.0f;
  bool isStun = false;
  engine::Vector3 directionStun;  // a stun knock-back pushes along the opposite of this
  bool isDamageNormal = false;
  bool isDamageStun = false;
  float timeDamageNormal = 0.0f;
  float timeDamageStun = 0.0f;
  int countDamage = 0;  // hit animation counters
  int countDamageSkill = 0;
  float timeDisableRush = 0.0f;  // the rush lock after a skill hit
  bool isDisableRush = false;
  bool isDeath = false;
  bool onceTimeDeath = true;

  // --- Time freeze: held still by the other fighter's cinematic ----------------------------------
  bool isStopTime = false;  // frozen by the other fighter's cinematic
  bool onceTimeStopTime1 = false;
  bool onceTimeStopTime2 = false;

  // --- Dash and flash (player_dash.cpp) ---------------------------------------------------------
  engine::SequenceHandle dashCoroutine;
  engine::SequenceHandle flashCoroutine;
  bool isPressDash = false;   // a dash is running (accepted and not yet over)
  bool isPressFlash = false;  // a flash is running
  int countAttackFlash = 0;
  bool isFlash = false;
  bool isForceToFlash = false;  // a chained flash waits for the running one to end
  bool isDash = false;
  bool isForceToDash = false;  // a chained dash waits for the running one to end
  bool isDasing = false;

  // --- Charge and power-up (player_charge.cpp, player_cooldowns.cpp) ----------------------------
  engine::SequenceHandle stopChargingCoroutine;
  bool isCharging = false;
  bool isChargeReleasedEarly = false;  // let go before the stance was reached: it ends once reached
  engine::SequenceHandle chargeCoroutine;
  float timeCharging = 0.0f;
  bool isPowerUping = false;
  engine::SequenceHandle powerUpCoroutine;
  bool isPowerUp = false;
  bool isActivePowerUp = false;  // the 20 s powered window
  bool onceTimeActivePowerUp1 = false;
  bool onceTimeActivePowerUp2 = false;
  float timeActivePowerUp = 0.0f;

  // --- Grab (player_grab.cpp) -------------------------------------------------------------------
  bool isGrabing = false;  // the hold runs
  bool isGrab = false;

  // --- Fire, skill and ultimate (player_ranged.cpp) ---------------------------------------------
  std::vector<projectile> bombList;  // template
  int bombType = 0;                  // template: the kind fire uses
  bool Torque = false;               // template: spin the bombs
  float Tor_min = 0.0f;
  float Tor_max = 0.0f;
  bool isSkilling = false;
  bool isUltimating = false;
  float timeUltimate = 0.0f;
  bool isHandleDamageUltimate = false;
  float timeHandleDamageUltimate = 99.0f;
  bool onceTimeDamageUltimate = false;
  engine::Ref<ProjectileMover> skillEnemy;  // the enemy's skill projectile caught in this beam
  float timeHandleSkillEnemy = 0.0f;
  engine::SequenceHandle comboFireCoroutine;

  // Three bombs 0.25 s of physics time apart; the gaps do not run while this fighter is frozen.
  engine::Sequence HandleComboFire();

  // Links, stats, bars, labels and (on the user's fighter) the buttons; see player_setup.cpp.
  void Start() override;

  // Sets HP (never below 0; never below 1 in Training), refreshes the bar and restarts the lagging bar.
  void UpdateHP(int value);
  // Sets energy as given (callers keep it in range) and refreshes the bar.
  void UpdateEnergy(int value);
  // The lagging damage bar: waits 2 s of physics time without a hit, then slides to the HP bar.
  engine::Sequence HandleSubHPBar();

  // On-screen button handlers, wired to pointer-down / pointer-up of the user's buttons.
  void ButtonPressAttackDown();
  void ButtonPressAttackUp();
  void ButtonPressGuardDown();
  void ButtonPressGuardUp();
  void ButtonPressChargeDown();
  void ButtonPressChargeUp();
  void ButtonPressDashDown();
  void ButtonPressDashUp();
  void ButtonPressFlashDown();
  void ButtonPressFlashUp();
  void ButtonPressPowerUpDown();
  void ButtonPressPowerUpUp();
  void ButtonPressFireDown();
  void ButtonPressFireUp();
  void ButtonPressSkillDown();
  void ButtonPressSkillUp();
  void ButtonPressUltimateDown();
  void ButtonPressUltimateUp();
  void ButtonPressGrabDown();
  void ButtonPressGrabUp();

  // --- Control loop, cooldowns and movement (player_control.cpp, player_cooldowns.cpp,
  //     player_movement.cpp) ------------------------------------------------------------------------
  // The frame step, only while the match is Playing: effect mirroring, input lock, time freeze,
  // reactions, death, the presses turned into actions, the animator's movement bools, the user's input.
  void Update() override;
  // The physics step, only while Playing and alive: charge, the six cooldowns and their buttons, the
  // power-up window, hit-state timers and the beam; then, while the enemy lives, MovementStep.
  void FixedUpdate() override;
  // Facing, body-box and model yaw, being carried along, and the keyboard and joystick velocity.
  void MovementStep();
  // The user's gamepad and keys, read into the press interface (player_keyboard.cpp): the action
  // presses before the frame step acts on them, the steering after it.
  bool ReadsUserInput() const;
  void ReadUserActions();
  void ReadUserSteering();

  // Special moves the frame step and the reactions start: dash and flash (player_dash.cpp), charge and
  // power-up (player_charge.cpp), the chained starts and the cancels (player_specials.cpp).
  // The homing charge: wind-up, flight until the attack box touches something, follow-up strike.
  engine::Sequence HandleDash();
  // The teleport onto the enemy's "PositionTele" marker and the next of the three follow-up strikes.
  engine::Sequence HandleFlash();
  // Chained starts: wait until the running dash (flash) is over, then start a new one.
  engine::Sequence HandleWaitToDash();
  engine::Sequence HandleWaitToFlash();
  // Cancels a running dash (the dasher was hit).
  void DisableDash();
  // The charging stance; the physics step adds the energy once the stance's event sets isCharging.
  engine::Sequence HandleCharge();
  // Back to normal 0.25 s after the release.
  engine::Sequence HandleStopCharging();
  // The cinematic that starts the 20 s powered window; the opponent is frozen meanwhile.
  engine::Sequence HandlePowerUp();
  // Ends a running grab (the grabber was hit).
  void EndGrab();
  // 0 shows the beam "LaserRight" facing the enemy and restarts its time; any other value hides it.
  void ShowUltimate(int type);
  // Lets the driving bot choose its next special 0.3 s from now.
  engine::Sequence HandleOnceTimeChooseSkillForAI();
  // Holds (or releases) every live bomb and skill projectile while this fighter's time is frozen.
  void SetProjectilesStopMove(bool isStopMove);

  // --- Melee, hits, damage and death (player_attack.cpp, player_reactions.cpp, player_damage.cpp,
  //     player_death.cpp; the hit rules are BodyBox's, the animation events come through Character) ------
  // Consumes the nine reaction flags in their fixed order, the rush timer between the fifth and sixth.
  void HandleReactionFlags();
  // The death check of the frame step: a fighter at 0 HP dies, scores the round and ends it.
  void CheckDeath();
  // Starts the next attack of the combo (the press was accepted by the frame step).
  void AttackStep();

  // Attack events of the animations, relayed by Character. An int argument 0 switches a state on, any
  // other value off.
  void ShowAttackBox(int type);
  // The attack box's centre and size: the short normal reach or the long sub-attack reach.
  void SetAttackBoxDefault();
  void SetAttackBoxSubAttack();
  // A lunge by the rush table, types 0..7 (4 backs away); any other type only stops the running one.
  void Rush(int type);
  // Drives the velocity along the body box's forward × direction, easing to a stop over maxTime.
  engine::Sequence HandleRush(float maxTime, float force, float direction);
  // Opens the window for the next link of the chain.
  void SetIsReadyAttack();
  // Back in idle: the chain starts over and the attack state is cleared.
  void SetIsReadyAttackForIdle();
  void SetIsCanControlMove(int type);
  void SetIsCanControlMoveForGuard(int type);
  void SetIsAttackSub(int type);
  // Raises the guard once per guard press.
  void SetIsGuarding();
  void SetIsAttackStun(bool value);

  // Events of the special moves' animations (player_attack.cpp, player_charge.cpp, player_ranged.cpp,
  // player_grab.cpp).
  void SetHandleDash();
  void SetHandleCharging();
  void SetHandleGrab(int type);
  void SetIsSkilling(int type);
  void ZoomCameraForCinematic(float size);
  void ShowEnergyEffect(int type);
  void ShowSubEnergyEffect(int type);
  void ShowElectricExplosion();
  void Fire();
  void ComboFire();
  void CreateSkill();
  void EndCameraCinematicForSkill();
  void EndZoomCameraForGrab();
  // The grab connected: the grab hold starts (called by the victim's body box).
  void Grab();

  // Reaction sequences (player_damage.cpp). Normal and guard knock-backs run in cRush, stuns and death
  // in cStun; each pushes the fighter away from its enemy and eases to a stop by curveRush.
  engine::Sequence HandleDamage(float maxTime, float force, bool isSkill);
  engine::Sequence HandleStunDamage(float maxTime, float force, float scale);
  engine::Sequence HandleGuard(float maxTime, float force);
  // `scale` is accepted for symmetry with the stun and ignored.
  engine::Sequence HandleGuardStun(float maxTime, float force, float scale);
  // The death fall: knocked away in slow motion, then flung down until the animator reaches "Death".
  engine::Sequence HandleDeath(float maxTime, float force, float scale);

  // Shared by the melee and reaction files.
  // The body box's forward, normalised (zero when degenerate): towards the enemy.
  engine::Vector3 BodyBoxForward() const;
  // A normal, skill or blocked hit is pushing the fighter back right now.
  bool IsKnockedBack() const { return isKnockBack && cRush.IsRunning(); }
  // Each physics step while t <= maxTime: velocity = (along × force × direction) eased to a stop by
  // curveRush(t / maxTime); `along` is the body box's forward, or directionStun when alongStun (a wall
  // may turn it meanwhile). slowSecondHalf: from maxTime / 2 on, half speed with a 0.01 s physics step.
  engine::Sequence Push(bool alongStun, float direction, float maxTime, float force, bool slowSecondHalf);

  // --- Dash, flash, charge, power-up and grab (player_dash.cpp, player_charge.cpp, player_grab.cpp) ---
  engine::SequenceHandle grabCoroutine;
  engine::SequenceHandle electricExplosionCoroutine;
  // The grab connected: zoom in, play the grab-success blows (halved while isGrabing); the zoom ends
  // with the hold at the latest.
  engine::Sequence HandleGrabSuccess();
  // Frames this fighter like a cinematic, but the arena stays lit and the enemy keeps moving.
  void ZoomCameraForGrab(float size);
  // Hides the electric burst 1.5 s after ShowElectricExplosion.
  engine::Sequence HandleDisableElectricExplosion();

 private:
  void FindLinks();
  void StoreEffectScales();
  void SetUpOfflineStats();
  void ScaleStats();
  void WireButtons();
  // hpText and hpBar from hp / maxHP.
  void ShowHP();
};

}  // namespace game
