#include "platform/view/sprite_style.h"

#include <gtest/gtest.h>

namespace {

using engine::ImageShape;
using platform::SpriteShape;
using platform::StyleOf;

// Each image is drawn as the shape it names, whatever its sprite is called ("ui_background" once
// read as a disc for the "round" in its name).
TEST(SpriteStyle, ImagesAreDrawnAsTheShapeTheyName) {
  const struct {
    ImageShape shape;
    SpriteShape drawn;
    float corner;
  } cases[] = {
      {ImageShape::Rect, SpriteShape::Rect, 0.0f},    {ImageShape::Rounded, SpriteShape::Rounded, 0.15f},
      {ImageShape::Pill, SpriteShape::Rounded, 0.5f}, {ImageShape::Disc, SpriteShape::Ellipse, 0.0f},
      {ImageShape::Ring, SpriteShape::Ring, 0.0f},    {ImageShape::Portrait, SpriteShape::Portrait, 0.12f}};
  for (const auto& c : cases)
    for (const char* sprite : {"", "ui_background", "ui_button_round", "portrait_character_1"}) {
      const platform::SpriteStyle style = StyleOf(c.shape, sprite, {});
      EXPECT_EQ(style.shape, c.drawn) << sprite;
      EXPECT_FLOAT_EQ(style.corner, c.corner) << sprite;
    }
}

TEST(SpriteStyle, PortraitsTakeTheirCharactersColour) {
  platform::RenderContent content;
  content.portraitColors = {{"hero", {0, 1, 0, 1}}, {"villain", {0, 0, 1, 0.5f}}};
  EXPECT_EQ(StyleOf(ImageShape::Portrait, "hero", content).base, engine::Color(0, 1, 0, 1));
  EXPECT_EQ(StyleOf(ImageShape::Portrait, "villain", content).base, engine::Color(0, 0, 1, 1))
      << "always opaque";
  // Without a colour of its own, each sprite still gets one, the same every time.
  const engine::Color stranger = StyleOf(ImageShape::Portrait, "stranger", content).base;
  EXPECT_EQ(stranger, StyleOf(ImageShape::Portrait, "stranger", {}).base);
  EXPECT_NE(stranger, StyleOf(ImageShape::Portrait, "other", {}).base);
  EXPECT_EQ(StyleOf(ImageShape::Disc, "hero", content).base, engine::Color::white())
      << "other shapes keep the tint";
}

}  // namespace
