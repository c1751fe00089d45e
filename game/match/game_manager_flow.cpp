// GameManager round flow: the per-frame state machine, the count-in, the round marks and the end of a
// round.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/fighter/scene_paths.h"
#include "game/match/exhibition.h"
#include "game/match/game_manager.h"
#include "game/menus/sound_manager.h"
#include "game/rules/fight_rules.h"

namespace game {

namespace {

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
  // The ad is only ever shown from the result panel, which an exhibition never reaches.
  if (!isExhibition) RequestRewardedAd();
}

void GameManager::Update() {
  ReadPauseKeys();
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
  ShowScore(player1UI, Score(1));
  ShowScore(player2UI, Score(2));
}

void GameManager::SetEndGame() { statusGame = StatusGame::End; }

engine::Sequence GameManager::HandleSlowMotion() {
  UpdateScoreUI();
  if (Score(1) >= fight_rules::kRoundsToWin || Score(2) >= fight_rules::kRoundsToWin) isEndGame = true;
  ShowParentOf(statusEndGameText, true);
  SetText(statusEndGameText, EndOfRoundText());
  co_await engine::WaitSeconds(4.0f);
  StartSequence(HandleNextRound());
}

std::string GameManager::EndOfRoundText() const {
  if (!isExhibition) return isWin ? "YOU WIN!" : "YOU LOSE!";
  // Nobody to address in the attract mode: the banner names the winner as the panels name fighters.
  const Exhibition* bout = exhibition();
  const int winner = bout ? bout->characters[isWin ? 0 : 1] : -1;
  return winner < 0 ? "K.O.!" : "CHARACTER#" + std::to_string(winner + 1) + " WINS!";
}

engine::Sequence GameManager::HandleNextRound() {
  if (!isEndGame) {
    RestartOrNextLevelGame();
  } else if (isExhibition) {
    // No result panel and no rewards: the attract mode goes straight on with a new pair.
    if (Exhibition* bout = exhibition()) bout->DrawNextMatch();
    RestartOrNextLevelGame();
  } else {
    StartSequence(HandleEndGame());
  }
  co_return;
}

void GameManager::RestartOrNextLevelGame() {
  // Leaving the realtime service comes with the online work; offline there is nothing to leave.
  PlayClick();
  // Each round is a fresh load of the scene it is played in: the fight, online or offline, or the
  // attract mode.
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
  StartSequence(ReturnTimeScaleNormal());
}

}  // namespace game
