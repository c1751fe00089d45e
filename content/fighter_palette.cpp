/*
 * Holds the character table and derives display and sprite names from an id. Rows are filled by
 * position, so they must follow the field order of FighterLook and FighterProfile; two swapped
 * numbers of the same type would still compile. A row too many fails to compile, but a missing one
 * is filled with defaults, so kCharacterCount and the rows have to change together.
 */
#include "content/fighter_palette.h"

namespace content {

namespace {

// Takes channels as bytes, which keeps the table's rows short enough to line up.
constexpr engine::Color Rgb(int r, int g, int b) { return engine::Color::FromBytes(r, g, b); }

// Heights, shoulders and limbs are spread so that no two fighters share an outline and colour at once.
// clang-format off
const std::array<FighterProfile, kCharacterCount> kProfiles = {{
  //        primary             secondary           accent              skin               height shoulder limb  head     skill bomb shots
  {{Rgb(200,  40,  50), Rgb( 45,  45,  55), Rgb(240, 190,  60), Rgb(235, 195, 160),  9.0f, 2.8f, 0.85f, HeadShape::Round},    0, 0, 1},
  {{Rgb( 40, 110, 220), Rgb(230, 235, 240), Rgb( 90, 230, 240), Rgb(225, 185, 150),  9.6f, 3.2f, 1.00f, HeadShape::Block},    1, 1, 3},
  {{Rgb( 40, 170,  90), Rgb(110,  75,  45), Rgb(190, 240,  80), Rgb(200, 160, 120), 10.4f, 2.3f, 0.70f, HeadShape::Long},     2, 2, 1},
  {{Rgb(130,  60, 200), Rgb( 30,  25,  40), Rgb(240,  80, 200), Rgb(180, 150, 200),  8.6f, 2.6f, 0.80f, HeadShape::Horned},   3, 0, 3},
  {{Rgb(240, 130,  30), Rgb( 30,  40,  90), Rgb(255, 230,  80), Rgb(240, 200, 165),  8.2f, 2.2f, 0.65f, HeadShape::Crested},  4, 1, 1},
  {{Rgb(170, 175, 185), Rgb( 70,  90, 120), Rgb(230,  50,  50), Rgb(160, 165, 175), 10.0f, 3.4f, 1.10f, HeadShape::Block},    5, 2, 3},
  {{Rgb( 30, 150, 150), Rgb(210, 190, 140), Rgb(250, 120, 100), Rgb(210, 170, 130),  9.2f, 2.5f, 0.75f, HeadShape::Round},    6, 1, 1},
  {{Rgb( 35,  35,  40), Rgb(150,  20,  30), Rgb(240, 240, 240), Rgb(120,  95,  80),  9.8f, 3.0f, 0.95f, HeadShape::Horned},   7, 2, 3},
  {{Rgb(240, 120, 170), Rgb(100,  40,  90), Rgb(250, 240, 200), Rgb(245, 210, 185),  8.8f, 2.1f, 0.60f, HeadShape::Long},     8, 0, 1},
  {{Rgb(110, 120,  50), Rgb(180, 170, 120), Rgb(240, 150,  40), Rgb(190, 150, 110),  9.4f, 3.1f, 1.05f, HeadShape::Block},    9, 1, 3},
  {{Rgb(225, 240, 250), Rgb(120, 170, 220), Rgb( 40,  70, 180), Rgb(230, 225, 235),  8.4f, 2.4f, 0.70f, HeadShape::Crested}, 10, 2, 1},
  {{Rgb(220, 170,  40), Rgb( 80,  40, 130), Rgb(250, 250, 250), Rgb(230, 190, 150), 10.2f, 2.9f, 0.90f, HeadShape::Round},   11, 0, 3},
}};
// clang-format on

}  // namespace

// The table is static, so the reference stays valid; BuildFighterTemplate reads it with at(),
// which throws for an id outside the table.
const std::array<FighterProfile, kCharacterCount>& FighterProfiles() { return kProfiles; }

// Ids count from 0 and names from 1: id 0 is "CHARACTER#1". The fighter templates and materials
// take their names from here too.
std::string FighterName(int id) { return "CHARACTER#" + std::to_string(id + 1); }

// Uses the same shift, so id 11 gives "portrait_character_12". The id is not range-checked.
std::string PortraitSprite(int id) { return "portrait_character_" + std::to_string(id + 1); }

}  // namespace content
