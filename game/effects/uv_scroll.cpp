/*
 * Derives the texture offset from the running time each frame instead of adding to it, so no
 * stepping error accumulates.
 */
#include "game/effects/uv_scroll.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/renderable.h"

namespace game {

void UvScroll::Awake() { rend = GetComponent<engine::Renderable>(); }

void UvScroll::Update() {
  if (!rend) return;
  rend->material()->SetTextureOffset("_MainTex", {-engine::Time::time() * scrollSpeed, 0.0f});
}

}  // namespace game
