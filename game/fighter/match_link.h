// MatchLink: all a fighter, its bot and the cameras see of the match they play in. The match controller
// (GameManager) is one and registers itself as the running match while it lives; a test can register a
// small one of its own. Nothing below the match knows the controller itself.
//
// The fields are the controller's own (the scene and the controller write them under these names); the
// fighter reads the references, writes the round's outcome (isWin, statusGame, AddScore) and reads the
// rules that sit here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"
#include "game/rules/match_keys.h"

namespace engine {
class GameObject;
class Joystick;
class Material;
}  // namespace engine

namespace game {

class FightCamera;
class Player;

enum class StatusGame { Nothing = 0, SearchingForPlayer = 1, Start = 2, Playing = 3, End = 4 };
enum class StatusNetwork { Offline = 0, Online = 1 };

class MatchLink {
 public:
  virtual ~MatchLink() = default;

  // --- The match state ---------------------------------------------------------------------------
  StatusNetwork statusNetwork = StatusNetwork::Offline;  // scene value
  // Scene value: the attract mode's bout. Both fighters are bots, the characters, arena and score are
  // the Exhibition's, rounds and matches follow on in the same scene, and the match end grants nothing.
  bool isExhibition = false;
  StatusGame statusGame = StatusGame::Start;
  bool isWin = false;  // the user won this round; set by the dying fighter

  // --- The fighters and their panels -------------------------------------------------------------
  engine::Ref<Player> mainPlayer;  // set by that fighter's own start-up
  engine::Ref<Player> player1;     // the user's fighter
  engine::Ref<Player> player2;     // the opponent
  // Each side's panel: portrait, level, name, CP, HP and energy bars, and "Score" with the round marks.
  engine::Ref<engine::GameObject> player1UI;
  engine::Ref<engine::GameObject> player2UI;
  std::vector<std::string> listAvatar;  // portrait sprites by character id
  engine::Ref<engine::Joystick> moveJoystick;
  // The ten action buttons; each object carries an engine::PointerEvents.
  engine::Ref<engine::GameObject> attackButton;
  engine::Ref<engine::GameObject> guardButton;
  engine::Ref<engine::GameObject> chargeButton;
  engine::Ref<engine::GameObject> dashButton;
  engine::Ref<engine::GameObject> flashButton;
  engine::Ref<engine::GameObject> powerUpButton;
  engine::Ref<engine::GameObject> fireButton;
  engine::Ref<engine::GameObject> skillButton;
  engine::Ref<engine::GameObject> ultimateButton;
  engine::Ref<engine::GameObject> grabButton;

  // --- The arena and the effect templates the fighters spawn -------------------------------------
  engine::Ref<engine::GameObject> mapGameplay;  // has "Top", "Left", "Right"
  std::shared_ptr<engine::Material> mapMaterial;
  engine::Color mapDefaultColor;
  engine::Ref<engine::GameObject> hitNormalGO;
  engine::Ref<engine::GameObject> hitStunGO;
  engine::Ref<engine::GameObject> flashGO;
  engine::Ref<engine::GameObject> guardGO;
  std::vector<engine::Ref<engine::GameObject>> listSkill;  // skill projectiles by Player::idSkill
  engine::Ref<engine::GameObject> explosionEffect;

  // --- Rules the fighters read: the attack box, normal and sub-attack ----------------------------
  engine::Vector3 centerAttackBoxDefault{-2.579773e-7f, 3.318201e-10f, 0.04724061f};
  engine::Vector3 sizeAttackBoxDefault{1.0f, 1.0f, 1.0f};
  engine::Vector3 centerAttackBoxSubAttack{-2.866462e-7f, 1.63533e-8f, 2.328055f};
  engine::Vector3 sizeAttackBoxSubAttack{1.0f, 1.0f, 5.561628f};

  // The fight camera, or null (the attract mode has none).
  virtual FightCamera* fightCamera() const = 0;
  // `player` 1 (the user's side) or 2 won a round.
  virtual void AddScore(int player) = 0;
  // The offline mode played: the hand-over's, or Exhibition.
  virtual OfflineMode Mode() const = 0;
  // An exhibition's character on the first side (`firstSide`) or the second; nothing in a fight.
  virtual std::optional<int> ExhibitionCharacter(bool firstSide) const = 0;
};

// The running match, or null. Its controller registers itself while it lives.
MatchLink* RunningMatch();
void SetRunningMatch(MatchLink* match);

// The running match's fight camera, or null.
FightCamera* RunningCamera();

// The mode of the running match, or the hand-over's when there is none.
OfflineMode MatchMode();

}  // namespace game
