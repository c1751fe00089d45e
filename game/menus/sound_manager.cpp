/*
 * Keeps one sound player alive across scenes: the first to wake claims Instance, and both clicks
 * share its single audio source, so each new click replaces the clip set before it.
 */
#include "game/menus/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace game {

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::Awake() {
  if (Instance != nullptr && Instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  audioSource = GetComponent<engine::AudioSource>();
  engine::DontDestroyOnLoad(gameObject());
}

void SoundManager::OnDestroy() {
  // A duplicate being destroyed must leave the survivor's pointer alone.
  if (Instance == this) Instance = nullptr;
}

void SoundManager::PlayClickRight() { PlayClip(clickRight); }
void SoundManager::PlayClickWrong() { PlayClip(clickWrong); }

void SoundManager::PlayClip(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (!audioSource) return;
  audioSource->clip = clip;
  audioSource->Play();
}

}  // namespace game
