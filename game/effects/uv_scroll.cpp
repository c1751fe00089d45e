#include "game/effects/uv_scroll.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/renderable.h"

namespace game {

namespace {
const std::string kMainTexture = "_MainTex";  // made once: the offset is set every frame
}  // namespace

void UvScroll::Awake() { rend = GetComponent<engine::Renderable>(); }

void UvScroll::Update() {
  if (!rend) return;
  rend->material()->SetTextureOffset(kMainTexture, {-engine::Time::time() * scrollSpeed, 0.0f});
}

}  // namespace game
