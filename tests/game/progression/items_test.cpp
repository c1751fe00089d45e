// Items and runes: flags, unlocking, level-ups and their gains.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "game/progression/database.h"
#include "tests/game/progression/progression_test_support.h"

namespace {

using game::Database;
using progression_test::StoreScope;

// Checks the saved flags, levels and values of items and runes on a Database held as a plain
// member, over a store supplied by StoreScope. Flags are strings, while levels and values are
// numbers that NextLevelInventory and NextLevelRune raise together. Since the values add up from
// random gains, the tests check ranges, or fix the draw by making its two ends equal.
class ItemsTest : public ::testing::Test, protected StoreScope {
 protected:
  Database db;
};

TEST_F(ItemsTest, FlagsAreOkStringsUnderTheirOwnKeys) {
  EXPECT_EQ(db.ReturnAvailableInventory(3, 2), "");
  db.SetAvailableInventory(3, 2);
  db.SetUnlockRune(3, 1);
  EXPECT_EQ(db.ReturnAvailableInventory(3, 2), "OK");
  EXPECT_EQ(db.ReturnUnlockRune(3, 1), "OK");
  EXPECT_EQ(db.ReturnAvailableRune(3, 2), "") << "items and runes are separate";
  EXPECT_EQ(db.ReturnUnlockInventory(3, 1), "");
  EXPECT_EQ(engine::SavedState::GetString("Character3Inventory2Available"), "OK");
  EXPECT_EQ(engine::SavedState::GetString("Character3Rune1Unlock"), "OK");
}

TEST_F(ItemsTest, AvailableButLockedAddsNothing) {
  db.SetOriginalMagic(1, 50);
  db.SetAvailableInventory(1, 3);
  db.SetAvailableRune(1, 3);
  // The base of 50 comes back unchanged: being available is a separate flag from being unlocked,
  // and it brings neither a level nor a value.
  EXPECT_EQ(db.ReturnFullMagic(1), 50);
  EXPECT_EQ(db.ReturnLevelInventory(1, 3), 0);
}

TEST_F(ItemsTest, UnlockingGivesLevelOneWithOneGain) {
  db.SetUnlockInventory(0, 0);
  // Unlocking sets a flag, and this call supplies the level and its gain. Stat 0 is HP, whose gain
  // per level is 10 to 90.
  db.NextLevelInventory(0, 0);
  EXPECT_EQ(db.ReturnLevelInventory(0, 0), 1);
  EXPECT_GE(db.ReturnValueInventory(0, 0), 10);
  EXPECT_LE(db.ReturnValueInventory(0, 0), 90);
  EXPECT_EQ(engine::SavedState::GetInt("Character0Inventory0Level"), 1);
}

TEST_F(ItemsTest, NoLevelLimitInTheStore) {
  db.SetLevelRune(2, 0, 10);
  db.NextLevelRune(2, 0);
  EXPECT_EQ(db.ReturnLevelRune(2, 0), 11);
}

TEST_F(ItemsTest, ARuneAtLevelThreeHoldsSixToTwentyFourPercent) {
  for (int n = 0; n < 200; ++n) {
    // Values and levels accumulate in the store, so both go back to 0 before each trial. Three
    // gains of 2 to 8 then add up to 6 to 24.
    db.SetValueRune(4, 3, 0);
    db.SetLevelRune(4, 3, 0);
    for (int level = 0; level < 3; ++level) db.NextLevelRune(4, 3);
    ASSERT_EQ(db.ReturnLevelRune(4, 3), 3);
    ASSERT_GE(db.ReturnValueRune(4, 3), 6);
    ASSERT_LE(db.ReturnValueRune(4, 3), 24);
  }
}

// Gains per level, over many level-ups: both inclusive ends are drawn, nothing beyond.
TEST_F(ItemsTest, GainsPerLevelReachBothEndsOfTheirRanges) {
  struct Case {
    const char* what;
    bool rune;
    int stat, min, max;
  };
  const Case cases[] = {{"HP item", false, 0, 10, 90},     {"Damage item", false, 1, 2, 11},
                        {"Defense item", false, 2, 2, 11}, {"Magic item", false, 3, 2, 11},
                        {"HP rune", true, 0, 2, 8},        {"Magic rune", true, 3, 2, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int lo = INT_MAX, hi = INT_MIN;
    // The widest range, 10 to 90, has 81 values, so 3000 draws give about 37 per value on average.
    // Missing either end by chance is practically ruled out.
    for (int n = 0; n < 3000; ++n) {
      const int before = c.rune ? db.ReturnValueRune(6, c.stat) : db.ReturnValueInventory(6, c.stat);
      c.rune ? db.NextLevelRune(6, c.stat) : db.NextLevelInventory(6, c.stat);
      // The stored value is a running total, so the gain of one level-up is the difference from
      // the total read before it.
      const int gain = (c.rune ? db.ReturnValueRune(6, c.stat) : db.ReturnValueInventory(6, c.stat)) - before;
      lo = std::min(lo, gain);
      hi = std::max(hi, gain);
    }
    EXPECT_EQ(lo, c.min);
    EXPECT_EQ(hi, c.max);
    EXPECT_EQ(c.rune ? db.ReturnLevelRune(6, c.stat) : db.ReturnLevelInventory(6, c.stat), 3000);
  }
}

TEST_F(ItemsTest, GainsFollowTheSceneTuning) {
  // With both ends equal each draw has one possible result: two HP levels give 40 + 40 = 80, one
  // Defense level gives 7 and one rune level gives 5.
  db.minHPInventoryStart = db.maxHPInventoryStart = 40;
  db.minNotHPInventoryStart = db.maxNotHPInventoryStart = 7;
  db.minRuneStart = db.maxRuneStart = 5;
  db.NextLevelInventory(9, 0);
  db.NextLevelInventory(9, 0);
  db.NextLevelInventory(9, 2);
  db.NextLevelRune(9, 1);
  EXPECT_EQ(db.ReturnValueInventory(9, 0), 80);
  EXPECT_EQ(db.ReturnValueInventory(9, 2), 7);
  EXPECT_EQ(db.ReturnValueRune(9, 1), 5);
}

}  // namespace
