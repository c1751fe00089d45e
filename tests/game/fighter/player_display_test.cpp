// HP and energy display: the HP floor, the training floor and the lagging damage bar.
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "game/fighter/player.h"
#include "tests/game/match/fight_scene_fixture.h"

namespace fight_test {
namespace {

class PlayerDisplayTest : public FightTest {
 protected:
  // The item and rune values of stat 0 are zeroed so that full HP equals the base value. All of it
  // is written before StartFight, because the fighter takes its stats from the store at start-up.
  void StartWithHP(const char* mode, int fullHP) {
    db().SetOriginalHP(0, fullHP);
    db().SetValueInventory(0, 0, 0);
    db().SetValueRune(0, 0, 0);
    StartFight({.mode = mode, .character = 0});
  }
  float SubBar() { return PanelWidget<engine::Slider>(0, Widget::SubHPBar)->value(); }
};

TEST_F(PlayerDisplayTest, HPNeverGoesBelowZeroAndTrainingNeverBelowOne) {
  // The floor depends on the mode: -40 shows as 0 in Campaign but as 1 in Training, while 250
  // passes unchanged in both.
  const struct {
    const char* mode;
    int value;
    int shown;
  } cases[] = {
      {"Campaign", -40, 0}, {"Campaign", 0, 0},   {"Campaign", 250, 250},
      {"Training", 0, 1},   {"Training", -40, 1}, {"Training", 250, 250},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.mode) + " " + std::to_string(k.value));
    StartWithHP(k.mode, 1000);
    user().UpdateHP(k.value);
    EXPECT_EQ(user().hp, k.shown);
    EXPECT_EQ(PanelText(0, Widget::HPText), std::to_string(k.shown) + "/1000");
    EXPECT_FLOAT_EQ(PanelWidget<engine::Slider>(0, Widget::HPBar)->value(),
                    static_cast<float>(k.shown) / 1000.0f);
  }
}

TEST_F(PlayerDisplayTest, EnergyIsShownAsGivenAgainstItsCap) {
  StartWithHP("Campaign", 1000);
  const int cap = user().maxEnergy;
  // Integer division drops the half of an odd cap; the same cap / 2 is used in every expectation
  // so that they agree.
  user().UpdateEnergy(cap / 2);
  EXPECT_EQ(user().energy, cap / 2);
  EXPECT_EQ(PanelText(0, Widget::EnergyText), std::to_string(cap / 2) + "/" + std::to_string(cap));
  EXPECT_FLOAT_EQ(PanelWidget<engine::Slider>(0, Widget::EnergyBar)->value(),
                  static_cast<float>(cap / 2) / static_cast<float>(cap));
}

// The quiet time counts from the last hit. The second check comes 3.0 s after the first hit but
// only 1.5 s after the second, so the bar must still be full. At 3.5 s after the second it has
// reached 400 / 1000.
TEST_F(PlayerDisplayTest, DamageBarWaitsForQuietThenCatchesUp) {
  StartWithHP("Campaign", 1000);
  Seconds(3.5f);  // the start-up bar has settled at full
  ASSERT_FLOAT_EQ(SubBar(), 1.0f);

  user().UpdateHP(500);
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(SubBar(), 1.0f) << "still inside the quiet time";
  user().UpdateHP(400);  // a new hit restarts the quiet time
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(SubBar(), 1.0f);
  Seconds(2.0f);
  EXPECT_NEAR(SubBar(), 0.4f, 1e-3f);
  EXPECT_EQ(user().hp, 400);
}

// The order matters: 2.5 s after the hit HP is still 300, and by 4.0 s HP, its text and both bars
// are full again.
TEST_F(PlayerDisplayTest, TrainingFighterRefillsAfterTheDamageBarHasCaughtUp) {
  StartWithHP("Training", 1000);
  user().UpdateHP(300);
  Seconds(2.5f);
  EXPECT_EQ(user().hp, 300);
  Seconds(1.5f);
  EXPECT_EQ(user().hp, 1000);
  EXPECT_EQ(PanelText(0, Widget::HPText), "1000/1000");
  EXPECT_FLOAT_EQ(PanelWidget<engine::Slider>(0, Widget::HPBar)->value(), 1.0f);
  EXPECT_FLOAT_EQ(SubBar(), 1.0f);
}

}  // namespace
}  // namespace fight_test
