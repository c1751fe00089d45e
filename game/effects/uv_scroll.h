// UvScroll: slides its renderer's main texture sideways with the scene's running time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Renderable;
}

namespace game {

class UvScroll : public engine::Behaviour<UvScroll> {
 public:
  bool ViewOnly() const override { return true; }
  float scrollSpeed = 0.5f;              // texture widths per second
  engine::Ref<engine::Renderable> rend;  // the renderable on this object, taken when it wakes

  void Awake() override;
  // Writes the offset (−time × scrollSpeed, 0) into this renderer's own copy of its material.
  void Update() override;
};

}  // namespace game
