// Materials: named properties, and who shares a material after copies.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"

namespace {

using namespace engine;

TEST(Material, PropertiesRoundTripAndUnsetOnesReadDefaults) {
  // A new material already carries _Color and _MainTex, while _EmissionColor does not exist until
  // it is set.
  Material m("Arena");
  EXPECT_TRUE(m.HasProperty("_Color"));
  EXPECT_TRUE(m.HasProperty("_MainTex"));
  EXPECT_FALSE(m.HasProperty("_EmissionColor"));
  // Reading a property that was never set gives a default for its kind instead of failing: black
  // for a colour, zero for an offset and one for a scale.
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color::black());
  EXPECT_EQ(m.GetTextureOffset("_DetailTex"), Vector2::zero());
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2::one());

  m.SetColor("_EmissionColor", {0.2f, 0.4f, 0.6f, 1});
  m.SetTextureOffset("_MainTex", {-0.25f, 0});
  // This overload takes no property name, so the check by name further down shows which property
  // it writes.
  m.SetColor(Color::red());
  EXPECT_TRUE(m.HasProperty("_EmissionColor"));
  EXPECT_EQ(m.GetColor("_EmissionColor"), (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), (Vector2{-0.25f, 0}));
  EXPECT_EQ(m.GetColor("_Color"), Color::red()) << "color is the _Color property";
}

// Holds a prefab whose Renderable uses `arena`, so each test can make copies and compare their
// material pointers with the template's.
class RenderableCopies : public ::testing::Test {
 protected:
  RenderableCopies() {
    prefab = CreatePrefab("Wall");
    r = prefab->AddComponent<Renderable>();
    r->sharedMaterial = arena;
  }
  Renderable* Copy() { return Instantiate(*prefab)->GetComponent<Renderable>(); }

  // Members are built in this order before the constructor body runs, so the engine exists before
  // the prefab is created and `arena` is ready to be assigned. The engine is also destroyed last.
  Engine engine;
  std::shared_ptr<Material> arena = std::make_shared<Material>("Arena");
  GameObject* prefab;
  Renderable* r;
};

TEST_F(RenderableCopies, CopiesShareTheTemplatesMaterial) {
  Renderable* a = Copy();
  Renderable* b = Copy();
  arena->SetColor("_EmissionColor", Color::black());
  EXPECT_EQ(a->sharedMaterial, arena);
  EXPECT_EQ(b->sharedMaterial->GetColor("_EmissionColor"), Color::black());
}

TEST_F(RenderableCopies, TemplateCanAskForAMaterialPerCopy) {
  arena->SetColor("_EmissionColor", Color::blue());
  r->copyMaterialOnInstantiate = true;
  Renderable* a = Copy();
  // Red goes to the copy only. `arena` keeping its blue shows that the two are separate objects
  // and not just different pointers to shared values.
  a->sharedMaterial->SetColor("_EmissionColor", Color::red());
  EXPECT_NE(a->sharedMaterial, arena);
  EXPECT_EQ(arena->GetColor("_EmissionColor"), Color::blue());
  EXPECT_EQ(a->material(), a->sharedMaterial) << "the per-copy material is already its own";
}

TEST_F(RenderableCopies, MaterialMakesAPrivateCopyOnce) {
  Renderable* a = Copy();
  Renderable* b = Copy();
  a->material()->SetTextureOffset("_MainTex", {0.5f, 0});
  // The first material() call put the private copy into sharedMaterial, so this second call
  // returns the same object and the offset written through it is still there.
  EXPECT_EQ(a->material(), a->sharedMaterial);
  EXPECT_EQ(a->material()->GetTextureOffset("_MainTex"), (Vector2{0.5f, 0})) << "one copy, kept";
  EXPECT_EQ(b->sharedMaterial->GetTextureOffset("_MainTex"), Vector2::zero());
  EXPECT_EQ(arena->GetTextureOffset("_MainTex"), Vector2::zero());

  a->sharedMaterial = arena;  // put back on the shared one: the next material() copies again
  EXPECT_NE(a->material(), arena);
}

}  // namespace
