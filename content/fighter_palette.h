// The twelve characters as data: colours, body shape and which special moves they carry. One table
// feeds the template builder, so a new look is a row here, not a new builder.
#pragma once

#include <array>
#include <string>

#include "engine/core/math/color.h"

namespace content {

inline constexpr int kCharacterCount = 12;

enum class HeadShape { Round, Block, Long, Crested, Horned };

struct FighterLook {
  engine::Color primary;       // torso and arms
  engine::Color secondary;     // hips and legs
  engine::Color accent;        // hands, feet, belt, crest
  engine::Color skin;          // head
  float height = 9.0f;         // feet to crown, world units
  float shoulderWidth = 2.6f;  // across the torso
  float limbThickness = 0.8f;  // arms and legs
  HeadShape head = HeadShape::Round;
};

struct FighterProfile {
  FighterLook look;
  int idSkill = 0;    // entry of the fight's skill list
  int bombType = 0;   // fire projectile kind, index into the shared bomb list
  int fireShots = 1;  // bombs one fire throws: 1, or 3 for a combo fire
};

// By character id 0..11.
const std::array<FighterProfile, kCharacterCount>& FighterProfiles();

// "CHARACTER#" + (id + 1), the name the panels show.
std::string FighterName(int id);
// Portrait sprite of a character, as the panels and listAvatar name it.
std::string PortraitSprite(int id);

}  // namespace content
