// SoundManager: the application's one sound player, kept across scenes; every button plays its click.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class AudioSource;
class GameObject;
struct AudioClip;
}  // namespace engine

namespace game {

class SoundManager : public engine::Behaviour<SoundManager> {
 public:
  // The live sound manager, or null.
  static SoundManager* Instance;

  engine::Ref<engine::GameObject> soundGunHit;  // one-shot sound objects
  engine::Ref<engine::GameObject> soundJump;
  engine::Ref<engine::GameObject> soundCoin;
  engine::Ref<engine::GameObject> soundWin;
  engine::Ref<engine::AudioSource> audioSource;  // looked up on the same object when created
  std::shared_ptr<const engine::AudioClip> clickRight;
  std::shared_ptr<const engine::AudioClip> clickWrong;

  // Becomes Instance and survives scene loads; a later duplicate removes its own object.
  void Awake() override;
  void OnDestroy() override;

  void PlayClickRight();
  void PlayClickWrong();

 private:
  void PlayClip(const std::shared_ptr<const engine::AudioClip>& clip);
};

}  // namespace game
