// Full stats, combat power, the experience curve and level-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "game/progression/database.h"
#include "tests/game/progression/progression_test_support.h"

namespace {

using game::Database;
using progression_test::StoreScope;

// Checks the character maths of the progression store: how full stats and combat power are put
// together, what experience a level needs, and what level-ups and starting rolls may draw. Apart
// from the experience curve, the tests store or generate values and then read the results back.
// StoreScope is a base and db a member, so the recording store and seed 1 are in place before db
// is built and outlast it. Each test gets a new fixture, so nothing stored carries over.
class LevellingTest : public ::testing::Test, protected StoreScope {
 protected:
  Database db;
};

TEST_F(LevellingTest, ExperienceCurve) {
  struct Case {
    int level, toNext, reward;
  };
  // The rows fit 45 × level − 20 to advance and 15 × level + 10 as reward: level 5 gives 205 and
  // 85. Level 0 is not clamped, hence −20.
  for (const Case& c :
       {Case{1, 25, 25}, Case{2, 70, 40}, Case{5, 205, 85}, Case{10, 430, 160}, Case{0, -20, 10}}) {
    EXPECT_EQ(db.ReturnExpToNextLevel(c.level), c.toNext) << "level " << c.level;
    EXPECT_EQ(db.ReturnExpReceiveByLevel(c.level), c.reward) << "level " << c.level;
  }
}

TEST_F(LevellingTest, FullStatAddsItemAndTruncatedRunePercentOfBase) {
  struct Case {
    int base, item, rune, full;
  };
  const Case cases[] = {
      {47, 30, 13, 83},  // 47 × 13 = 611 → 6
      {50, 0, 20, 60},   // a rune alone: 20 % of 50
      {9, 0, 11, 9},     // 9 × 11 = 99: below one whole point, adds nothing
      {600, 0, 0, 600},  // nothing earned
      {0, 25, 80, 25},   // percent of nothing
  };
  for (const Case& c : cases) {
    db.SetOriginalDamage(2, c.base);
    db.SetValueInventory(2, 1, c.item);
    db.SetValueRune(2, 1, c.rune);
    EXPECT_EQ(db.ReturnFullDamage(2), c.full) << c.base << " + " << c.item << " + " << c.rune << "%";
  }
}

TEST_F(LevellingTest, EachStatUsesItsOwnItemAndRune) {
  // Index k runs HP, damage, defense, magic. The items differ (10, 20, 30, 40), so a stat reading
  // another slot would miss its total. Defense also truncates: 10 % of 35 is 3.5 → 3.
  const int bases[] = {700, 40, 35, 50};
  for (int k = 0; k < 4; ++k) {
    db.SetValueInventory(5, k, 10 * (k + 1));
    db.SetValueRune(5, k, 10);
  }
  db.SetOriginalHP(5, bases[0]);
  db.SetOriginalDamage(5, bases[1]);
  db.SetOriginalDefense(5, bases[2]);
  db.SetOriginalMagic(5, bases[3]);
  EXPECT_EQ(db.ReturnFullHP(5), 700 + 10 + 70);
  EXPECT_EQ(db.ReturnFullDamage(5), 40 + 20 + 4);
  EXPECT_EQ(db.ReturnFullDefense(5), 35 + 30 + 3);
  EXPECT_EQ(db.ReturnFullMagic(5), 50 + 40 + 5);
  EXPECT_EQ(db.ReturnCP(5), 780 + 64 + 68 + 95);
  EXPECT_EQ(db.ReturnFullHP(4), 0) << "another character is untouched";
}

TEST_F(LevellingTest, CPFollowsAnItemUpgradeWithoutALevelUp) {
  db.SetOriginalHP(0, 600);
  db.SetLevelCharacter(0, 1);
  // The item adds nothing yet, so the upgrade must raise combat power by exactly the item's new
  // value.
  const int before = db.ReturnCP(0);
  db.SetUnlockInventory(0, 0);
  db.NextLevelInventory(0, 0);
  EXPECT_EQ(db.ReturnCP(0), before + db.ReturnValueInventory(0, 0));
  EXPECT_GT(db.ReturnCP(0), before);
  EXPECT_EQ(db.ReturnLevelCharacter(0), 1);
}

TEST_F(LevellingTest, TamperedHugeValuesDoNotOverflow) {
  db.SetOriginalHP(1, INT_MAX);
  db.SetValueInventory(1, 0, INT_MAX);
  db.SetValueRune(1, 0, INT_MAX);
  EXPECT_EQ(db.ReturnFullHP(1), INT_MAX);
  db.SetOriginalDamage(1, INT_MAX);
  // Full HP alone already reaches INT_MAX, so adding damage must saturate in the sum as well.
  EXPECT_EQ(db.ReturnCP(1), INT_MAX);
  db.SetLevelCharacter(1, INT_MAX);
  db.NextLevelCharacter(1);
  EXPECT_EQ(db.ReturnLevelCharacter(1), INT_MAX);
}

// Writes the stars a first run would and collects the per-level gains of many level-ups.
struct GainRange {
  int min = INT_MAX, max = INT_MIN;
  void Add(int v) {
    min = std::min(min, v);
    max = std::max(max, v);
  }
};

TEST_F(LevellingTest, LevelUpGainsFollowTheStarsOverManyDraws) {
  struct Case {
    int stars;
    GainRange hp, other;  // expected ends
  };
  // The ends fit draw + 10 × stars − 10 for HP, with draws 10 to 49, and draw + stars − 1 for the
  // others, with draws 2 to 6. Two stars give 20 to 59 and 3 to 7.
  const Case cases[] = {{2, {20, 59}, {3, 7}}, {3, {30, 69}, {4, 8}}, {5, {50, 89}, {6, 10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stars " + std::to_string(c.stars));
    const int id = 7;
    for (const char* stat : {"HP", "Damage", "Defense", "Magic"})
      engine::SavedState::SetInt("Character7" + std::string(stat) + "Star", c.stars);
    db.SetLevelCharacter(id, 1);
    db.SetExpCharacter(id, 12);
    GainRange hp, other;
    // Both ends must turn up, so the count is far above the 40 possible HP gains; the fixed seed
    // keeps the draws repeatable.
    for (int n = 0; n < 4000; ++n) {
      const int before[] = {db.ReturnOriginalHP(id), db.ReturnOriginalDamage(id),
                            db.ReturnOriginalDefense(id), db.ReturnOriginalMagic(id)};
      db.NextLevelCharacter(id);
      hp.Add(db.ReturnOriginalHP(id) - before[0]);
      other.Add(db.ReturnOriginalDamage(id) - before[1]);
      other.Add(db.ReturnOriginalDefense(id) - before[2]);
      other.Add(db.ReturnOriginalMagic(id) - before[3]);
    }
    EXPECT_EQ(hp.min, c.hp.min);
    EXPECT_EQ(hp.max, c.hp.max);
    EXPECT_EQ(other.min, c.other.min);
    EXPECT_EQ(other.max, c.other.max);
    EXPECT_EQ(db.ReturnLevelCharacter(id), 4001) << "no level cap";
    EXPECT_EQ(db.ReturnExpCharacter(id), 12) << "experience is the caller's";
  }
}

TEST_F(LevellingTest, LevelUpDrawsFromTheSceneTuning) {
  engine::SavedState::SetInt("Character3HPStar", 4);
  engine::SavedState::SetInt("Character3DamageStar", 2);
  // The upper bound is exclusive, so 5 to 6 can only draw 5 and the result is exact.
  db.minHPCharacterStart = 5;
  db.maxHPCharacterStart = 6;  // one value: 5 + 10·4 − 10
  db.minDamageCharacterStart = 100;
  db.maxDamageCharacterStart = 101;  // 100 + 2 − 1
  db.NextLevelCharacter(3);
  EXPECT_EQ(db.ReturnOriginalHP(3), 35);
  EXPECT_EQ(db.ReturnOriginalDamage(3), 101);
}

TEST_F(LevellingTest, StartingRollsStayInTheirBandsAndReachBothEnds) {
  // Level-1 challenge opponents have had no level-up: their base stats are bare starting rolls, measured
  // here from the low end of each band.
  db.CreateFirstDatabase();
  db.SetLevelCharacter(0, 1);
  GainRange hp, other;
  for (int build = 0; build < 1500; ++build) {
    db.CreateDatableChallenge(0);
    for (int e = 0; e < 4; ++e) {
      const int o = db.ReturnIDEnemyChallenge(0, e);
      const std::string p = "Challenge0Element" + std::to_string(e) + "Character";
      // Taking off each opponent's star share puts them all on one scale: with 3 stars HP runs
      // from 400 + 300 − 100 = 600 to 799, recorded as 0 to 199.
      hp.Add(engine::SavedState::GetInt(p + "HPOriginal") - (400 + 100 * db.ReturnStarHP(o) - 100));
      other.Add(engine::SavedState::GetInt(p + "DamageOriginal") - 10 * db.ReturnStarDamage(o));
      other.Add(engine::SavedState::GetInt(p + "DefenseOriginal") - 10 * db.ReturnStarDefense(o));
      other.Add(engine::SavedState::GetInt(p + "MagicOriginal") - 10 * db.ReturnStarMagic(o));
    }
  }
  EXPECT_EQ(hp.min, 0);
  EXPECT_EQ(hp.max, 199);
  EXPECT_EQ(other.min, 0);
  EXPECT_EQ(other.max, 29);
}

}  // namespace
