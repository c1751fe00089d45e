// QuitQuestion: asks before the game closes from its top screen. Escape there shows the question over
// whatever plays; "QUIT" quits (the engine commits the save as it quits), "KEEP PLAYING" or Escape again
// takes the question back. The window's close button never asks: it quits at once.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Engine;
}  // namespace engine

namespace client {

class QuitQuestion {
 public:
  explicit QuitQuestion(engine::Engine& engine) : engine_(engine) {}

  // Escape on a top screen: asks, or takes back the question already asked.
  void Toggle();
  bool showing() const;
  // The overlay while it exists (built the first time the question is asked, kept across scenes).
  engine::GameObject* overlay() const { return overlay_.get(); }

 private:
  engine::Engine& engine_;
  engine::Ref<engine::GameObject> overlay_;
};

}  // namespace client
