// The main camera, the post-processing profile and the quality level.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/post_profile.h"
#include "engine/render/quality_settings.h"

namespace {

using namespace engine;

TEST(Camera, MainIsTheFirstShownEnabledCameraTaggedMainCamera) {
  Engine engine;
  EXPECT_EQ(Camera::main(), nullptr);
  // Created before the tagged cameras, so a lookup that went by creation order alone would wrongly
  // pick this one.
  GameObject* untagged = CreateGameObject("Preview");
  untagged->AddComponent<Camera>();
  GameObject* first = CreateGameObject("Fight");
  first->tag = "MainCamera";
  Camera* fight = first->AddComponent<Camera>();
  GameObject* second = CreateGameObject("Showcase");
  second->tag = "MainCamera";
  Camera* showcase = second->AddComponent<Camera>();

  EXPECT_EQ(Camera::main(), fight);
  fight->SetEnabled(false);
  EXPECT_EQ(Camera::main(), showcase);
  // Enabled again so that hiding its object is the only reason left for skipping `fight`. A
  // disabled component and an inactive object are thus checked apart.
  fight->SetEnabled(true);
  first->SetActive(false);
  EXPECT_EQ(Camera::main(), showcase);
}

TEST(PostProfile, MissingEffectsAreSkippedPresentOnesEdited) {
  Engine engine;
  auto* volume = CreateGameObject("Volume")->AddComponent<PostProfile>();
  EXPECT_EQ(volume->TryGet<Bloom>(), nullptr);
  volume->Add<Bloom>().intensity = 3;
  volume->Add<Vignette>();
  // TryGet hands out a pointer into the profile, so the edit shows up in the next lookup.
  if (auto* bloom = volume->TryGet<Bloom>()) bloom->active = false;
  EXPECT_FALSE(volume->TryGet<Bloom>()->active);
  // The second Add returns the Bloom already present, with its intensity of 3, and does not
  // replace it with a default one.
  EXPECT_FLOAT_EQ(volume->Add<Bloom>().intensity, 3) << "adding again keeps the settings";
  EXPECT_EQ(volume->TryGet<MotionBlur>(), nullptr);
  volume->Remove<Vignette>();
  EXPECT_EQ(volume->TryGet<Vignette>(), nullptr);
}

TEST(QualitySettings, LevelsOutsideTheListAreRefused) {
  // The levels tried below depend on this count: with three levels the valid ones are 0 to 2, so 3
  // is the first one past the end.
  ASSERT_EQ(QualitySettings::levelCount(), 3);
  QualitySettings::SetQualityLevel(2);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  int logged = 0;
  Log::Sink old = Log::SetSink([&](LogLevel, const std::string&) { ++logged; });
  QualitySettings::SetQualityLevel(3);
  QualitySettings::SetQualityLevel(-1);
  // The sink refers to the local `logged`, so the old sink must be back before this test returns.
  Log::SetSink(old);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(logged, 2);
  // The level is set through static calls with no engine object, so it is put back for the tests
  // that run later in the same process.
  QualitySettings::SetQualityLevel(0);
}

}  // namespace
