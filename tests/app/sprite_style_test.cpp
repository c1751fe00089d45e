#include "app/client/sprite_style.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using client::SpriteShape;
using client::StyleOfSprite;

// The sprite names the fight screen uses, and what they look like without images.
TEST(SpriteStyle, NamesSuggestTheirShapes) {
  const struct {
    const char* sprite;
    SpriteShape shape;
  } cases[] = {{"", SpriteShape::Rect},
               {"ui_button_round", SpriteShape::Ellipse},
               {"ui_button_ring", SpriteShape::Ring},
               {"ui_button_wide", SpriteShape::Rounded},
               {"ui_joystick_base", SpriteShape::Ellipse},
               {"ui_joystick_knob", SpriteShape::Ellipse},
               {"ui_round_mark", SpriteShape::Ellipse},
               {"portrait_character_4", SpriteShape::Portrait},
               {"icon_sword", SpriteShape::Rounded}};
  for (const auto& c : cases) EXPECT_EQ(StyleOfSprite(c.sprite, {}).shape, c.shape) << c.sprite;
}

TEST(SpriteStyle, PortraitsTakeTheirCharactersColour) {
  const std::vector<engine::Color> colours = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 0.5f}};
  EXPECT_EQ(StyleOfSprite("portrait_character_2", colours).base, engine::Color(0, 1, 0, 1));
  EXPECT_EQ(StyleOfSprite("portrait_character_3", colours).base, engine::Color(0, 0, 1, 1))
      << "always opaque";
  // Past the list, each number still gets a colour of its own, the same every time.
  const engine::Color seven = StyleOfSprite("portrait_character_7", colours).base;
  EXPECT_EQ(seven, StyleOfSprite("portrait_character_7", {}).base);
  EXPECT_NE(seven, StyleOfSprite("portrait_character_8", {}).base);
  EXPECT_EQ(StyleOfSprite("ui_button_round", colours).base, engine::Color::white())
      << "other sprites keep the tint";
}

}  // namespace
