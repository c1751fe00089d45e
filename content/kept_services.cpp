/*
 * Makes two root objects: one holds the progression store, the other pairs an audio source with
 * the sound player that the menu's button reaches through its static instance.
 */
#include "content/kept_services.h"
#include "content/game_sounds.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/menus/sound_manager.h"
#include "game/progression/database.h"

namespace content {

void BuildKeptServices() {
  engine::CreateGameObject("Database")->AddComponent<game::Database>();
  engine::GameObject* sound = engine::CreateGameObject("SoundManager");
  // Building a scene should make no sound; clicks play on request.
  sound->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* player = sound->AddComponent<game::SoundManager>();
  player->clickRight = std::make_shared<engine::AudioClip>(sounds::kClickRight);
  player->clickWrong = std::make_shared<engine::AudioClip>(sounds::kClickWrong);
}

}  // namespace content
