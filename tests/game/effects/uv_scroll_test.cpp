// UvScroll slides the main texture of its own renderer, leaving the material it shared alone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "game/effects/uv_scroll.h"

namespace {

TEST(UvScrollTest, TheTextureSlidesLeftWithTheScenesTime) {
  engine::Engine engine;
  auto shared = std::make_shared<engine::Material>("Lava");
  engine::GameObject* scrolling = engine::CreateGameObject("LavaFlow");
  scrolling->AddComponent<engine::Renderable>()->sharedMaterial = shared;
  auto* scroll = scrolling->AddComponent<game::UvScroll>();
  scroll->scrollSpeed = 0.75f;
  engine::GameObject* still = engine::CreateGameObject("LavaPool");
  auto* stillRenderer = still->AddComponent<engine::Renderable>();
  stillRenderer->sharedMaterial = shared;

  engine::Time::SetTimeScale(0.5f);
  engine.RunFrames(90);
  const engine::Vector2 offset = scroll->rend->material()->GetTextureOffset("_MainTex");
  EXPECT_NEAR(offset.x, -engine::Time::time() * 0.75f, 1e-5f);
  EXPECT_LT(offset.x, -0.5f);
  EXPECT_EQ(offset.y, 0.0f);
  // What a renderer draws with: the renderable's material, now its own copy.
  EXPECT_EQ(scroll->rend->sharedMaterial->GetTextureOffset("_MainTex"), offset);
  EXPECT_EQ(shared->GetTextureOffset("_MainTex"), engine::Vector2::zero());
  EXPECT_EQ(stillRenderer->material()->GetTextureOffset("_MainTex"), engine::Vector2::zero());
}

}  // namespace
