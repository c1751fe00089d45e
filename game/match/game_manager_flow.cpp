// GameManager round flow: the per-frame state machine, the count-in, the round marks and the end of a
// round.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/store/saved_state.h"
#include "engine/ui/text.h"
#include "game/match/game_manager.h"
#include "game/match/match_keys.h"
#include "game/match/scene_paths.h"
#include "game/menus/sound_manager.h"

namespace game {

namespace {

using engine::SavedState;

// Shows or hides the object a label sits under (the banners).
void ShowParentOf(const engine::Ref<engine::Text>& label, bool show) {
  if (!label) return;
  if (engine::Transform* parent = label->transform()->parent()) parent->gameObject()->SetActive(show);
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

void SetShown(engine::Transform* mark, bool show) {
  if (mark) mark->gameObject()->SetActive(show);
}

// Mark 1 is child 1 of child 0 of "Score", mark 2 child 1 of child 1. Other scores leave them alone.
void ShowScore(const engine::Ref<engine::GameObject>& panel, int score) {
  if (!panel || score < 0 || score > 2) return;
  engine::Transform* marks = panel->transform()->Find("Score");
  SetShown(ChildAt(marks, {0, 1}), score >= 1);
  SetShown(ChildAt(marks, {1, 1}), score >= 2);
}

void PlayClick() {
  if (SoundManager::Instance) SoundManager::Instance->PlayClickRight();
}

}  // namespace

void GameManager::Start() {
  StartSequence(TranstationStartScene(1.0f));
  RequestRewardedAd();
}

void GameManager::Update() {
  // Online searching comes with the room work; the count-in below serves both scenes.
  if (statusGame == StatusGame::Start && onceTime) {
    StartSequence(HandleStartStatus());
    // Online, the room is closed to further joins here once the room work exists.
    onceTime = false;
  }
  if (statusGame == StatusGame::End && onceTimeEndGame) {
    StartSequence(HandleSlowMotion());
    onceTimeEndGame = false;
  }
}

engine::Sequence GameManager::HandleStartStatus() {
  const bool offline = statusNetwork == StatusNetwork::Offline;
  ShowParentOf(timeSearchingText, false);
  if (offline) {
    ShowParentOf(statusNetworkText, true);
    ShowParentOf(timeSearchingText, true);
    SetText(timeSearchingText, "ROUND " + std::to_string(round));
  } else if (statusNetworkText) {
    statusNetworkText->fontSize = 32;
  }
  SetText(statusNetworkText, "READY!");
  co_await engine::WaitSeconds(2.0f);
  SetText(statusNetworkText, "START!");
  co_await engine::WaitSeconds(0.5f);
  ShowParentOf(statusNetworkText, false);
  if (offline) ShowParentOf(timeSearchingText, false);
  statusGame = StatusGame::Playing;
  co_await engine::WaitFrame();
}

void GameManager::UpdateScoreUI() {
  ShowScore(player1UI, SavedState::GetInt(match_keys::kScorePlayer1));
  ShowScore(player2UI, SavedState::GetInt(match_keys::kScorePlayer2));
}

void GameManager::SetEndGame() { statusGame = StatusGame::End; }

void GameManager::ShowPopupSetting() {
  if (mainCanvas)
    if (engine::Transform* popup = mainCanvas->transform()->Find("Popup_Setting"))
      popup->gameObject()->SetActive(true);
  PlayClick();
}

engine::Sequence GameManager::HandleSlowMotion() {
  UpdateScoreUI();
  if (SavedState::GetInt(match_keys::kScorePlayer1) > 1 || SavedState::GetInt(match_keys::kScorePlayer2) > 1)
    isEndGame = true;
  ShowParentOf(statusEndGameText, true);
  SetText(statusEndGameText, isWin ? "YOU WIN!" : "YOU LOSE!");
  co_await engine::WaitSeconds(4.0f);
  StartSequence(HandleNextRound());
}

engine::Sequence GameManager::HandleNextRound() {
  if (isEndGame)
    StartSequence(HandleEndGame());
  else
    RestartOrNextLevelGame();
  co_return;
}

void GameManager::RestartOrNextLevelGame() {
  // Leaving the realtime service comes with the online work; offline there is nothing to leave.
  PlayClick();
  engine::SceneManager::LoadScene(statusNetwork == StatusNetwork::Online ? "GameplayOnline"
                                                                         : "GameplayOffline");
  StartSequence(ReturnTimeScaleNormal());
}

}  // namespace game
