// GameManager pause: the pause panel, the keys that open and close it, and the match held still
// behind it offline. The panel's own UIPanel pauses as it shows and resumes as it closes.
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/match/game_manager.h"
#include "game/match/ui_access.h"
#include "game/match/ui_panel.h"
#include "game/menus/sound_manager.h"

namespace game {

namespace {

bool PauseKeyDown() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) return true;
  for (int pad = 0; pad < engine::kMaxGamepads; ++pad)
    if (engine::Input::GetButtonDown(pad, engine::GamepadButton::Start)) return true;
  return false;
}

}  // namespace

engine::GameObject* GameManager::PopupSetting() const {
  engine::Transform* popup = mainCanvas ? mainCanvas->transform()->Find("Popup_Setting") : nullptr;
  return popup ? popup->gameObject() : nullptr;
}

void GameManager::ShowPopupSetting() {
  if (engine::GameObject* popup = PopupSetting()) {
    const bool offline = statusNetwork == StatusNetwork::Offline;
    engine::Transform* window = popup->transform()->Find("Window");
    // Once a fighter has fallen the round is scored: reloading it then would replay a round already
    // counted, so only the way out stays.
    SetShown(window ? window->Find("Button_Restart") : nullptr, offline && statusGame != StatusGame::End);
    SetShown(window ? window->Find("OnlineNote") : nullptr, !offline);
    popup->SetActive(true);
  }
  if (SoundManager::Instance) SoundManager::Instance->PlayClickRight();
}

void GameManager::TogglePopupSetting() {
  engine::GameObject* popup = PopupSetting();
  if (!popup) return;
  if (!popup->activeSelf()) {
    ShowPopupSetting();
  } else if (UIPanel* panel = popup->GetComponent<UIPanel>()) {
    panel->ClosePanel();
  } else {
    popup->SetActive(false);
  }
}

void GameManager::ReadPauseKeys() {
  if (!isExhibition && PauseKeyDown()) TogglePopupSetting();
}

bool GameManager::PauseGame() {
  // Online the other side plays on: nothing on this device can stop its fight.
  if (statusNetwork != StatusNetwork::Offline || isPaused) return false;
  isPaused = true;
  return true;
}

void GameManager::LateUpdate() {
  if (isPaused) HoldPause();
}

// The pause takes hold at the end of the frame it was asked in: that frame's physics already ran on
// the pace the frame began with, so whatever pace it left (a reaction ending in it puts 1 back) is the
// one to give back. From the next frame on, scaled time at 0 stops the physics steps, the cooldowns
// and every sequence waiting on scaled time, and the hold stops what runs each frame regardless.
void GameManager::HoldPause() {
  // Once: the match's exits (restart, menu) put 1 back while the pause holds, and that must stand.
  if (pauseHeld) return;
  timeScaleBeforePause = engine::Time::timeScale();
  engine::Time::SetTimeScale(0.0f);
  for (const engine::Ref<Player>& fighter : {player1, player2}) fightHold.Hold(fighter);
  pauseHeld = true;
}

float GameManager::ResumeGame() {
  if (!isPaused) return engine::Time::timeScale();
  isPaused = false;
  // Closed in the very frame it opened: the pause never took hold.
  if (!pauseHeld) return engine::Time::timeScale();
  pauseHeld = false;
  fightHold.Release();
  return timeScaleBeforePause;
}

}  // namespace game
