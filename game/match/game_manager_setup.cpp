// GameManager set-up: the arena, the two fighters and their links to cameras and followers.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/store/saved_state.h"
#include "engine/ui/text.h"
#include "game/cameras/camera_follow.h"
#include "game/fighter/follow_player.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "game/match/match_keys.h"
#include "game/match/scene_paths.h"
#include "game/progression/database.h"

namespace game {

GameManager* GameManager::Instance = nullptr;

namespace {

using engine::SavedState;

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get()
                                                             : nullptr;
}

engine::Transform* ChildNamed(engine::Transform* parent, const char* name) {
  return parent ? parent->Find(name) : nullptr;
}

}  // namespace

void GameManager::Awake() {
  Instance = this;
  // The realtime service's view is fetched here once the online work brings one.
  engine::Time::SetTargetFrameRate(60);
  if (statusNetwork == StatusNetwork::Offline) SetUpOfflineMatch();
  if (mapMaterial) mapMaterial->SetColor("_EmissionColor", mapDefaultColor);
}

void GameManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GameManager::SetUpOfflineMatch() {
  engine::Transform* marker = At(listPositionMap, SavedState::GetInt(match_keys::kIDMap));
  if (marker && mapTransform) mapTransform->SetPosition(marker->position());

  engine::Transform* pause = ChildNamed(mainCanvas ? mainCanvas->transform() : nullptr, "Button_Pause");
  if (engine::Transform* mode = ChildNamed(pause, "ModeGame"))
    if (auto* label = mode->gameObject()->GetComponent<engine::Text>())
      label->text = SavedState::GetString(match_keys::kTypeOffline);

  UpdateScoreUI();
  round = SavedState::GetInt(match_keys::kScorePlayer1) + SavedState::GetInt(match_keys::kScorePlayer2) + 1;

  const int c = SavedState::GetInt(match_keys::kIDMainPlayer);
  if (Player* user = SpawnFighter(c, positionPlayer1)) {
    player1 = user;
    user->isMainPlayer = true;
    user->isAI = false;
    user->id = 0;
  }
  if (Player* opponent = SpawnFighter(OpponentCharacterId(c), positionPlayer2)) {
    player2 = opponent;
    opponent->isMainPlayer = false;
    opponent->isAI = true;
    opponent->id = 1;
  }
  LinkCamera();
  LinkFollowers();
}

Player* GameManager::SpawnFighter(int idCharacter, const engine::Ref<engine::Transform>& marker) {
  engine::GameObject* fighterTemplate = At(listCharacter, idCharacter);
  if (!fighterTemplate || !marker) {
    engine::Log::Error("GameManager: no fighter template or spawn marker for character ", idCharacter);
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*fighterTemplate, marker->position(), marker->rotation());
  copy->transform()->SetLocalScale(marker->localScale());
  auto* fighter = copy->GetComponent<Player>();
  if (!fighter) engine::Log::Error("GameManager: fighter template ", idCharacter, " has no Player");
  return fighter;
}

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
      break;
  }
  return -1;
}

void GameManager::LinkCamera() {
  if (!cameraFollow) return;
  engine::Transform* user = player1 ? player1->transform() : nullptr;
  engine::Transform* opponent = player2 ? player2->transform() : nullptr;
  cameraFollow->target = ChildAt(user, {0, 0, 0, 0});
  cameraFollow->player1 = user;
  cameraFollow->player2 = opponent;
  cameraFollow->positionCameraNormal = ChildNamed(user, "PositionCameraNormal");
  cameraFollow->positionCameraNormal2 = ChildNamed(opponent, "PositionCameraNormal");
  cameraFollow->positionCameraFar1 = ChildNamed(user, "PositionCameraFar1");
  cameraFollow->positionCameraFar2 = ChildNamed(user, "PositionCameraFar2");
}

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
