// The screen effects of the 3D scenes: one global volume holding every effect the quality levels
// switch, in focus where the fighters stand however the camera has moved.
#include <gtest/gtest.h>

#include <vector>

#include "content/showcase_scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/post_profile.h"
#include "game/cameras/camera_follow.h"
#include "game/cameras/camera_follow2.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

// Where along the camera's view the fighters it follows stand.
std::vector<float> FighterDistances(const engine::Camera& camera) {
  std::vector<const engine::Transform*> fighters;
  if (const auto* follow = camera.gameObject()->GetComponent<game::CameraFollow>())
    fighters = {follow->player1.get(), follow->player2.get()};
  if (const auto* follow = camera.gameObject()->GetComponent<game::CameraFollow2>())
    fighters = {follow->player1.get(), follow->player2.get()};
  std::vector<float> out;
  const engine::Transform* view = camera.transform();
  for (const engine::Transform* t : fighters)
    if (t) out.push_back(engine::Vector3::Dot(t->position() - view->position(), view->forward()));
  return out;
}

TEST_F(ContentTest, TheFightAndTheShowcaseHoldOneVolumeInFocusOnTheFighters) {
  engine::SavedState::SetString("TypeOffline", "Campaign");  // what the menu hands a fight
  engine::SavedState::SetInt("IDMainPlayer", 4);
  for (const char* scene : {content::kGameplayOffline, content::kShowcase}) {
    SCOPED_TRACE(scene);
    engine.LoadSceneNow(scene);
    Seconds(6.0f);  // the count-in is over, the cameras have moved

    const std::vector<engine::PostProfile*> volumes = engine::FindObjectsOfType<engine::PostProfile>();
    ASSERT_EQ(volumes.size(), 1u);
    const engine::PostProfile& volume = *volumes[0];
    EXPECT_TRUE(volume.isGlobal);
    EXPECT_TRUE(volume.isActiveAndEnabled());
    EXPECT_NE(volume.TryGet<engine::ToneMapping>(), nullptr);
    EXPECT_NE(volume.TryGet<engine::ShadowsMidtonesHighlights>(), nullptr);
    EXPECT_NE(volume.TryGet<engine::WhiteBalance>(), nullptr);
    EXPECT_NE(volume.TryGet<engine::SplitToning>(), nullptr);
    EXPECT_NE(volume.TryGet<engine::Bloom>(), nullptr);
    EXPECT_NE(volume.TryGet<engine::Vignette>(), nullptr);
    EXPECT_NE(volume.TryGet<engine::MotionBlur>(), nullptr);
    const engine::DepthOfField* focus = volume.TryGet<engine::DepthOfField>();
    ASSERT_NE(focus, nullptr);

    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const std::vector<float> distances = FighterDistances(*camera);
    ASSERT_EQ(distances.size(), 2u);
    // The showcase camera sways a little off the plane: nothing against the 60 units to the backdrop.
    for (float d : distances) EXPECT_NEAR(d, focus->focusDistance, 2.0f) << "a fighter out of focus";
  }
}

}  // namespace
}  // namespace content_test
