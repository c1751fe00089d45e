// Every saved number is held to its range when the game reads it, whatever a hand-edited save holds.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/store/saved_state.h"
#include "game/progression/database.h"
#include "game/progression/saved_bounds.h"
#include "tests/game/progression/progression_test_support.h"

namespace {

using engine::SavedState;
using progression_test::EngineFixture;

// Inclusive limits, held as doubles so that the products of limits below are not computed in int.
// The range test casts them back, so they must fit an int with room for one step beyond.
struct Bound {
  std::string key;
  double lo, hi;
};

// One key of each kind the game keeps, with the range it must read within.
std::vector<Bound> EveryNumberKey() {
  std::vector<Bound> out;
  // The numbers inside the keys are samples. With "HP" and "Campaign" the inner loop gives
  // "Campaign11Element2CharacterHPOriginal" and its "Full" partner.
  for (const char* stat : {"HP", "Damage", "Defense", "Magic"}) {
    out.push_back({"Character3" + std::string(stat) + "Star", 2, 5});
    out.push_back({"Character3" + std::string(stat) + "Original", 0, game::kSavedStatLimit});
    for (const char* ladder : {"Campaign", "Challenge", "Tournament"}) {
      const std::string element = std::string(ladder) + "11Element2Character";
      out.push_back({element + stat + "Original", 0, game::kSavedStatLimit});
      out.push_back({element + stat + "Full", 0, game::kSavedStatLimit});
    }
  }
  for (const char* ladder : {"Campaign", "Challenge", "Tournament"}) {
    const std::string element = std::string(ladder) + "0Element3Character";
    // This bare key is also the beginning of the two after it, yet it has a different range, so
    // keys have to be matched to their end.
    out.push_back({element, 0, 11});
    out.push_back({element + "Level", 1, game::kSavedLevelLimit});
    out.push_back({element + "LevelItem", 0, game::kSavedLevelLimit});
  }
  for (const char* kind : {"Inventory", "Rune"})
    out.push_back({"Character11" + std::string(kind) + "3Level", 0, game::kSavedLevelLimit});
  out.push_back({"Character11Inventory3Value", 0, game::kSavedStatLimit});
  out.push_back({"Character11Rune3Value", 0, 10.0 * game::kSavedLevelLimit});
  // Some of these ranges start at -1, so raising every negative number to 0 would be wrong for
  // them.
  const std::vector<Bound> fixed = {
      {"Character0Level", 1, game::kSavedLevelLimit},
      {"Character10MaxLevel", 10, game::kSavedLevelLimit},
      {"Character5Exp", 0, 45.0 * game::kSavedLevelLimit},
      {"TimeIDTry7", -1, 86399},
      {"Tournament4Champion", 0, game::kSavedCountLimit},
      {"BestTournament", 0, game::kSavedCountLimit},
      {"IDMainPlayer", 0, 11},
      {"CurrentIDCampaign", 0, 11},
      {"CurrentIDChallenge", 0, 3},
      {"CurrentIDTournament", -1, 4},
      {"IDMap", -1, 6},
      {"ScorePlayer1", 0, 2},
      {"ScorePlayer2", 0, 2},
      {"Upgrade", 0, game::kSavedCountLimit},
      {"Elo", -game::kSavedCountLimit, game::kSavedCountLimit},
      {"CountRateGame", 0, game::kSavedCountLimit},
      {"CurrentIDItem", 0, 7},
      {"Quality", 0, 2},
      {"SizeRoom", 2, 16},
      {"VideoAdRewarded", 0, 4},
      {"IDGamePopupAds", 0, game::kSavedCountLimit},
      {"IDSlotPlayer2", 0, game::kSavedCountLimit},
      {"IDSlotEnemy0", 0, game::kSavedCountLimit},
      {"TankMaxLevelHP4", 0, game::kSavedLevelLimit},
      {"TankMaxLevelDamage4", 0, game::kSavedLevelLimit},
      {"TankCurLevelHP4", 0, game::kSavedLevelLimit},
      {"TankCurLevelDamage4", 0, game::kSavedLevelLimit},
      {"CurrentIDSlot", 0, 2},
      {"TypeUpgrade", 0, game::kSavedCountLimit},
  };
  out.insert(out.end(), fixed.begin(), fixed.end());
  return out;
}

class SavedBoundsTest : public ::testing::Test, protected EngineFixture {
 protected:
  // The EngineFixture base is complete before this body runs, so the database can be spawned here.
  // The ranges apply only while that database exists.
  SavedBoundsTest() { db = SpawnDatabase(); }
  game::Database* db = nullptr;
};

TEST_F(SavedBoundsTest, EveryNumberReadsWithinItsRange) {
  for (const Bound& b : EveryNumberKey()) {
    SCOPED_TRACE(b.key);
    const int lo = static_cast<int>(b.lo), hi = static_cast<int>(b.hi);
    // Probes both ends, one step outside each, and the int extremes. For SizeRoom, 1 reads as 2,
    // 17 reads as 16, and 2 and 16 come back unchanged. The first element is spelled std::pair so
    // that the type of the whole list can be deduced.
    for (const auto& [stored, read] :
         {std::pair{INT_MIN, lo}, {lo - 1, lo}, {lo, lo}, {hi, hi}, {hi + 1, hi}, {INT_MAX, hi}}) {
      SavedState::SetInt(b.key, stored);
      EXPECT_EQ(SavedState::GetInt(b.key), read) << "stored " << stored;
    }
  }
}

TEST_F(SavedBoundsTest, SlidersReadBetweenZeroAndOneAndANaNReadsZero) {
  for (const char* key : {"SoundSlider", "SensitivitySlider"}) {
    SCOPED_TRACE(key);
    // NaN compares false with everything, so a clamp built on comparisons alone could let it
    // through; it has to read as 0. Exact equality works because 0, 0.25 and 1 have exact float
    // forms.
    for (const auto& [stored, read] :
         {std::pair{-3.0f, 0.0f}, {0.25f, 0.25f}, {7.5f, 1.0f}, {NAN, 0.0f}, {INFINITY, 1.0f}}) {
      SavedState::SetFloat(key, stored);
      EXPECT_EQ(SavedState::GetFloat(key), read) << "stored " << stored;
    }
  }
}

TEST_F(SavedBoundsTest, UnwrittenKeysAndOtherKeysReadAsTheyAre) {
  EXPECT_EQ(SavedState::GetInt("IDMap", -1), -1);
  // -9 lies below the 0 that a stored Exp is held to, so getting it back shows that defaults are
  // not clamped.
  EXPECT_EQ(SavedState::GetInt("Character3Exp", -9), -9) << "a default is the caller's own";
  // Not numbers of the game: a key that only looks like one, another folder's key.
  for (const char* key : {"Character3Levels", "Character3Level7", "CharacterXLevel", "bench.key.1"}) {
    // INT_MIN lies below every range listed above, so reading it back unchanged shows that no
    // range was applied to the key.
    SavedState::SetInt(key, INT_MIN);
    EXPECT_EQ(SavedState::GetInt(key), INT_MIN) << key;
  }
}

// Goes through the database's own methods to show that game code gets the held values without
// checking them itself.
TEST_F(SavedBoundsTest, AHandEditedSaveGivesPlayableCharactersAndOpponents) {
  SavedState::SetInt("Character0Level", INT_MIN);
  SavedState::SetInt("Campaign0Element4Character", 99);
  SavedState::SetInt("Tournament0Element1Character", -1);
  SavedState::SetInt("Character0Exp", -1000000);
  EXPECT_EQ(db->ReturnLevelCharacter(0), 1);
  // The stored 99 is above the range 0 to 11 and reads as 11; the tournament's -1 below reads as
  // 0.
  EXPECT_EQ(db->ReturnIDEnemyCampaign(0, 4), 11);
  EXPECT_EQ(db->ReturnIDEnemyTournament(0, 1), 0);
  EXPECT_EQ(db->ReturnExpCharacter(0), 0);
  // The stored INT_MIN reads as level 1, and the experience needed from there is 25.
  EXPECT_EQ(db->ReturnExpToNextLevel(db->ReturnLevelCharacter(0)), 25);
}

TEST_F(SavedBoundsTest, TheBoundsEndWithTheDatabase) {
  // Written while the database is alive and read after it is gone. That the original number
  // returns shows that the ranges act on reading and leave the stored value alone.
  SavedState::SetInt("Character0Level", INT_MIN);
  engine::Destroy(db->gameObject());
  // Runs a frame so that the destroy has taken effect before the read; db must not be used from
  // here on.
  engine.RunFrames(1);
  EXPECT_EQ(SavedState::GetInt("Character0Level"), INT_MIN);
}

}  // namespace
