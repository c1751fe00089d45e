// GameManager set-up: the arena, the two fighters and their links to cameras and followers.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/store/saved_state.h"
#include "engine/ui/text.h"
#include "game/bot/ai.h"
#include "game/cameras/camera_follow.h"
#include "game/fighter/follow_player.h"
#include "game/fighter/player.h"
#include "game/fighter/scene_paths.h"
#include "game/match/exhibition.h"
#include "game/match/game_manager.h"
#include "game/progression/database.h"
#include "game/rules/match_keys.h"

namespace game {

// Set in Awake and cleared in OnDestroy, so it is null between matches and users such as the ad's
// reward sequence test it first.
GameManager* GameManager::Instance = nullptr;

namespace {

using engine::SavedState;

// Null for an index outside the list, which lets callers pass a saved or looked-up number
// unchecked, including the -1 of OpponentCharacterId.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get()
                                                             : nullptr;
}

engine::Transform* ChildNamed(engine::Transform* parent, const char* name) {
  return parent ? parent->Find(name) : nullptr;
}

}  // namespace

// The match registers itself before it spawns the fighters, so code that runs while they come up
// can already reach it.
void GameManager::Awake() {
  Instance = this;
  SetRunningMatch(this);
  // The realtime service's view is fetched here once the online work brings one.
  engine::Time::SetTargetFrameRate(60);
  if (statusNetwork == StatusNetwork::Offline) SetUpOfflineMatch();
  if (mapMaterial) mapMaterial->SetColor("_EmissionColor", mapDefaultColor);
}

// Each round reloads the scene, so a newer manager may have registered already; the comparisons
// keep the old one from clearing its entry.
void GameManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  if (RunningMatch() == this) SetRunningMatch(nullptr);
}

// The order matters: the fighters must exist before the bots take over and before the camera and
// followers are linked to them. An exhibition takes its map and characters from its Exhibition,
// other matches from the saved state.
void GameManager::SetUpOfflineMatch() {
  const Exhibition* bout = exhibition();
  if (isExhibition && !bout) engine::Log::Error("GameManager: an exhibition scene without its Exhibition");
  const int map = bout ? bout->map : SavedState::GetInt(match_keys::kIDMap);
  engine::Transform* marker = At(listPositionMap, map);
  // A map number without a marker leaves the arena where the scene put it.
  if (marker && mapTransform) mapTransform->SetPosition(marker->position());

  engine::Transform* pause = ChildNamed(mainCanvas ? mainCanvas->transform() : nullptr, "Button_Pause");
  if (engine::Transform* mode = ChildNamed(pause, "ModeGame"); mode && !isExhibition)
    if (auto* label = mode->gameObject()->GetComponent<engine::Text>())
      label->text = SavedState::GetString(match_keys::kTypeOffline);

  UpdateScoreUI();
  // The scores outlive the scene reload between rounds, so the round follows from them: at one win
  // each it is 1 + 1 + 1 = 3.
  round = Score(1) + Score(2) + 1;

  if (bout) {
    SpawnFighters(bout->characters[0], bout->characters[1]);
    // Must follow SpawnFighters, which marks the first fighter as played by the user.
    HandOverToBots(*bout);
  } else if (!isExhibition) {
    const int c = SavedState::GetInt(match_keys::kIDMainPlayer);
    SpawnFighters(c, OpponentCharacterId(c));
  }
  LinkCamera();
  LinkFollowers();
}

// The first fighter belongs to the user and the second to a bot. Their ids are 0 and 1, while
// Score and AddScore number the players 1 and 2. A failed spawn leaves that side's reference
// untouched.
void GameManager::SpawnFighters(int idPlayer1, int idPlayer2) {
  if (Player* user = SpawnFighter(idPlayer1, positionPlayer1)) {
    player1 = user;
    user->isMainPlayer = true;
    user->isAI = false;
    user->id = 0;
  }
  if (Player* opponent = SpawnFighter(idPlayer2, positionPlayer2)) {
    player2 = opponent;
    opponent->isMainPlayer = false;
    opponent->isAI = true;
    opponent->id = 1;
  }
}

// Set before the bots start, which is when a bot decides whether it stays and how hard it plays.
void GameManager::HandOverToBots(const Exhibition& bout) {
  for (const engine::Ref<Player>& fighter : {player1, player2}) {
    if (!fighter) continue;
    fighter->isAI = true;
    if (auto* bot = fighter->GetComponent<AI>()) {
      bot->isAutopilot = true;
      bot->level = bout.level;
    }
  }
}

// An exhibition keeps its score in its Exhibition and gives 0 without one or for a number other
// than 1 or 2. Elsewhere the score is saved, and any number but 1 reads player 2's.
int GameManager::Score(int player) const {
  if (isExhibition) {
    const Exhibition* bout = exhibition();
    return bout && (player == 1 || player == 2) ? bout->score[static_cast<size_t>(player - 1)] : 0;
  }
  return SavedState::GetInt(player == 1 ? match_keys::kScorePlayer1 : match_keys::kScorePlayer2);
}

