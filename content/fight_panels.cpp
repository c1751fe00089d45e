/*
 * Builds one fighter's panel from three blocks: portrait and texts, the HP and energy bars, and
 * the round marks. A single set of left-side coordinates serves both fighters, because the blocks
 * share a Layout that returns a placement unchanged for the left side and mirrored for the right.
 * The blocks are built in a fixed order, since the fighters and the match controller reach the
 * panel's children by position.
 */
#include "content/fight_canvas_parts.h"

#include <string>

#include "content/fighter_palette.h"
#include "content/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/rules/fight_rules.h"

namespace content {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Transform;

const Color kFrame = Color(0.08f, 0.09f, 0.14f, 0.9f);
const Color kHP = Color::FromBytes(70, 220, 90);
const Color kEnergy = Color::FromBytes(255, 205, 50);
const Color kGold = Color::FromBytes(255, 200, 60);

// The user's layout reads left to right from the screen edge; the opponent's is its mirror image.
struct Layout {
  Side side;
  // Placements are relative to the parent, so mirroring the panel alone would not mirror what sits
  // inside it: nested off-centre placements go through here too. A Fill() with equal insets is
  // symmetric and needs no mirroring.
  Place operator()(const Place& p) const { return side == Side::Left ? p : Mirrored(p); }
  TextAnchor outward() const { return side == Side::Left ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight; }
  TextAnchor inward() const { return side == Side::Left ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft; }
};

constexpr engine::Vector2 kTopLeft{0, 1};
constexpr engine::Vector2 kTopRight{1, 1};

void BuildInfo(Transform* panel, const Layout& at) {
  engine::GameObject* info = Widget("Info", panel, Fill());
  Transform* t = info->transform();
  // Creation order gives the child indices listed in fight_canvas.h: frame 0, level 1, name 2,
  // caption 3, combat power 4. Inserting a child between them would shift the later ones.
  engine::Image* frame = Panel("PortraitFrame", t, at(At(kTopLeft, {0, 0}, {150, 150}, kTopLeft)), kFrame);
  Panel("Portrait", frame->gameObject()->transform(), Fill(6, 6, 6, 6), Color::white(),
        {PortraitSprite(0), engine::ImageShape::Portrait});
  Label("Level", t, at(At(kTopLeft, {165, -2}, {100, 40}, kTopLeft)), "LV.1", 28, at.outward());
  Label("Name", t, at(At(kTopLeft, {270, -2}, {350, 40}, kTopLeft)), FighterName(0), 28, at.outward());
  // Combat power sits beside the round marks, at the panel's inner end.
  Label("CPCaption", t, at(At(kTopRight, {-120, -136}, {60, 40}, kTopRight)), "CP", 24, at.inward(), kGold);
  Label("CP", t, at(At(kTopRight, {0, -136}, {120, 40}, kTopRight)), "0", 28, at.inward());
}

void BuildBars(Transform* panel, const Layout& at) {
  // Starts 15 units past the 150-wide portrait frame and ends at 165 + 455 = 620, the panel's full
  // width. The label is added after the bar has its background and fill area, which makes it child
  // 2.
  engine::Slider* hp = Bar("HPBar", panel, at(At(kTopLeft, {165, -46}, {455, 44}, kTopLeft)), kHP, true);
  Label("HPText", hp->gameObject()->transform(), Fill(), "0/0", 26);
  engine::Slider* energy =
      Bar("EnergyBar", panel, at(At(kTopLeft, {165, -96}, {360, 28}, kTopLeft)), kEnergy);
  Label("EnergyText", energy->gameObject()->transform(), Fill(), "0/0", 20);
}

// Two round marks; a won round lights its mark.
void BuildScore(Transform* panel, const Layout& at) {
  engine::GameObject* score = Widget("Score", panel, at(At(kTopLeft, {165, -136}, {110, 44}, kTopLeft)));
  for (int round = 0; round < game::fight_rules::kRoundsToWin; ++round) {
    // Marks 44 wide at a step of 54 leave gaps of 10; two of them take 54 + 44 = 98 of the strip's
    // 110.
    engine::GameObject* slot =
        Widget("Round" + std::to_string(round + 1), score->transform(),
               at(At({0, 0.5f}, {54.0f * static_cast<float>(round), 0}, {44, 44}, {0, 0.5f})));
    Panel("Empty", slot->transform(), Fill(), kFrame, kRoundMark);
    Panel("Mark", slot->transform(), Fill(4, 4, 4, 4), kGold, kRoundMark)->gameObject()->SetActive(false);
  }
}

}  // namespace

engine::GameObject* BuildPlayerPanel(Transform* canvas, Side side) {
  const Layout at{side};
  engine::GameObject* panel = Widget(side == Side::Left ? "Player1UI" : "Player2UI", canvas,
                                     at(At(kTopLeft, {20, -20}, {620, 190}, kTopLeft)));
  BuildInfo(panel->transform(), at);
  BuildBars(panel->transform(), at);
  BuildScore(panel->transform(), at);
  return panel;
}

}  // namespace content
