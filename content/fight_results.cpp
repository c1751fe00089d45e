/*
 * Builds the full-screen panel shown at the end of a match, in a winning and a losing variant that
 * differ only in object name, title text and title colour. The builders lay out the character card
 * and the rewards card side by side and store the widgets that change per match in the panel's
 * ResultPanel component, so that component has to exist before they run. The buttons below act on
 * the match controller directly and leave nothing in the component. The finished panel is switched
 * off before it is returned.
 */
#include "content/fight_canvas_parts.h"

#include <string>

#include "content/fighter_palette.h"
#include "content/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/match/game_manager.h"
#include "game/match/result_panel.h"

namespace content {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

constexpr int kCampaignRewards = 12;  // one icon per campaign stage
constexpr Vector2 kTopLeft{0, 1};
const Color kCard = Color(0.08f, 0.09f, 0.14f, 0.92f);
const Color kGold = Color::FromBytes(255, 200, 60);

// Returns the sign's object rather than its image, because callers keep it to switch the whole
// sign, label included, on and off. It starts hidden.
engine::GameObject* Sign(const char* name, Transform* parent, const Place& place, const char* text,
                         Color color) {
  engine::Image* sign = Panel(name, parent, place, color);
  Label("Text", sign->gameObject()->transform(), Fill(), text, 30);
  sign->gameObject()->SetActive(false);
  return sign->gameObject();
}

// The user's character: portrait, level, name, CP, experience bar and the level-up badge.
void BuildInformation(Transform* content, game::ResultPanel& parts) {
  engine::Image* info = Panel("Information", content, At({0, 0.5f}, {}, {700, 600}, {0, 0.5f}), kCard);
  // The inset of 24 on each side leaves 700 - 48 = 652 units of width, just enough for the
  // 650-wide experience bar at the bottom.
  Transform* card = Widget("Card", info->gameObject()->transform(), Fill(24, 24, 24, 24))->transform();
  parts.portrait = Panel("Portrait", card, At(kTopLeft, {}, {220, 220}, kTopLeft), Color::white(),
                         {PortraitSprite(0), engine::ImageShape::Portrait});
  parts.level =
      Label("Level", card, At(kTopLeft, {240, -10}, {260, 50}, kTopLeft), "LV.1", 40, TextAnchor::MiddleLeft);
  parts.characterName = Label("Name", card, At(kTopLeft, {240, -70}, {400, 50}, kTopLeft), FighterName(0), 40,
                              TextAnchor::MiddleLeft);
  Label("CPCaption", card, At(kTopLeft, {240, -130}, {80, 50}, kTopLeft), "CP", 34, TextAnchor::MiddleLeft,
        kGold);
  parts.cp =
      Label("CP", card, At(kTopLeft, {330, -130}, {320, 50}, kTopLeft), "0", 40, TextAnchor::MiddleLeft);
  engine::Slider* exp =
      Bar("Exp", card, At({0, 0}, {0, 60}, {650, 44}, {0, 0}), Color::FromBytes(90, 200, 255));
  parts.exp = exp;
  // Parented to the bar's own object and created after its parts, so the text draws over the fill.
  parts.expText = Label("ExpText", exp->gameObject()->transform(), Fill(), "0/0", 26);
  engine::Image* levelUp = Panel("SignLevelUp", card, At(kTopLeft, {0, -240}, {300, 80}, kTopLeft), kGold);
  Label("Caption", levelUp->gameObject()->transform(), Fill(0, 0, 90, 0), "LEVEL UP", 30,
        TextAnchor::MiddleCenter, Color::black());
  // The caption's right inset of 90 keeps this 90-wide strip free, so the number of levels never
  // overlaps the words "LEVEL UP".
  Transform* count =
      Widget("Count", levelUp->gameObject()->transform(), At({1, 0.5f}, {}, {90, 80}, {1, 0.5f}))
          ->transform();
  parts.levelsGained = Label("Value", count, Fill(), "1", 34, TextAnchor::MiddleCenter, Color::black());
  parts.levelUp = levelUp->gameObject();
  levelUp->gameObject()->SetActive(false);
}

// What the match earned: stage cleared, experience, upgrade point, and a reward icon per campaign stage.
void BuildRewards(Transform* content, game::ResultPanel& parts) {
  engine::Image* rewards = Panel("Rewards", content, At({1, 0.5f}, {}, {760, 600}, {1, 0.5f}), kCard);
  Transform* r = rewards->gameObject()->transform();
  Label("Caption", r, At({0.5f, 1}, {0, -16}, {700, 60}, {0.5f, 1}), "REWARDS", 44);
  // The larger inset of 90 clears the caption, which ends 16 + 60 = 76 units below the card's top.
  // The list is left with 712 by 486 units.
  Transform* list = Widget("List", r, Fill(24, 24, 24, 90))->transform();
  parts.stageCleared = Sign("SignStageCleared", list, At(kTopLeft, {}, {340, 70}, kTopLeft), "STAGE CLEARED",
                            Color::FromBytes(60, 170, 90));
  Transform* exp = Widget("ExpReward", list, At(kTopLeft, {0, -90}, {340, 70}, kTopLeft))->transform();
  Label("Icon", exp, At({0, 0.5f}, {}, {120, 70}, {0, 0.5f}), "EXP", 34, TextAnchor::MiddleLeft, kGold);
  parts.expReward = exp->gameObject();
  parts.expRewardValue =
      Label("Value", exp, At({0, 0.5f}, {130, 0}, {210, 70}, {0, 0.5f}), "0", 40, TextAnchor::MiddleLeft);
  // Second column of the top row: 372 + 340 = 712 reaches exactly the list's right edge.
  parts.upgrade = Sign("SignUpgrade", list, At(kTopLeft, {372, 0}, {340, 70}, kTopLeft), "+1 UPGRADE",
                       Color::FromBytes(150, 90, 240));
  for (int e = 0; e < kCampaignRewards; ++e) {
    // Six icons to a row, 104 wide at a step of 116. Icon 7 is column 1, row 1, so it lands at
    // (116, -306). The second row ends 306 + 104 = 410 units down; a third would end at 526, past
    // the list's height of 486, so more than 12 rewards need a new layout.
    const Vector2 cell{static_cast<float>(e % 6) * 116.0f, -190.0f - static_cast<float>(e / 6) * 116.0f};
    engine::GameObject* icon =
        Panel("RewardIcon" + std::to_string(e), list, At(kTopLeft, cell, {104, 104}, kTopLeft),
              Color::white(), {"reward_campaign_" + std::to_string(e), engine::ImageShape::Rounded})
            ->gameObject();
    icon->SetActive(false);
    // Appended in stage order, so index e in the list matches the sprite "reward_campaign_e".
    parts.rewardIcons.emplace_back(icon);
  }
}

// Double the experience with an ad, or back to the menu. No replay button: reloading the fight keeps
// the decided score, so it would be a one-round "ROUND 4"; the menu starts the next fight instead.
// The buttons reach the match controller of the scene they are shown in.
void BuildButtons(Transform* panel) {
  Transform* row = Widget("Buttons", panel, At({0.5f, 0}, {0, 60}, {1500, 120}, {0.5f, 0}))->transform();
  using Handler = void (game::GameManager::*)();
  auto button = [&](const char* name, float x, const char* text, Color color, Handler action) {
    engine::Image* back = Panel(name, row, At({0.5f, 0.5f}, {x, 0}, {420, 110}), color, kWideButton);
    // The handler outlives this call, so it captures the member pointer by value. The controller
    // is looked up at the moment of the click, and without one the click does nothing.
    back->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([action] {
      if (game::GameManager* gm = game::GameManager::Instance) (gm->*action)();
    });
    Label("Text", back->gameObject()->transform(), Fill(), text, 40);
  };
  // At 420 wide and centred at -260 and 260, the two buttons leave a gap of 100 around the middle
  // of the row.
  button("Button_X2Exp", -260, "x2 EXP", Color::FromBytes(60, 170, 90), &game::GameManager::WatchAdToX2Exp);
  button("Button_Exit", 260, "MENU", Color::FromBytes(90, 95, 110), &game::GameManager::ExitGame);
}

}  // namespace

engine::GameObject* BuildResultPanel(Transform* canvas, bool win) {
  engine::Image* panel = Panel(win ? "WinUI" : "LoseUI", canvas, Fill(), Color(0, 0, 0, 0.75f));
  Transform* t = panel->gameObject()->transform();
  engine::Image* title = Panel("Title", t, At({0.5f, 1}, {0, -50}, {900, 140}, {0.5f, 1}),
                               win ? kGold : Color::FromBytes(110, 115, 130));
  Label("Text", title->gameObject()->transform(), Fill(), win ? "VICTORY" : "DEFEAT", 96,
        TextAnchor::MiddleCenter, Color::black());
  // 1500 wide to hold the 700-wide character card at its left edge and the 760-wide rewards card
  // at its right, 40 units apart.
  Transform* content = Widget("Content", t, At({0.5f, 0.5f}, {0, 10}, {1500, 600}))->transform();
  auto* parts = panel->gameObject()->AddComponent<game::ResultPanel>();
  parts->content = content->gameObject();
  BuildInformation(content, *parts);
  BuildRewards(content, *parts);
  BuildButtons(t);
  panel->gameObject()->SetActive(false);
  return panel->gameObject();
}

}  // namespace content
