// The attract mode: two fighters spar under the showcase camera, which widens and closes its view as
// they move, drifts near its start, keeps their colour bars facing it, and never touches the save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/showcase_scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/cameras/camera_follow2.h"
#include "game/cameras/face_camera.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

// An in-memory store that remembers whether anything was written to it.
class WatchedStore : public engine::SaveStore {
 public:
  int GetInt(const std::string& k, int d) const override { return inner->GetInt(k, d); }
  float GetFloat(const std::string& k, float d) const override { return inner->GetFloat(k, d); }
  std::string GetString(const std::string& k, const std::string& d) const override { return inner->GetString(k, d); }
  void SetInt(const std::string& k, int v) override { written = true, inner->SetInt(k, v); }
  void SetFloat(const std::string& k, float v) override { written = true, inner->SetFloat(k, v); }
  void SetString(const std::string& k, const std::string& v) override { written = true, inner->SetString(k, v); }
  bool HasKey(const std::string& k) const override { return inner->HasKey(k); }
  void Commit() override { inner->Commit(); }
  bool dirty() const override { return inner->dirty(); }

  std::unique_ptr<engine::SaveStore> inner = engine::SaveStore::OpenInMemory();
  bool written = false;
};

TEST_F(ContentTest, TwoFightersSparUnderTheShowcaseCamera) {
  WatchedStore watched;
  engine::SavedState::Use(&watched);
  engine.LoadSceneNow(content::kShowcase);
  engine.RunFrames(1);

  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  auto* follow = camera->gameObject()->GetComponent<game::CameraFollow2>();
  ASSERT_NE(follow, nullptr);
  ASSERT_TRUE(follow->player1);
  ASSERT_TRUE(follow->player2);
  const auto tags = engine::FindObjectsOfType<game::FaceCamera>();
  ASSERT_EQ(tags.size(), 2u);

  bool close = false, wide = false;
  for (int second = 0; second < 120; ++second) {
    engine.RunFrames(60);
    const float size = camera->orthographicSize;
    close = close || std::abs(size - game::CameraFollow2::kCloseSize) < 0.01f;
    wide = wide || std::abs(size - game::CameraFollow2::kWideSize) < 0.01f;
    ASSERT_LE(engine::Vector3::Distance(camera->transform()->position(), follow->firstPosition), 7.0f + 1e-3f);
    for (game::FaceCamera* tag : tags)
      ASSERT_NEAR(engine::Vector3::Dot(tag->transform()->forward(), camera->transform()->forward()), 1.0f, 1e-4f);
  }
  EXPECT_TRUE(close) << "the fighters never came close inside the box";
  EXPECT_TRUE(wide) << "the view never widened";
  EXPECT_NE(follow->player1->position(), follow->player2->position());
  EXPECT_FALSE(watched.written);
  engine::SavedState::Use(store.get());
}

}  // namespace
}  // namespace content_test
