// SaveNotice: tells the player on screen what the store's notice says (a save restored from a backup or
// started anew, progress not being saved). A banner across the top for a few seconds at start; while
// progress is not being saved it stays, so nobody plays on believing it is kept.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace client {

class SaveNotice : public engine::Behaviour<SaveNotice> {
 public:
  static constexpr float kShownSeconds = 6.0f;

  engine::Ref<engine::Text> label;
  float shownFor = 0.0f;  // unscaled seconds the banner has been up

  void Update() override;
  bool showing() const;
};

// Builds the banner (kept across scenes) when the store has something to tell; null otherwise.
engine::GameObject* ShowSaveNotice();

}  // namespace client
