// The landscape band the game is drawn in, whatever shape the window takes.
#include "platform/view/game_viewport.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using platform::GameViewport;
using platform::Mat4;
using platform::Viewport;

TEST(GameViewport, WindowsNarrowerThanFourByThreeShowACentredLandscapeBand) {
  const struct {
    int width, height;
    Viewport band;
  } cases[] = {
      {1280, 720, {0, 0, 1280, 720}},     // 16:9 fills the window
      {2560, 1080, {0, 0, 2560, 1080}},   // so does anything wider
      {1024, 768, {0, 0, 1024, 768}},     // 4:3 just does
      {1000, 1000, {0, 125, 1000, 750}},  // square: a 4:3 band
      {720, 1280, {0, 370, 720, 540}},    // portrait
      {0, 0, {0, 0, 1, 1}},               // minimised to nothing
  };
  for (const auto& c : cases) {
    const Viewport v = GameViewport(c.width, c.height);
    EXPECT_EQ(v, c.band) << c.width << "x" << c.height << ": " << v.x << "," << v.y << " " << v.width << "x"
                         << v.height;
    if (c.width > 0) {
      EXPECT_GE(v.aspect(), platform::kNarrowestGameAspect - 0.01f);
    }
  }
}

// Window pixels (origin bottom-left) where a clip-space point of the whole drawable lands.
std::array<float, 2> Pixel(const std::array<float, 4>& clip, int width, int height) {
  return {(clip[0] / clip[3] * 0.5f + 0.5f) * static_cast<float>(width),
          (clip[1] / clip[3] * 0.5f + 0.5f) * static_cast<float>(height)};
}

TEST(GameViewport, AProjectionForTheBandDrawsIntoTheBand) {
  const Viewport band = GameViewport(720, 1280);
  const Mat4 into = platform::IntoViewport(band, 720, 1280);
  const struct {
    const char* what;
    Mat4 projection;
    engine::Vector3 point;  // in eye space, at the band's top-right corner
  } cases[] = {
      {"orthographic",
       Mat4::Orthographic(4.0f * band.aspect(), 4.0f, 0.1f, 100.0f),
       {4.0f * band.aspect(), 4.0f, -10.0f}},
      // 60° vertical: at depth 10 the half height is 10·tan 30°.
      {"perspective",
       Mat4::Perspective(60.0f, band.aspect(), 0.1f, 100.0f),
       {5.7735f * band.aspect(), 5.7735f, -10.0f}},
  };
  for (const auto& c : cases) {
    const auto corner = Pixel((into * c.projection).Project(c.point), 720, 1280);
    EXPECT_NEAR(corner[0], 720.0f, 0.05f) << c.what;
    EXPECT_NEAR(corner[1], static_cast<float>(band.y + band.height), 0.05f) << c.what;
    const auto centre = Pixel((into * c.projection).Project({0, 0, -10}), 720, 1280);
    EXPECT_NEAR(centre[0], 360.0f, 0.05f) << c.what;
    EXPECT_NEAR(centre[1], 640.0f, 0.05f) << c.what;
    const auto opposite =
        Pixel((into * c.projection).Project({-c.point.x, -c.point.y, c.point.z}), 720, 1280);
    EXPECT_NEAR(opposite[0], 0.0f, 0.05f) << c.what;
    EXPECT_NEAR(opposite[1], static_cast<float>(band.y), 0.05f) << c.what;
  }
}

}  // namespace