void GameManager::AddScore(int player) {
  // Without this check, any other number would count as a win for player 2 in the saved score.
  if (player != 1 && player != 2) return;
  if (isExhibition) {
    // Never the saved score: the attract mode leaves the user's next fight as it found it.
    if (Exhibition* bout = exhibition()) ++bout->score[static_cast<size_t>(player - 1)];
    return;
  }
  const char* key = player == 1 ? match_keys::kScorePlayer1 : match_keys::kScorePlayer2;
  SavedState::SetInt(key, SavedState::GetInt(key) + 1);
}

// Null outside an exhibition even if an Exhibition exists, so callers can take a non-null result
// to mean that the attract mode is running.
Exhibition* GameManager::exhibition() const { return isExhibition ? Exhibition::Instance : nullptr; }

// The attract mode overrides the saved mode, which still belongs to the user's own match.
OfflineMode GameManager::Mode() const {
  return isExhibition ? OfflineMode::Exhibition : CurrentOfflineMode();
}

std::optional<int> GameManager::ExhibitionCharacter(bool firstSide) const {
  if (const Exhibition* bout = exhibition()) return bout->characters[firstSide ? 0 : 1];
  return std::nullopt;
}

FightCamera* GameManager::fightCamera() const { return cameraFollow.get(); }

// Returns null, with an error logged, when the template, the marker or the template's Player is
// missing.
Player* GameManager::SpawnFighter(int idCharacter, const engine::Ref<engine::Transform>& marker) {
  engine::GameObject* fighterTemplate = At(listCharacter, idCharacter);
  if (!fighterTemplate || !marker) {
    engine::Log::Error("GameManager: no fighter template or spawn marker for character ", idCharacter);
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*fighterTemplate, marker->position(), marker->rotation());
  // The marker also sets the size; Instantiate was given only its position and rotation.
  copy->transform()->SetLocalScale(marker->localScale());
  auto* fighter = copy->GetComponent<Player>();
  if (!fighter) engine::Log::Error("GameManager: fighter template ", idCharacter, " has no Player");
  return fighter;
}

// Training pits the character against itself and is answered before the Database is needed. The
// other modes look the opponent up by the user's character and the current stage. A result of -1
// means no opponent, which SpawnFighter logs and skips.
int GameManager::OpponentCharacterId(int c) const {
  Database* db = Database::Instance;
  const OfflineMode mode = CurrentOfflineMode();
  if (mode == OfflineMode::Training) return c;
  if (!db) {
    engine::Log::Error("GameManager: no Database to name the opponent");
    return -1;
  }
  switch (mode) {
    case OfflineMode::Campaign:
      return db->ReturnIDEnemyCampaign(c, SavedState::GetInt(match_keys::kCurrentIDCampaign));
    case OfflineMode::Tournament:
      return db->ReturnIDEnemyTournament(c, SavedState::GetInt(match_keys::kCurrentIDTournament));
    case OfflineMode::Challenge:
      return db->ReturnIDEnemyChallenge(c, SavedState::GetInt(match_keys::kCurrentIDChallenge));
    case OfflineMode::Training:
    case OfflineMode::Other:
    case OfflineMode::Exhibition:
      break;
  }
  return -1;
}

void GameManager::LinkCamera() {
  if (!cameraFollow) return;
  engine::Transform* user = player1 ? player1->transform() : nullptr;
  engine::Transform* opponent = player2 ? player2->transform() : nullptr;
  // Found by position, the first child four levels down, so reordering the fighter's children
  // changes what the camera aims at.
  cameraFollow->target = ChildAt(user, {0, 0, 0, 0});
  cameraFollow->player1 = user;
  cameraFollow->player2 = opponent;
  cameraFollow->positionCameraNormal = ChildNamed(user, "PositionCameraNormal");
  cameraFollow->positionCameraNormal2 = ChildNamed(opponent, "PositionCameraNormal");
  // Both far positions come from the first fighter, unlike the normal ones, which come from one
  // fighter each.
  cameraFollow->positionCameraFar1 = ChildNamed(user, "PositionCameraFar1");
  cameraFollow->positionCameraFar2 = ChildNamed(user, "PositionCameraFar2");
}

// Links both ways: the follower tracks the fighter's "BodyBox" and the fighter keeps its follower.
// If either is missing, neither side is changed.
void GameManager::LinkFollowers() {
  const auto link = [](const engine::Ref<FollowPlayer>& follower, const engine::Ref<Player>& fighter) {
    if (!follower || !fighter) return;
    follower->target = ChildNamed(fighter->transform(), "BodyBox");
    fighter->followPlayer = follower;
  };
  link(followPlayer1, player1);
  link(followPlayer2, player2);
}

}  // namespace game
